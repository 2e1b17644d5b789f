#pragma once
// The TraGr event on the maps of theme 106: the join icon, the status board with the time left
// and the counter, the gold store bought from with the Left Ctrl shortcuts, the timed damage
// phases of the event's end and the result window. The server runs the event; the client
// shows it and reports the damage it applies to itself.
#include <cstdint>

#include "gui/CGUIDialog.h"

class jSprite;

class CTraGrEvent : public CGUIDialog {
public:
    static constexpr int kItems = 5;
    static constexpr int32_t kFirstItem = 8871725;
    static constexpr int kCtrlKey = 29;  // DirectInput Left Ctrl
    static constexpr int kResultValues = 8;

    CTraGrEvent();
    ~CTraGrEvent() override;
    CTraGrEvent(const CTraGrEvent&) = delete;
    CTraGrEvent& operator=(const CTraGrEvent&) = delete;

    void Init();
    void LoadSprites();
    void ReleaseSprites();
    void BuildDialogs();
    void Render();
    void Update();
    void HandleMouse(int message, int x, int y);
    void SendJoinRequest();
    // Either protective item's icon is in the buff bar: no damage tick, no damage effect.
    bool Protected() const;

    int GetState() const { return m_nState; }
    bool IsJoinIconShown() const { return m_bJoinIconShown != 0; }
    int GetGold() const { return m_nGold; }
    void SetGold(int gold) { m_nGold = gold; }
    // The panel's layout value: the warp reply's common end sets 2.
    int32_t m_nPanelLayout = 0;
    int GetDamagePhaseLeft() const { return m_nPhaseLeft; }
    int GetCounter() const { return m_nCounter; }
    uint32_t GetRemainingTime() const { return m_dwRemaining; }
    // The time left as the board shows it: what 1836 sent less what passed since, while running.
    uint32_t GetShownTime() const;
    static bool IsWaitingHall();

    // The field server's messages.
    void OnState(int state);
    void OnJoinResult(int result);
    void OnItemBought(int32_t item);
    void OnTime(uint32_t remaining);
    void OnResultValues(const int32_t values[kResultValues]);
    void OnCounter(int counter) { m_nCounter = counter; }
    void OnResult(int a, int b, int c, int d);

    CGUIDialog m_ResultDialog{71914};
    jSprite* m_pNumber = nullptr;
    jSprite* m_pStatusBoard = nullptr;
    jSprite* m_pGoldStore = nullptr;
    jSprite* m_pJoinIcon = nullptr;
    jSprite* m_pResult = nullptr;
    uint8_t m_abItemIcon[kItems] = {};
    float m_fCoolDown = 0.0f;
    // The cool-down the last purchase started; the item bar draws the part left of it.
    float m_fCoolTotal = 0.0f;
    uint8_t m_bDialogsBuilt = 0;
    int32_t m_nGold = 0;
    uint32_t m_dwRemaining = 0;
    uint32_t m_dwTimeStamp = 0;
    int32_t m_nPhaseLeft = 0;
    int32_t m_nDamage = 0;
    int32_t m_nInterval = 0;
    int32_t m_nCounter = 0;
    int32_t m_nState = 0;
    int32_t m_nJoinResult = 0;
    uint8_t m_bTimerRunning = 0;
    uint8_t m_bJoinIconShown = 0;
    int32_t m_nIconFrame = 0;
    int32_t m_nEffectFrame = 0;
    uint8_t m_bIconHovered = 0;
    int32_t m_nIconX = 0, m_nIconY = 0;
    uint8_t m_bJoinPending = 0;
    int32_t m_anResult[kResultValues] = {};
    // The lock byte the keyboard and the hit rules read on the play maps; nothing sets it.
    uint8_t bBlocking = 0;

private:
    void RemoveItemIcons();
    // The timer flag, mirrored to the world drawing's board flag.
    void SetTimerRunning(uint8_t on);
    void BuyItem(int k);
    void DamageTick();
    void DrawTime(int x0);
    // The result hall's board: eight lines of the 1838 values in two columns.
    void DrawResultBoard(int x0);
    // The clock points the steps measure from.
    uint32_t m_dwLastStep = 0, m_dwLastTick = 0, m_dwLastSecond = 0, m_dwIconTime = 0, m_dwEffectTime = 0;
};
extern CTraGrEvent* g_pTraGrEvent;

bool IsTraGrMap();
bool IsTraGrGameMap();

// The loading scene's preload: the previous object deleted, a new one made with its sprites.
void RecreateTraGrEvent();
void DeleteTraGrEvent();

// The field dispatcher's operations of messages 1831-1840, each on the record as received.
void OnTraGrStateMessage(const uint8_t* record, int size);
void OnTraGrJoinMessage(const uint8_t* record, int size);
void OnTraGrItemMessage(const uint8_t* record, int size);
void OnTraGrTimeMessage(const uint8_t* record, int size);
void OnTraGrResultValuesMessage(const uint8_t* record, int size);
void OnTraGrCounterMessage(const uint8_t* record, int size);
void OnTraGrResultMessage(const uint8_t* record, int size);
