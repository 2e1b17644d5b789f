#pragma once
// The scheduled faction war on the eight war maps. The field server drives it; the client keeps
// its state (tested throughout the client while the war runs), the scores, rankings, kill counts
// and punished players, draws the war HUD and kill plates, fills the join and result windows and
// plays the briefing.
#include <cstdint>
#include <memory>
#include <unordered_map>

class CGUIDialog;
class FlatLayers;
class jMotion;
class jObject;
class jSprite;

class CFateWar {
public:
    static constexpr int kKillEntries = 1000, kPunishEntries = 100, kScores = 16, kRanks = 5, kNameChars = 20;
    static constexpr int kFullBand = 25, kRemoteSlots = 250;
    static constexpr int kJoinDialog = 70635, kResultDialog = 70642;
    static constexpr int kStateLength = 20, kScoreLength = 172, kResultLength = 36, kRankingLength = 136;
    static constexpr int kMyScoreLength = 20;
    static constexpr int kBannerSteps = 200, kDelayedOpenSteps = 120, kGainPopupSteps = 80;
    static constexpr int kBriefingLineWidth = 158;

    CFateWar();
    ~CFateWar();
    CFateWar(const CFateWar&) = delete;
    CFateWar& operator=(const CFateWar&) = delete;

    // Map and band terms.
    static bool IsFateWarMap(int theme, int stage);
    static bool IsExcludedMap(int theme, int stage);
    // Participant-count bands 40-70, 71-100, 101-130, 131-194: 0-3, -1 outside.
    static int LevelBand(int level);
    // Icons under a kill plate for a kill count (0-10).
    static int KillIconCount(int kills);

    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    bool IsWarZoneActive() const;
    bool IsWarBattle() const;

    // Kill counts: by player id in a table of 1000; the local player's own.
    void SetKillCount(int slotHint, int playerId, int count);
    int GetKillCount(int playerId) const;
    void SetMyKillCount(int count) { m_nMyKillCount = count; }
    int GetMyKillCount() const { return m_nMyKillCount; }

    void SetAnnounceFlag(uint8_t flag);
    int GetJoinCount() const { return m_nJoinCount; }

    // Field-server messages: each takes the received record (what did not arrive reads 0).
    void OnStateMsg(const uint8_t* record, int size);
    void OnScoreMsg(const uint8_t* record, int size);
    void OnResultMsg(const uint8_t* record, int size);
    void OnRankingMsg(const uint8_t* record, int size);
    void OnMyScoreMsg(const uint8_t* record, int size);
    // Message 1026 and the mark byte of each player record: 1 lists the id once, any other
    // value takes it off the list.
    void OnPunishTargetMsg(uint8_t add, int32_t playerId);
    void ClearPunishTargets();

    // Per step: Update from the stage's update; the delayed open and the banner timer likewise.
    void Update();
    void UpdateDelayedOpen();
    void UpdateBanner();
    // Per frame from the stage render.
    void ProcessState();
    void Reset();
    void LoadResources();
    void Release();

    // HUD.
    void Draw();
    void DrawScoreDigits();
    void DrawBanner();
    void DrawTimePanel();
    void DrawGainPopup();
    void DrawPunishMarkers();
    void DrawAnnounceBand();
    void OnMouseMove(int x, int y);
    void DrawKillPlate(int x, int y);
    void DrawEnemyMark(int x, int y);
    void DrawKillIcons(int x, int y, int count);
    // A player's plate, the icons of its kill count and, for an enemy, the mark: the three
    // draws above, in that order.
    void DrawKillMarks(int x, int y, int count, bool enemy);
    void LoadPunishMarker();

    // Windows.
    void OpenJoinWindow();
    void OnIconClick();
    void ShowJoinCountdown(int n);
    void ShowResultWindow(const uint8_t* record, int size);

    // Briefing.
    void StartBriefing();
    void UpdateBriefing();
    void DrawBriefing();

    struct KillEntry {
        int32_t nId = -1;
        int32_t nCount = 0;
    };

    int32_t m_nState = 0;
    int32_t m_nMyKillCount = 0;
    KillEntry m_KillTable[kKillEntries];
    int32_t m_nAnnounceStep = 0, m_nAnnounceAlpha = 0, m_nAnnounceHold = 0;
    int32_t m_Score[kScores] = {};
    int32_t m_nJoinCount = 0;
    // Sprite sets.
    jSprite* m_pIconSprite = nullptr;       // FB_OutsideIcon.spr
    jSprite* m_pBoardSprite = nullptr;      // Faction_War_Score_Board.spr
    jSprite* m_pNumberSprite = nullptr;     // ChaosWar_Score_Number.spr
    jSprite* m_pBannerSprite = nullptr;     // Faction_War_Start_End.spr
    jSprite* m_pKillSprite = nullptr;       // fate_kill.spr
    jSprite* m_pPanelSprite = nullptr;      // fatewar_timeAndScoreUI.spr
    jSprite* m_pStateSprite = nullptr;      // fatewar_currstate.spr
    jSprite* m_pGainSprite = nullptr;       // fatewar_mygetscore.spr
    jSprite* m_pTimeSprite = nullptr;       // fatewar_timenumber.spr
    jSprite* m_pDirectionSprite = nullptr;  // fatewar_direction.spr
    jSprite* m_pMessageSprite = nullptr;    // fatewar_message.spr
    jSprite* m_pHelpSprite = nullptr;       // static_fb_faction_help.spr
    int8_t m_nZone = -1;
    int8_t m_nIconFrame = -1;
    uint8_t m_bBandFull = 0;
    uint8_t m_bIconHover = 0;
    int32_t m_PunishTargets[kPunishEntries];
    jSprite* m_pPunishSprite = nullptr;
    jMotion* m_pPunishMotion = nullptr;
    jObject* m_pPunishObj = nullptr;
    int32_t m_nRemainSec = 0;
    char16_t m_RankName[kRanks][kNameChars + 1] = {};
    int32_t m_RankScore[kRanks] = {};
    int32_t m_nMyGain = 0, m_nMyTotal = 0, m_nGainPopup = 0;
    int32_t m_nRewardA = 0, m_nRewardB = 0;
    int32_t m_nBriefTick = 0, m_nBriefStep = 0, m_nBriefWidth = 0, m_nBriefMsgStep = 0;
    uint8_t m_bBriefing = 0;
    int32_t m_nBriefPage = -1;
    int32_t m_nBanner = -1, m_nBannerTimer = 0;
    uint8_t m_bDelayedOpen = 0;
    int32_t m_nDelayedOpenTimer = 0;
    int8_t m_nAnnouncedTeam = -1;
    uint8_t m_bArmed = 0;
    // Tooltip texts 1063051-1063053, fetched once by LoadResources.
    const char16_t* m_szTooltip[3] = {};

private:
    // The participant count of the local band for a side (faction 0/1, faction 2 by team); -1
    // when the band test is skipped.
    int BandCount(int faction, int team) const;
    void FillJoinWindow(CGUIDialog& d, int team, bool fromIcon);
    void PlaceAndFocus(CGUIDialog& d);
    void IndexKillSlot(int slot, int32_t id);

    // The players' kill marks as one picture for each look they take.
    std::unique_ptr<FlatLayers> m_pKillMarks;

    // Player id to kill-table slot, so that the world draw's lookups are not linear scans.
    std::unordered_map<int32_t, int> m_KillIndex;
};

extern CFateWar g_FateWar;
