#pragma once
// The Vaded Ezo, a two-team battle on six war fields (themes 10 and 15, stages 41-46). The field
// server announces its state; while it is open the player sees, off the fields, a logo and a
// join icon, and on the fields the team scores, the time and top-five board, the points just
// gained and the punishment marks; at the end a result window and a win or lose banner.
#include <cstdint>

class jMotion;
class jObject;
class jSprite;

class CChaosWar {
public:
    static constexpr int kBrackets = 4, kPunishSlots = 100, kTopRanks = 5, kNameChars = 20;
    static constexpr int kBracketCap = 99999, kFullCount = 50, kGainTicks = 80;
    static constexpr int kResultDialog = 70909;
    // Message sizes.
    static constexpr int kStateSize = 16, kBoardSize = 152, kResultSize = 44, kCountsSize = 32, kGainSize = 16;

    CChaosWar();
    ~CChaosWar();
    CChaosWar(const CChaosWar&) = delete;
    CChaosWar& operator=(const CChaosWar&) = delete;

    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    // The six war fields.
    static bool IsWarMap(int theme, int stage);
    // The field pair of a war field (0-3), -1 elsewhere.
    static int FieldPair(int theme, int stage);
    // The level bracket of a level (0-3), -1 outside them.
    static int LevelBracket(int level);

    void LoadSprites();
    // Every owned sprite, motion and object freed; the values back to their start.
    void Release();

    // Field messages: each takes the received record (the frame header included).
    void OnBracketCounts(const uint8_t* record, int size);
    void OnBoard(const uint8_t* record, int size);
    void OnResult(const uint8_t* record, int size);
    void OnGainPoint(const uint8_t* record, int size);
    void SetPunished(int mode, int32_t playerId);
    void ClearPunished();

    void Update();
    void Render();
    void OnMouseMove(int x, int y);
    void OnClick();
    // The join request (774), after the question's OK; nothing on the cash-shop map.
    static void SendJoinRequest();

    int m_nState = 0;
    int32_t m_anBracketCount[kBrackets] = {};
    int m_nLogoHold = 255;
    jSprite* m_pLogoSprite = nullptr;
    jMotion* m_pLogoMotion = nullptr;
    jObject* m_pLogoObj = nullptr;
    jSprite* m_pJoinSprite = nullptr;
    jMotion* m_pJoinMotion = nullptr;
    jObject* m_pJoinObj = nullptr;
    jSprite* m_pFullSprite = nullptr;
    jMotion* m_pFullMotion = nullptr;
    jObject* m_pFullObj = nullptr;
    jSprite* m_pScoreDigitSprite = nullptr;
    jSprite* m_pScoreBoardSprite = nullptr;
    uint8_t m_bFull = 0;
    uint8_t m_bHover = 0;
    uint8_t m_bCanJoin = 1;
    jSprite* m_pTimeBoardSprite = nullptr;
    jSprite* m_pTimeDigitSprite = nullptr;
    jSprite* m_pGainDigitSprite = nullptr;
    int32_t m_anPunished[kPunishSlots];
    jSprite* m_pPunishSprite = nullptr;
    jMotion* m_pPunishMotion = nullptr;
    jObject* m_pPunishObj = nullptr;
    int32_t m_nRemainSec = 0;
    int8_t m_nSide = 0;
    char16_t m_aszTopName[kTopRanks][kNameChars] = {};
    int32_t m_anTopPoint[kTopRanks] = {};
    int32_t m_anTeamScore[2] = {};
    int32_t m_nBoardRank = 0;
    int32_t m_nResultRank = 0;
    int32_t m_nGainValue = 0;
    int32_t m_nMyPoint = 0;
    int32_t m_nGainTicks = 0;
    jSprite* m_pWinSprite = nullptr;
    uint8_t m_bWin = 0;
    int32_t m_nBannerTicks = 0;
    int32_t m_nBannerFrame = -1;
    int32_t m_nBannerAlpha = 255;
    jSprite* m_pLoseSprite = nullptr;
    uint8_t m_bLose = 0;

    // The drawing steps of the war HUD.
    void DrawLobbyIcon();
    void DrawWarHud();
    void DrawTimeAndRanking();
    void DrawTeamScores();
    void DrawGainPopup();
    void DrawPunishments();

private:
    void ResetValues();
};

extern CChaosWar g_ChaosWar;

// The banner frame of a banner step count (both war banners share the table).
int WarBannerFrame(int ticks);
// One banner step of a flag and its sprite on the shared counters.
void StepWarBanner(uint8_t flag, const jSprite* sprite, int32_t& ticks, int32_t& frame, int32_t& alpha);
// A 20-byte name field of the client code page as wide text (at most 19 characters, stopping at
// the first NUL within the field); an empty name gives the fallback text.
void WarNameFromField(char16_t (&out)[CChaosWar::kNameChars], const uint8_t* field, const char16_t* fallback);
// The height of the minimap window, which every top-right element stands under (0 without it).
int WarMinimapHeight();
// Whether a point lies on the hover rectangle of the top-right join icon of a war, w x h its
// first frame (both wars' icons share the rectangle).
bool OnWarJoinIcon(int x, int y, int w, int h);
// A war start folds the full quest tracker into its minimised window at the right edge.
void FoldQuestTrackerForWar();
// The refusal box of a text id (kind 31102) and a question of a kind, with the standard notice
// arguments; the text may carry one number.
void WarNotice(int textId);
void WarQuestion(int textId, int kind);
void WarQuestionWithNumber(int textId, int number, int kind);
// A little-endian int of a received record; 0 where the record does not hold it.
int32_t WarIntAt(const uint8_t* record, int size, int offset);
// A punished list's change: mode 1 puts the id in the first free slot (nothing when all are
// taken), any other mode frees the first slot holding it.
// A bare request header of an id (12 bytes, sequence 0) through the field connection.
void SendWarHeader(uint16_t id);
// The checks before a war join that both wars share: the album's summoned cards and the special
// items (text given), the party (system line given).
bool WarJoinRefused(int boxText, int partyText);

class CGUIControl;
// The OK buttons of the two join questions (70908, 70977): the box closes, the request goes.
void OnWarJoinAnswer(int event, int controlId, CGUIControl*& control);
