#pragma once
// The NPC shop windows' buttons (27000 buy, 27006 repurchase, 27010 plain), the league entry
// form inside dialog 24100, the premium notice and the OK buttons of several small questions.
#include <cstdint>

#include "ui/handlers/npc/NpcStoreState.h"

class CGUIControl;

// Set while an NPC script has the shop open.
extern uint8_t g_bNpcShopScriptOpen;
// The last goods pick of the shop list, forgotten when a shop window closes.
extern int32_t g_nShopGoodsPick;
extern int16_t g_sShopGoodsPick;
// The shop's item reference: item id and slot (0 none).
struct ShopItemRef {
    int32_t nItemID = 0;
    int32_t nSlot = 0;
};
extern ShopItemRef g_ShopItemRef;
// Set once the player has closed the premium notice window.
extern uint8_t g_bPremiumNoticeClosed;
// The window mode of dialog 24100 while the league form is in it.
constexpr int32_t kLeagueFormMode = 700100;

// 27002: both shop windows put away and emptied, the input box with them, the shop flags reset.
void LeaveNpcShop(CGUIControl* control);
// 27005: the repurchase window in place of the buy window, and its list asked for (755).
void ShowRepurchaseWindow(CGUIControl* control);
// 24231: the league form built into dialog 24100, or closed when it is open.
void ToggleLeagueForm(CGUIControl* control);
// 24161: request 363 when inventory pages 3 and 1 each have a free slot.
void AcceptNpcOffer(CGUIControl* control);
// 18048: request 617 with the value the question kept, then box 1131013.
void ConfirmSoulPanelQuestion(CGUIControl*& control);
// 24311: the beginner guide's page object made and opened, or deleted.
void ToggleBeginnerGuide();

void OnNpcShopEvent(int event, int controlId, CGUIControl*& control);
void OnLeagueFormEvent(int event, int controlId, CGUIControl*& control);
void OnSmallQuestionEvent(int event, int controlId, CGUIControl*& control);
