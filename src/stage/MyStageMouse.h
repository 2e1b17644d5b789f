#pragma once
// The stage's mouse records: the event HUD's icon buttons, the grouped list entries of
// message 588 and the small records the dialog operations fill.
#include <cstdint>
#include <vector>

#include "platform/WinRect.h"
#include "stage/StageTextRecords.h"

// One icon of the event HUD: hover flag, place, hit rectangle, scale (raised toward 1.0 while
// hovered) and press state (0 idle, other values while its press animation runs). The tag
// icon carries its pulse behind the common fields.
struct HudButton {
    int nHover = 0;
    int x = 0, y = 0;
    RECT rc{0, 0, 0, 0};
    float fScale = 0.5f;
    uint8_t bTagPulseUp = 0;
    float fTagPulseAlpha = 255.0f;
    int nPress = 0;
    bool Contains(int px, int py) const { return px >= rc.left && px < rc.right && py >= rc.top && py < rc.bottom; }
};

// One group of message 588: three 20-byte names, a header of three ints, two int arrays, an
// int, two 16-bit values around six ints, and the group's 32-byte sub-entries.
struct GroupedListEntry {
    struct SubEntry {
        uint8_t ab[32] = {};
    };
    char aszNames[3][20] = {};
    int32_t anHeader[3] = {};
    std::vector<int32_t> vecA;
    int32_t nValue = 0;
    std::vector<int32_t> vecB;
    int16_t wFirst = 0;
    int32_t anValues[6] = {};
    int16_t wSecond = 0;
    std::vector<SubEntry> vecSub;
    GroupedListEntry() { Reset(); }
    // Every field zero and the arrays empty; their storage is kept.
    void Reset();
};

// An entry of the item lists shown by dialogs 71349 and 71355: a used flag and an item record.
struct StageItemListEntry {
    int32_t nUsed = 0;
    uint8_t abItem[256] = {};
};

class jObject;
class jObject_Player;
struct ShoutBanner;

// The hover flags and hot spots the mouse move keeps for the HUD's drawing and the static
// controls: the chat-side hot spot (tracked while its index is 0 or above; no window sets the
// index, so it stays -1), the inventory hover, and whether the portal event icons are switched
// off (nothing switches them off).
extern RECT g_rcChatSideSpot;
extern bool g_bChatSideHover;
extern int8_t g_chChatSideIndex;
extern bool g_bInvenHover;
extern bool g_bHudEventsOff;
// A button that changes a layout option marks the layout for saving at the next release; no
// button of the client's windows changes one, so the layout is saved by its own windows.
extern bool g_bUiSettingChanged, g_bUiSettingChanged2;

// The world-space HUD objects the mouse tests (not owned by the slots): the cash-shop button
// with its timer and the alert it plays when the timer runs out (1 animation 3, 2 animation 4,
// 0 none), the letter icon, the wedding shout's two figures with the buttons under them, and
// the shout's balloon.
extern jObject* g_pCashButtonAnim;
extern int g_nCashButtonTimer;
extern int g_nCashButtonAction;
extern jObject* g_pLetterObj;
extern jObject *g_pWeddingButtonA, *g_pWeddingButtonB;
extern jObject_Player *g_pWeddingDollA, *g_pWeddingDollB;
extern jObject* g_pShoutItemObj;
// The current shout's speaker doll, rebuilt by each shout message and dressed again by the local
// player's information while the shout banner is shown.
extern jObject_Player* g_pShoutPreviewPlayer;
// The copy of the shout banner that the shout-item window shows, taken when the window opens.
extern ShoutBanner g_ShoutItem;

// Window message numbers of the mouse slots.
namespace stagemouse {
constexpr uint32_t kMove = 512, kLDown = 513, kLUp = 514, kLDblClk = 515, kRDown = 516, kRUp = 517, kWheel = 522;
// What the trace notes besides dialog ids: the GUI manager, the cash shop and the feature
// panels' mouse operations.
constexpr int kToGuiManager = 0, kToCashShop = -1, kToFeature = -2, kToHelperClick = -3;
// Hands a mouse message to the league (while it is created) and the gt event (while enabled; a
// left press while its sprites are loaded); true when either was given it.
bool PassMouseToMatchEvents(uint32_t msg);
// Dialog N is visible (31000 is the message box).
bool DialogShown(int id);
// The cursor hits a shown object, tested with the whole screen as view.
bool HitsObject(jObject* object, int x, int y);
}  // namespace stagemouse
