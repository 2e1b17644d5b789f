#pragma once
// The gt event: a server-run team match. Parties sign up through their leader while the event
// is open; paired parties fight timed matches on the league arenas (theme 105, stages 11-20).
// The object keeps the event's state, draws its icon, logo, countdown, banners and score board,
// and fills the match ranking window (dialog 71102). Its timers count milliseconds.
#include <cstdint>

class jMotion;
class jObject;
class jSprite;

class CGtEvent {
public:
    static constexpr int kNameChars = 20;
    static constexpr int kRankingDialog = 71102, kRankingList = 71103;
    static constexpr int kRankingRows = 30, kRankingRecordBytes = 352, kRankingHalfBytes = 176;
    // The channel the event runs on (shown to players as channel 5).
    static constexpr int kEventChannelIndex = 4;
    // Message sizes.
    static constexpr int kStateSize = 16, kJoinResultSize = 16, kMatchUpSize = 100, kResultSize = 64;
    static constexpr int kRankingSize = 10572, kScoreSize = 32, kRemainingSize = 16;
    static constexpr float kPulseRest = 1.6f;

    CGtEvent() = default;
    ~CGtEvent();
    CGtEvent(const CGtEvent&) = delete;
    CGtEvent& operator=(const CGtEvent&) = delete;

    // Every value to its start (enabled), all pointers null; owned objects are not freed.
    void Init();
    void LoadSprites();
    // Frees the owned sprites, motions and objects and clears the names; the flags stay.
    void Release();
    // Release then Init when the sprites are loaded (the leave-world reset).
    void Reset();

    bool IsUnavailable() const;
    void StartTimer();
    // The millisecond clock the timers read (timeGetTime unless one is set).
    using Clock = uint32_t (*)();
    void SetClock(Clock clock) { m_pClock = clock; }
    uint32_t Now() const;
    // The digit of a score at a place: 0 units, 1 tens, 10 hundreds, 100 thousands and so on.
    int GetScoreDigit(int place, int side) const;

    // Requests: 932 (the join answer) and 936 (the ranking).
    void RequestJoin(uint8_t answer);
    static void RequestRanking();

    // Field messages: each takes the received record (frame header included).
    void OnStateChange(const uint8_t* record, int size);
    void OnJoinResult(const uint8_t* record, int size);
    void OnMatchUp(const uint8_t* record, int size);
    void OnMatchResult(const uint8_t* record, int size);
    void OnRanking(const uint8_t* record, int size);
    void OnScore(const uint8_t* record, int size);
    void OnRemainingTime(const uint8_t* record, int size);

    void Update();
    void Render();
    // 512 move, 513 left button down; true when it took the message.
    bool HandleMouse(uint32_t msg);

    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    int GetJoinResult() const { return m_nJoinResult; }
    uint32_t GetElapsed() const { return m_dwElapsed; }
    bool IsStartBannerDone() const { return m_bStartBannerDone != 0; }
    int GetMatchValue() const { return m_nMatchValue; }
    int GetRemainingTime() const { return m_nRemainingTime; }
    bool IsLoaded() const { return m_bLoaded != 0; }
    bool IsEnabled() const { return m_bEnabled != 0; }

    // The drawing pieces (screen coordinates).
    void DrawLogo();
    void DrawIcon();
    void DrawCountdown();
    void DrawStartBanner();
    void DrawMatchUpBanner();
    void DrawNoticeBanner();
    void DrawResultBanner();
    void DrawScoreBoard();
    void DrawTooltip();

    char16_t m_aszNames[4][kNameChars + 1] = {};
    int m_nAnnounceKind = -1;
    int m_nMatchResult = -1;
    uint8_t m_bStartBannerDone = 0;
    uint8_t m_bEnabled = 0;
    uint8_t m_bLoaded = 0;
    int m_nState = 0;
    int m_nJoinResult = 0;
    uint32_t m_dwTimerStart = 0;
    uint32_t m_dwElapsed = 0;
    uint8_t m_bIconHovered = 0;
    int m_nRemainingTime = -1;
    int m_nScoreA = 0, m_nScoreB = 0;
    int m_nShownScoreA = 0, m_nShownScoreB = 0;
    int m_nTeamA = 0, m_nTeamB = 0;
    int m_nMatchValue = -1;
    jObject* m_pIcon = nullptr;
    jObject* m_pLogo = nullptr;
    jSprite* m_pIconFull = nullptr;
    jSprite* m_pIconJoin = nullptr;
    jSprite* m_pIconProgress = nullptr;
    jSprite* m_pNumber = nullptr;
    jSprite* m_pLogoSprite = nullptr;
    jSprite* m_pScore = nullptr;
    jSprite* m_pStart = nullptr;
    jSprite* m_pWin = nullptr;
    jSprite* m_pLose = nullptr;
    jSprite* m_pBack = nullptr;
    jSprite* m_pTitle = nullptr;
    jSprite* m_pMarker = nullptr;
    jMotion* m_pIconMotion = nullptr;
    jMotion* m_pLogoMotion = nullptr;
    float m_fPulseA = kPulseRest, m_fPulseB = kPulseRest;
    Clock m_pClock = nullptr;

private:
    void DrawScoreSide(int side, float scale, uint32_t colour);
};

extern CGtEvent g_GtEvent;

// The gt arenas: theme 105, stages 11-20.
bool IsLeagueArenaMap2();
bool IsLeagueArenaMap2(int theme, int stage);
// A screen-space looping animation object of a sprite and motion at a point (the event icons
// and logos), active and shown; null when either is missing.
jObject* MakeEventScreenObject(jSprite* sprite, jMotion* motion, double x, double y);
// The width of frame 0 of the minimap window's background (0 without the window).
int MinimapBackgroundWidth();
// The join question's buttons (71099 yes, 71101 no).
class CGUIControl;
void OnGtJoinAnswer(int event, int controlId, CGUIControl*& control);
