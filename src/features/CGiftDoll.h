#pragma once
// The gift doll: when gifts wait for the player, a doll walks up to the local player, leaves a
// floating gift icon above the player's head, shows a speech box and walks off; five seconds
// later the icon opens the gift window and asks the field server for the gifts. A fixed list
// of refusal tests runs before any gift window opens.
#include <cstdint>

#include "objects/jObject_ItemInterface.h"

class jObject_PET;
class jSprite;
class jMotion;

class CGiftDoll {
public:
    static constexpr int kListBytes = 372;
    static constexpr int kGiftWindow = 70563;
    static constexpr int32_t kIconItem = 8890121, kDollItem = 9232061;

    CGiftDoll();
    ~CGiftDoll();
    CGiftDoll(const CGiftDoll&) = delete;
    CGiftDoll& operator=(const CGiftDoll&) = delete;

    void Create(int32_t iconItem, int32_t dollItem);
    void Restart();
    void Update();
    void Draw();
    void DrawOverlay();
    void OnClick(int x, int y);
    // The refusal tests in their order: the first that holds shows its text and refuses.
    static bool CanOpenGiftWindow();
    void OnGiftWindowClosed();
    void ShowItemTooltip();
    // The gift list of the field server (exactly 372 bytes): kept whole, the gifts counted.
    void OnGiftList(const uint8_t* record, int size);
    // Opens the gift window beside the lower right corner and asks for the gifts; false when it
    // was already shown or is missing.
    static bool OpenGiftWindow();
    int32_t GiftId(int slot) const;
    // The current map's view (all zero without a map): the player and the doll stand on the map,
    // the icon lives on the screen, so the icon is placed where the player is, less the view.
    static RECT MapView();

    jObject_PET* m_pDoll = nullptr;
    jSprite* m_pDollSprite = nullptr;
    jMotion* m_pDollMotion = nullptr;
    jObject_ItemInterface m_Icon;
    int m_nIdleCounter = 0;
    int m_nWaitCounter = 0;
    int m_nState = -1;
    int m_nDelayCounter = 0;
    uint8_t m_bClickable = 1;
    int m_nAnchorX = 0, m_nAnchorY = 0;
    float m_fSpeechAlpha = 0.0f;
    int m_nSpeechCounter = 0;
    uint8_t m_bSpeechShown = 0;
    int m_nPulse = 0;
    uint8_t m_bAnnounced = 0;
    uint8_t m_abGiftList[kListBytes] = {};
    int m_nGiftCount = 0;
    // The gift flag and the count of gifts still pending that the inventory's gift box button
    // reads; no message of the client sets them.
    uint8_t m_bGiftFlag = 0;
    int32_t m_nPendingGifts = 0;
    int32_t m_nTooltipItem = 0;

private:
    bool IconUnderMouse() const;
    void DrawCountdown(int x, int y);
};

// Shared by every doll: the pulse's step and the overlay hint's flag, countdown and step.
extern int g_nGiftPulseStep;
extern uint8_t g_bGiftHint;
extern int g_nGiftHintCountdown;
extern int g_nGiftHintStep;
// The local player's state bytes and counters the refusal tests read whose owners keep them
// elsewhere, as predicates of the table (each set alone refuses with its text).
struct GiftWindowStates {
    uint8_t byActivityA = 0, byActivityB = 0;   // the stage's two activity bytes
    int32_t nPlayerCounter = 0;                  // a counter of the local player
    int32_t nSkillState = 0;                     // the skill execution's state value
    uint8_t bObjectUpdateFlag = 0;               // the stage's object update flag
    int32_t nCashShopState = 0, nGuiEventState = 0;
    uint8_t byInvenState = 0;
    int32_t nInvenState = 0;
    int32_t anGuiPair[2] = {-1, -1};             // the GUI handlers' two-id record
    int32_t nLocalFlagCell = 0;                  // the local player state's flag cell
    uint8_t abyPlayerStates[3] = {};             // two state bytes and a state value
    uint8_t abyPlayerStates2[3] = {};            // three further state bytes
    int32_t nAttachedMarker = 0;                 // the local player's attached-effect marker
    int32_t nGuiEventValue = 0;                  // a state value of the GUI handlers (>= 1)
    uint8_t byWorldPlayerState = 0;              // the world's local-player record byte
    uint8_t bDialog71490Flag = 0;
    // Gates of the click and the hover: two pending requests and three mouse locks.
    int32_t anPendingRequests[2] = {};
    int32_t anMouseLocks[3] = {};
    // Set by the GUI handlers: the gift window is hidden and loses its focus.
    uint8_t bHideGiftWindow = 0;
};
// Each of these is named only by the subsystem that holds it, never by a field or message, so
// no step of the client sets one and each keeps the default that lets the window open.
extern GiftWindowStates g_GiftWindowStates;
