#pragma once
// The Vuvovudi Doruvod: a dungeon of consecutive floors on themes 2001-2010 whose HUD the server
// drives (state, floor, clocks), the ranking and token windows its NPC opens, and the older
// seven-row ranking lists.
#include <cstdint>
#include <string>

#include "gui/CGUIDialog.h"
#include "ui/CGUIListControl.h"

class jSprite;
class jMotion;
class jObject;
class CGUIControl;
struct lua_State;

class CInfinityDungeonBase {
public:
    static constexpr int kReviveSteps = 400, kBannerHold = 40, kBannerStep = 60;
    // The warp back to the first floor goes at most once a second while the player stays dead.
    static constexpr int kWarpGapSteps = 40;
    static constexpr int kListEntryBytes = 136, kListRows = 7, kFirstListEntries = 50;
    static constexpr int kResultValues = 5;

    CInfinityDungeonBase();
    virtual ~CInfinityDungeonBase();
    CInfinityDungeonBase(const CInfinityDungeonBase&) = delete;
    CInfinityDungeonBase& operator=(const CInfinityDungeonBase&) = delete;

    void Release();
    void SetState(int state);
    int GetState() const { return m_nState; }
    void SetFloor(int floor) { m_nFloor = floor; }
    void SetReportedValue(int v) { m_nReportedValue = v; }
    void SetTotalTime(int seconds) { m_nTotalTime = seconds; }
    void SetStageTime(int seconds) { m_nStageTime = seconds; }
    void SetCashUsed(uint8_t used) { m_bCashUsed = used; }
    int GetFloor() const { return m_nFloor; }
    int GetReportedValue() const { return m_nReportedValue; }
    int GetTotalTime() const { return m_nTotalTime; }
    int GetStageTime() const { return m_nStageTime; }
    bool IsCashUsed() const { return m_bCashUsed != 0; }
    // The five result values of message 818 (record bytes 16-35).
    void SetResult(const uint8_t* record, int size);
    // place 10 the hundreds, 1 the tens, 0 (or less) the units.
    int GetFloorDigit(int place) const;
    void Reset();
    void ResetAll();
    // One fixed update step: the banner's slide and the revive countdown with its warp.
    void Update();
    // A play-once HUD animation in screen coordinates, shown and running from its first frame;
    // null without its sprite or motion.
    static jObject* MakeHudObject(jSprite* sprite, jMotion* motion);

    // The older ranking lists: windows 71081 (list 71082) and 71088 (list 71089).
    void BuildRankListDialogs();
    // Messages 821 and 822: seven entries into the list's buffer and rows; skipped while the
    // window or its list was never built.
    bool OnRankListPage(const uint8_t* record, int size);
    bool OnRankListEnd(const uint8_t* record, int size);
    void SetHighlightedRow(int row) { m_nHighlightedRow = row; }
    // The marker of the highlighted row of list 71089; nothing without its sprite.
    void DrawRankHighlight();

    int m_nState = 0;
    int m_nReportedValue = 0;
    int m_nFloor = 0;
    int m_nTotalTime = 0;
    int m_nStageTime = 0;
    int32_t m_anResult[kResultValues] = {};
    uint8_t m_bCashUsed = 0;
    jSprite* m_pStageTimeBox = nullptr;
    jSprite* m_pCashUseMark = nullptr;
    jSprite* m_pStageTimeDigits = nullptr;
    jSprite* m_pTopPanel = nullptr;
    jSprite* m_pFloorDigits = nullptr;
    jSprite* m_pStageBanner = nullptr;
    jSprite* m_pBannerDigits = nullptr;
    jSprite* m_pCountdownDigits = nullptr;
    jSprite* m_pCountdownCaption = nullptr;
    jSprite* m_pTitleSprite = nullptr;
    jMotion* m_pTitleMotion = nullptr;
    jObject* m_pTitleObj = nullptr;
    jSprite* m_pSuccessSprite = nullptr;
    jMotion* m_pSuccessMotion = nullptr;
    jObject* m_pSuccessObj = nullptr;
    jSprite* m_pFailSprite = nullptr;
    jMotion* m_pFailMotion = nullptr;
    jObject* m_pFailObj = nullptr;
    ListCtrlRankEntry m_aFirstList[kFirstListEntries] = {};
    ListCtrlRankEntry m_aSecondList[kListRows] = {};
    int m_nBannerX = 0;
    int m_nBannerHold = kBannerHold;
    int m_nReviveCountdown = kReviveSteps;
    uint8_t m_bWarpRequested = 0;
    // Steps until the next warp request may go.
    int m_nWarpWait = 0;
    jSprite* m_pHighlight = nullptr;
    int m_nHighlightedRow = -1;
    CGUIDialog m_RankPageWindow{71081};
    CGUIDialog m_RankEndWindow{71088};

protected:
    void RestartBanner();
};

class CInfinityDungeon : public CInfinityDungeonBase {
public:
    static constexpr int kTokenItem = 8990164, kEntryItem = 8990163, kTokenPage = 4;
    static constexpr int kRecordRows = 50;

    CInfinityDungeon() = default;
    ~CInfinityDungeon() override;

    // Whether the current map (or the theme given) is a floor of the dungeon.
    static bool IsDungeonMap();
    static bool IsDungeonMap(int theme, int stage);
    void LoadSprites();
    void Render();

    void BuildDialogs();
    void BuildEnterRankDialog();
    void BuildUseCashDialog();
    void BuildEndRankDialog();
    void RequestRanking();
    // Message 845: kind 0 the enter ranking (and the own best floor and time), else the end one.
    void OnRankingReply(const uint8_t* record, int size);
    void OpenUseCash();
    int CheckOption1On();
    int CheckOption1Off();
    int CheckOption2On();
    int CheckOption2Off();
    int UpdateTokenCount();
    void ConfirmUseCash();
    // Takes the three windows out of the GUI manager's list and empties them.
    void ReleaseDialogs();

    CGUIDialog m_EnterRankWindow{905};
    CGUIDialog m_EndRankWindow{71713};
    CGUIDialog m_UseCashWindow{71725};
    uint8_t m_byOption1 = 0, m_byOption2 = 0;
    int m_nTokensNeeded = 0, m_nTokensOwned = 0;
    int m_nBestFloor = -1, m_nBestTime = -1;

private:
    void RenderTopPanel(int W, int H);
    void RenderStageTime(int W);
    void RenderBanner(int W, int H);
    void PlayOnce(jObject* o, int W, int H);
    bool BothOption1Boxes();
};

extern CInfinityDungeon g_InfinityDungeon;
// Holds only the buffers of the older ranking lists; never drawn or updated.
extern CInfinityDungeonBase g_InfinityDungeonRankLists;

// "%02d:%02d:%02d" of a count of seconds, the hours kept below 60 as the panels show them.
std::u16string DungeonClockText(int seconds);
// A name of a fixed field: read up to its first NUL within its bytes, at most 19 characters.
std::u16string DungeonFieldName(const uint8_t* field, int bytes);

// The NPC dialog's button 71700 that asks for the dungeon ranking.
int INFINITY_DUNGEON_1P(lua_State* L);
// The windows' buttons and check boxes: 910-913, 71700, 71711, 71730 (their close buttons are
// the close handler's).
void OnInfinityDungeonEvent(int event, int controlId, CGUIControl*& control);
