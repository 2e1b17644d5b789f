/*
 * Trades counted token items for the reward picked in a shop's list. Most shops are a constant
 * ExchangeShopRow handed to RunExchange, which checks the picked cell, the tokens and the free
 * room, turns the inventory to the reward's tab and sends request 376; ExchangeSuyohwaItem follows
 * the same steps by itself because it serves two dialogs. OnExchangeShopEvent starts an exchange
 * straight from its button, or for three shops after a question box. Nothing is taken or added
 * here: the inventory is only read, and the request carries the trade.
 */
#include "ui/events/services/ExchangeShop.h"

#include <initializer_list>

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/sound/EffectSound.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CommonUI.h"
#include "ui/GameChecks.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/ItemUseState.h"

// Chooses the dialog ExchangeSuyohwaItem works on: 4200004 means 27000, any other value 70378. It
// goes back to -1 after each answered exchange.
int32_t g_nSuyohwaShopNpc = -1;

namespace {

constexpr int kExchangeInventory = 11000, kExchangeTabRadio = 11000;
constexpr int kExchangeTokenPage = 4;
constexpr int kExchangeRequest = 376;
constexpr int32_t kExchangeAnyNpc = 0;
constexpr int32_t kSuyohwaNpc = 4200004;

struct ExchangeIdRange {
    int32_t first, last;
};
// Both ends belong to a range: with {7510000, 7519998}, 7519998 matches and 7519999 does not.
bool InExchangeRanges(int32_t id, std::initializer_list<ExchangeIdRange> ranges) {
    for (const ExchangeIdRange& r : ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

// The cell the player picked: its reward and price, false when there is none.
bool ExchangeShopPickedCell(CGUIDialog* dialog, int listId, int32_t& reward, int32_t& price) {
    auto* list = dialog ? static_cast<CGUIListBoxMCol*>(dialog->GetControl(listId, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
    if (!list || list->m_cSelHalf < 0 || list->m_cSelHalf > 1) return false;
    const MColPairRow* row = list->GetItem(list->m_nSelected);
    if (!row) return false;
    const int cell = list->m_cSelHalf;
    reward = row->nItemID[cell];
    // The price is the low word of the cell's price, as the list keeps the row's words.
    price = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(row->nPrice[cell])));
    return true;
}

// The type is tested before the cast, since only a button has the kept value. Null or another
// control gives 0, which is also what the shops that pass no button get.
int32_t KeptNpc(const CGUIControl* button) {
    return button && button->m_nType == GUI_CONTROL_BUTTON ? static_cast<const CGUIButton*>(button)->m_nKeptValue : 0;
}

bool PageHasRoom(int page) { return FindEmptyInvenSlot(page) >= 0; }

// The inventory brought to a tab when it is shown on another; true when it was switched.
bool SwitchInventoryTab(int tab) {
    CGUIDialog* inv = FindGameDialog(kExchangeInventory);
    if (tab < 1 || tab > 4 || !inv || !inv->IsVisible()) return false;
    CGUIRadioButton* radio = inv->GetRadioButton(kExchangeTabRadio + tab);
    if (!radio || radio->GetChecked()) return false;
    // Sent as a click on the radio, so the inventory changes tab the same way as when the player
    // presses it.
    inv->SendEvent(EVENT_BUTTON_CLICKED, true, radio);
    return true;
}

void PlayButtonSound() { PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav", 0, 0); }

using Shop = ExchangeShopRow;
using Target = ExchangeTarget;

// Every page named must have a free slot, not just one of them; zeros are skipped. A target naming
// no page passes without any room test.
bool ExchangeShopHasRoom(const Target& t) {
    if (t.anyRoom) return HasInventorySpace(0);
    for (int page : t.pages)
        if (page > 0 && !PageHasRoom(page)) return false;
    return true;
}

CGUIDialog* ExchangeShopDialogOf(const CGUIControl* button) { return button ? button->m_pDialog : nullptr; }

constexpr struct {
    int32_t npc, token;
} kProtectTokens[] = {{4315007, 8990201}, {4315025, 8990202}, {4316003, 8990203},
                      {4316009, 8990204}, {4320001, 8990205}, {4322003, 8990206}};

// An NPC outside the table gives token 0. RunExchange then counts no tokens, and any price above
// zero is refused as a shortage.
int32_t ProtectToken(int32_t npc) {
    for (const auto& p : kProtectTokens)
        if (p.npc == npc) return p.token;
    return 0;
}

// The reward ranges that go to inventory tab 2 (the hell and the 4200004 shops share them).
bool IsSecondTabReward(int32_t id) {
    return InExchangeRanges(id, {{7510000, 7519998}, {8210000, 8309998}, {8310000, 8409998}, {8410000, 8509998},
                         {8510000, 8609998}, {8610000, 8689998}, {8710000, 8799998}, {9410000, 9509998}});
}

bool IsFirstTabReward(int32_t id) {
    return InExchangeRanges(id, {{8010000, 8099998},   {8110000, 8209998},   {9510000, 9609998},   {9300000, 9399998},
                         {7930000, 7939998},   {7940000, 7949998},   {7991011, 7992255},   {8000001, 8004999},
                         {8005000, 8009999},   {8100000, 8109999},   {18010000, 18089999}, {17930000, 17949999},
                         {18110000, 18209999}, {17991011, 17992255}, {7910000, 7929999},   {17950000, 17959999}});
}

}  // namespace

// Leaves fullNotice and anyRoom false, so the one page is tested and a full one is told in a box.
ExchangeTarget ExchangePage(int page, int text, int tab) { return {{page, 0}, text, tab}; }

// The order matters: each check returns before anything visible changes, and the tab turns only
// when the request is certain to follow. The button may be null, in which case the NPC reads as 0
// and the shop's row has to name the one to send.
void RunExchange(const Shop& shop, CGUIDialog* dialog, const CGUIControl* button, int32_t token) {
    int32_t reward = 0, price = 0;
    if (!ExchangeShopPickedCell(dialog, shop.listId, reward, price)) return;
    const int32_t npc = KeptNpc(button);
    // A shop tied to an NPC counts tokens only for a button holding that NPC. For another NPC the
    // count stays 0, so the player gets the shortage text even with tokens in the bag.
    const bool counted = shop.countedBy ? shop.countedBy(npc) : shop.countedFor == kExchangeAnyNpc || npc == shop.countedFor;
    const int count = counted && token != 0 ? CountTokens(shop.tokenPage, token) : 0;
    if (count < price) return NoticeLine(shop.shortageText, 255, 50, 50, 1600);
    // Needs no null test, as ExchangeShopPickedCell has already found this list and a valid pick
    // in it.
    auto* list = static_cast<CGUIListBoxMCol*>(dialog->GetControl(shop.listId, GUI_CONTROL_LISTBOX_MCOL));
    const Target t = shop.targetOf ? shop.targetOf({reward, price, list->m_nSelected, list->m_cSelHalf}) : shop.target(reward);
    if (!ExchangeShopHasRoom(t)) return t.fullNotice ? NoticeLine(t.fullText, 255, 50, 50, 1000) : RefuseBox(t.fullText);
    // The sound belongs to the switch; an inventory that is hidden or already on the tab stays
    // silent.
    if (SwitchInventoryTab(t.tab)) PlayButtonSound();
    // Three four-byte fields at 12, 16 and 20: the NPC, the reward, and either the price or a
    // plain 1 for shops with sendOne.
    SendFieldRequest(kExchangeRequest,
                     {{12, 4, shop.sentNpc == kExchangeAnyNpc ? npc : shop.sentNpc}, {16, 4, reward}, {20, 4, shop.sendOne ? 1 : price}});
}

// Pages count from 1 while the array starts at 0, hence the range test before page - 1 is used. An
// invalid page counts as no tokens.
int CountTokens(int page, int32_t tokenItem) {
    if (page < 1 || page > MyInfoState::kInvenPages) return 0;
    const int usable = GetInvenSlotCount(page);
    int total = 0;
    // Bounded twice: by the slots the player can use and by the size of the array.
    for (int s = 0; s < usable && s < MyInfoState::kInvenSlots; ++s) {
        const auto& slot = g_MyInfoState.m_aInven[page - 1][s];
        // Widened as unsigned, so a count with its top bit set still adds: 0x9C40 gives 40000, not
        // a negative number.
        if (slot.nItemID == tokenItem) total += static_cast<uint16_t>(slot.sCount);
    }
    return total;
}

void Exchange10JungsuItem(CGUIControl* button) {
    static constexpr Shop shop{70374, 8990145, kExchangeTokenPage, kExchangeAnyNpc, 1110074, 4319002, false,
                               [](int32_t) { return ExchangePage(2, 110021, 2); }};
    RunExchange(shop, ExchangeShopDialogOf(button), button, shop.token);
}

// The only one of these shops whose token depends on the NPC: the row holds 0 and the token is
// looked up from the button's value.
void ExchangeProtectItem(CGUIControl* button) {
    static constexpr Shop shop{70416, 0, kExchangeTokenPage, kExchangeAnyNpc, 1015562, kExchangeAnyNpc, false,
                               [](int32_t) { return ExchangePage(1, 110024, 1); }};
    RunExchange(shop, ExchangeShopDialogOf(button), button, ProtectToken(KeptNpc(button)));
}

void ExchangeEventShopItem(CGUIControl* button) {
    static constexpr Shop shop{70421, 8980205, kExchangeTokenPage, 4300129, 1015563, kExchangeAnyNpc, false,
                               [](int32_t) { return ExchangePage(3, 110022, 3); }};
    RunExchange(shop, ExchangeShopDialogOf(button), button, shop.token);
}

void ExchangePvpPointItem(CGUIControl* button) {
    // Room and tab are decided apart. 8846122 needs page 3 and shows tab 3; 8800852 needs page 3
    // but leaves the tab alone; 7520903 needs page 2 and shows tab 2. A reward not named here gets
    // an empty target, so neither a room test nor a switch.
    static constexpr Shop shop{70426, 8980188, kExchangeTokenPage, 4300129, 1140375, kExchangeAnyNpc, false, [](int32_t r) {
                                   Target t{};
                                   if (r == 7520903 || r == 8219022 || r == 8390003) t = ExchangePage(2, 110025, 0);
                                   else if (r == 8800852 || (r >= 8846121 && r <= 8846124)) t = ExchangePage(3, 110022, 0);
                                   if (r >= 8846121 && r <= 8846124) t.tab = 3;
                                   else if (r == 7520903) t.tab = 2;
                                   return t;
                               }};
    RunExchange(shop, ExchangeShopDialogOf(button), button, shop.token);
}

void ExchangeEventCoinItem(CGUIControl* button) {
    static constexpr Shop shop{70801, 8980169, kExchangeTokenPage, 4300129, 1042011, kExchangeAnyNpc, false,
                               [](int32_t) { return ExchangePage(3, 110022, 3); }};
    RunExchange(shop, ExchangeShopDialogOf(button), button, shop.token);
}

void ExchangePvpPointItem2(CGUIControl* button) {
    static constexpr Shop shop{70920, 8890252, 3, 4214005, 1064132, kExchangeAnyNpc, false, [](int32_t r) {
                                   return r == 7200997 ? ExchangePage(2, 110025, 2) : ExchangePage(3, 110022, 3);
                               }};
    RunExchange(shop, ExchangeShopDialogOf(button), button, shop.token);
}

void ExchangeEventShopItem2(CGUIControl* button) {
    // Only rewards 8855001-8855005 are tested for room on page 3; the rest get an empty target and
    // go straight to the request.
    static constexpr Shop shop{71064, 8980203, kExchangeTokenPage, 4300138, 1140397, kExchangeAnyNpc, false, [](int32_t r) {
                                   return r >= 8855001 && r <= 8855005 ? ExchangePage(3, 110022, 3) : Target{};
                               }};
    RunExchange(shop, ExchangeShopDialogOf(button), button, shop.token);
}

// Runs from the answer box, whose button is not the shop's, so the dialog is found by id and the
// NPC sent is fixed in the row. The request carries 1 whatever the price.
void ExchangeBloodSeed() {
    static constexpr Shop shop{70348, 8990067, kExchangeTokenPage, kExchangeAnyNpc, 1074345, 4315023, true,
                               [](int32_t) { return ExchangePage(1, 110021, 1); }};
    RunExchange(shop, FindGameDialog(70344), nullptr, shop.token);
}

void ExchangeHellItem() {
    static constexpr Shop shop{70370, 8990109, kExchangeTokenPage, kExchangeAnyNpc, 1073093, 4200002, false, [](int32_t r) {
                                   // This shop adds 7520000-7529998 to the shared ranges: 7520903
                                   // shows tab 2, while 8800852 is in none of them and shows tab
                                   // 3. Pages 2 and 3 must both have room, whichever tab is
                                   // chosen.
                                   const bool second = IsSecondTabReward(r) || (r >= 7520000 && r <= 7529998);
                                   return Target{{2, 3}, 110021, second ? 2 : 3};
                               }};
    RunExchange(shop, FindGameDialog(70366), nullptr, shop.token);
}

void ExchangeSuyohwaItem() {
    // Settled before the global is overwritten below; the rest of the function must use this flag
    // and not compare the global again.
    const bool npcShop = g_nSuyohwaShopNpc == kSuyohwaNpc;
    CGUIDialog* dialog = FindGameDialog(npcShop ? 27000 : 70378);
    const int listId = npcShop ? 27004 : 70382;
    if (!npcShop) {
        CGUIDialog* shop = FindGameDialog(70378);
        // The window's own shop takes its NPC from the value kept by its exchange button 70380, as
        // the answer box's button is not passed in. Without the dialog or the button it becomes 0.
        g_nSuyohwaShopNpc = KeptNpc(shop ? shop->GetButton(70380) : nullptr);
    }
    int32_t reward = 0, price = 0;
    if (!ExchangeShopPickedCell(dialog, listId, reward, price)) return;
    const int count = CountTokens(kExchangeTokenPage, npcShop ? 8990150 : 8990086);
    if (count < price) return NoticeLine(npcShop ? 1074241 : 1064034, 255, 50, 50, 1600);
    // The NPC's shop needs room on pages 1-3, the window's own on page 2 (a range, not a choice
    // between two brace lists, whose arrays would end before the loop reads them).
    const int firstPage = npcShop ? 1 : 2, lastPage = npcShop ? 3 : 2;
    for (int page = firstPage; page <= lastPage; ++page)
        if (!PageHasRoom(page)) return RefuseBox(110021);
    // The two range tests do not overlap; a reward in neither goes to tab 3. The window's own shop
    // shows tab 2 for every reward.
    SwitchInventoryTab(!npcShop ? 2 : (IsFirstTabReward(reward) ? 1 : (IsSecondTabReward(reward) ? 2 : 3)));
    PlayButtonSound();
    SendFieldRequest(kExchangeRequest, {{12, 4, g_nSuyohwaShopNpc}, {16, 4, reward}, {20, 4, 1}});
}

// The exits: the pending quantity action and the input box go, then the shop itself.
void LeaveExchangeShop(CGUIControl* button) {
    // Dropped even when no button is given, so a quantity typed for this shop cannot be carried
    // out after it is left.
    g_PendingQuantityAction = {};
    CGUIDialog& box = g_InputBoxDialog2;
    if (box.IsVisible()) {
        // Focus is released before the box is hidden, so typing does not keep going to a control
        // out of sight.
        g_pControlFocus = nullptr;
        box.m_bFocus = false;
        box.SetVisible(false);
    }
    if (!button) return;
    button->m_bMouseOver = false;
    if (CGUIDialog* d = button->m_pDialog) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

namespace {

// The answer's box goes before the exchange runs: a refusal the exchange shows replaces the
// box's buttons, the clicked one among them, and must stay in sight.
void CloseAnswerBox(CGUIControl*& control) {
    // Closes only the shared message box; a control from any other dialog leaves that dialog open.
    if (control && control->m_pDialog == &g_MessageBoxDialog) CloseControlDialog(control);
}

}  // namespace

// Three shops ask first: 70346, 70368 and 70380 open a question, and the answer comes back as the
// question's kind plus one, 70349 giving 70350. The other exchange buttons act at once with the
// clicked control, from which the dialog and the NPC are read.
void OnExchangeShopEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 70346: AskBox(1042041, 70349); break;
    case 70350:
        CloseAnswerBox(control);
        ExchangeBloodSeed();
        break;
    case 70368: AskBox(1042041, 70371); break;
    case 70372:
        CloseAnswerBox(control);
        ExchangeHellItem();
        break;
    case 70380: AskBox(1042041, 70383); break;
    case 70384:
        CloseAnswerBox(control);
        ExchangeSuyohwaItem();
        // Reset whether or not the exchange went through; a kept 4200004 would send the next
        // answer to dialog 27000 even when asked from 70378.
        g_nSuyohwaShopNpc = -1;
        break;
    case 70376: Exchange10JungsuItem(control); break;
    case 70418: ExchangeProtectItem(control); break;
    case 70423: ExchangeEventShopItem(control); break;
    case 70428: ExchangePvpPointItem(control); break;
    case 70798: ExchangeEventCoinItem(control); break;
    case 70922: ExchangePvpPointItem2(control); break;
    case 71066: ExchangeEventShopItem2(control); break;
    case 70347: case 70369: case 70381: case 70377: case 70419: case 70424: case 70429: case 70799: case 70923:
    case 70944: case 71067:
        LeaveExchangeShop(control);
        break;
    default: break;
    }
}
