#pragma once
// The PvP league: players wait on the league's wait maps (theme 105, stages 1-3), queue for a
// match and are sent by the server into an arena (theme 105, stages 11-20). The object keeps
// the league's state, answers the queue replies, keeps the league icon that joins or leaves the
// queue, the match dialog (70802) and the score list (70811), and marks the fighters while a
// match runs.
#include <cstdint>

#include "gui/CGUIDialog.h"

class jMotion;
class jObject;
class jSprite;
class CGUIControl;

class CPvpLeague {
public:
    static constexpr int kMatchDialog = 70802, kScoreDialog = 70811, kScoreList = 70817;
    static constexpr int kLeaveButton = 70803;
    static constexpr int kLeagueChannelIndex = 5;
    static constexpr int kMembers = 4, kNameBytes = 20;
    // Message sizes.
    static constexpr int kReplySize = 16, kStateSize = 20, kNoticeSize = 16, kMatchInfoSize = 212, kMemberSize = 24;

    CPvpLeague();
    ~CPvpLeague();
    CPvpLeague(const CPvpLeague&) = delete;
    CPvpLeague& operator=(const CPvpLeague&) = delete;

    void Reset();
    void Open();
    void LoadSprites();
    void CreateIcon();
    void BuildMatchDialog();
    void BuildScoreDialog();
    // Frees the sprites, the icon and the dialogs' controls (shutdown and tests).
    void Release();

    // Field messages: each takes the received record (frame header included).
    void OnMatchReply(const uint8_t* record, int size);
    // 1818: kind 6 only sets the league value; any other kind opens the league and applies it.
    void OnStateMessage(const uint8_t* record, int size);
    void ApplyStateChange(int kind);
    void OnStateNotice(const uint8_t* record, int size);
    void OnMatchInfo(const uint8_t* record, int size);
    void OnMemberValues(const uint8_t* record, int size);
    void OnReturnToWaitMap();

    bool HandleMouse(uint32_t msg);
    bool IsIconHiddenHere() const;
    static bool IsLeagueMonsterKind(int kind);
    // The league request (1816): 1 join the queue, 0 leave it.
    static void SendRequest(int32_t request);
    static void OnMatchDialogEvent(int event, int controlId, CGUIControl* control);

    bool IsCreated() const { return m_bCreated != 0; }
    bool IsActive() const { return m_bActive != 0; }
    void SetActive(bool on) { m_bActive = on ? 1 : 0; }
    bool IsIconHovered() const { return m_bIconHovered != 0; }
    void SetIconHovered(bool on) { m_bIconHovered = on ? 1 : 0; }
    int GetOwnSide() const { return m_nOwnSide; }
    void SetOwnSide(int side) { m_nOwnSide = side; }
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    int GetJoined() const { return m_nJoined; }
    void SetJoined(int joined) { m_nJoined = joined; }

    uint8_t m_bCreated = 0;
    uint8_t m_bActive = 0;
    jObject* m_pIcon = nullptr;
    jSprite* m_pEnterIcon = nullptr;
    jSprite* m_pJoinIcon = nullptr;
    jMotion* m_pIconMotion = nullptr;
    uint8_t m_bIconHovered = 0;
    // The league HUD's banners: loaded and kept, not drawn by this client.
    jSprite* m_pStartSprite = nullptr;
    jSprite* m_pWinSprite = nullptr;
    jSprite* m_pLoseSprite = nullptr;
    int m_nStartFrame = 0, m_nWinFrame = 0, m_nLoseFrame = 0;
    uint8_t m_bShowStart = 0, m_bShowWin = 0, m_bShowLose = 0;
    CGUIDialog m_MatchDialog;
    jSprite* m_pMatchBackground = nullptr;
    jSprite* m_pCancelButton = nullptr;
    int m_nWaitCounter = 0;
    uint8_t m_bWaiting = 0;
    CGUIDialog m_ScoreDialog;
    jSprite* m_pScoreBackground = nullptr;
    jSprite* m_pScoreDigits = nullptr;
    int m_anScores[5] = {};
    uint8_t m_bMatchRunning = 0;
    int m_anMemberIds[kMembers] = {};
    int m_anMemberValueA[kMembers] = {};
    int m_anMemberValueB[kMembers] = {};
    int m_nOwnSide = -1;
    jSprite* m_pCountdownDigits = nullptr;
    jSprite* m_pStartBanner = nullptr;
    int m_nCountdown = 240;
    int m_nCelebration = 400;
    uint8_t m_bCountdownRunning = 0;
    uint8_t m_bResultShown = 0;
    jSprite* m_pStateSprite = nullptr;
    int m_nState = 0;
    int m_nJoined = 0;
    // The icon and the two dialogs are built once, whether or not their sprites loaded.
    uint8_t m_bBuilt = 0;
    // The entry form the quest window opens inside dialog 24100: the option chosen on it (1-4),
    // whether it is open, and the slot record each opening clears.
    int32_t m_nFormOption = 0;
    uint8_t m_bFormOpen = 0;
    uint8_t m_abFormSlotRecord[48] = {};
    // The league's two panel flags: while either is set Escape closes nothing. No message or
    // window of the league names what sets them, so both stay 0.
    uint8_t m_abPanelFlag[2] = {};

private:
    void AddHeaderRow();
    void FreeSprites();
};

extern CPvpLeague g_PvpLeague;
// The value that 1818 of kind 6 sets (shown in the gt tooltip).
extern int32_t g_nLeagueValue;
// Set once the league has set up its state: on the league arenas a hit then needs the victim in
// the local player's arena group.
extern uint8_t g_bArenaGroupCheck;

bool IsLeagueArenaMap();
bool IsLeagueArenaMap(int theme, int stage);
// On an arena whose event runs: the league's while it is active, the gt event's while loaded.
bool InLeagueArena(int theme, int stage);
bool IsLeagueWaitMap();
bool IsLeagueWaitMap(int theme, int stage);
// Whether a player id is in the local party (six entries; an empty party has none).
bool IsPartyMember(int32_t playerId);
// The league ranking window is the dialog that holds the short ranking list 71679 (message 955
// fills it): when it is hidden, its list is emptied and both are shown. Without such a dialog
// nothing opens.
void OpenLeagueRankingWindow();
// Kind 4 marks the local player and every shown player and shadow as league fighters; any
// other kind clears the marks.
void SetLeagueMatchFlags(int kind);
