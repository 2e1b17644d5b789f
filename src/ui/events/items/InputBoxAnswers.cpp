#include "ui/events/items/InputBoxAnswers.h"

#include <algorithm>
#include <cstring>

#include "core/CLog.h"
#include "core/ItemRef.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "game/StateRecords.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "protocol/TradeMessages.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/CommonUI.h"
#include "ui/GameLookups.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/QuickSlotEntry.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/SharedHandlerOps.h"

InputBoxState g_InputBoxState;

namespace {

constexpr int kOk = 33003, kCancel = 33004, kEdit = 33002;
constexpr int kInputBoxAnswersTradeDialog = 25000, kTradeList = 25010, kStorageDialog = 24000, kInvenDialog = 11000,
              kInputBoxAnswersBox = 33000;
constexpr int64_t kMoneyCap = 100000000000LL;
constexpr int kStorageSlots = 40;

void InputBoxAnswersNotice(int textId) { NoticeLine(textId, 255, 50, 50, 1600); }
void ErrorSound() { PlayEffectSound(400, u"sound/Ui_Effect/UI_error.wav", 0, 0); }

int32_t ToInt32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// A red line at the end of the trade window's message list.
void TradeLine(int textId) {
    CGUIDialog* trade = FindGameDialog(kInputBoxAnswersTradeDialog);
    auto* list = trade ? static_cast<CGUIListBox*>(trade->GetControl(kTradeList, GUI_CONTROL_LISTBOX)) : nullptr;
    if (!list) return;
    const char16_t* text = GetStringText(textId);
    list->AddText(text ? text : u"", 0xFFFF0000u, 0);
    list->UpdateRects();
    list->m_ScrollBar.ScrollToEnd();
}

// Whether the referred item is still in its page and slot with at least count units: pages 3
// and 4 by their records, page 5 only for the ids kept there one by one.
bool HoldsCount(const ItemRef& ref, int32_t count) {
    if (ref.nItemID <= 0) return false;
    const bool page5 = ref.nPage == 5 && ref.nItemID >= 7810000 && ref.nItemID <= 7909999;
    if (ref.nPage != 3 && ref.nPage != 4 && !page5) return false;
    _ITEM_INFO rec;
    g_MyInfoState.GetItem(&rec, ref.nPage, ref.nSlot);
    return rec.nItemID == ref.nItemID && rec.sCount >= count;
}

// The quick-slot entries that show a page slot, cleared at the server and here.
void ClearQuickSlotsOf(const ItemRef& ref) {
    REC_CELL16 at;
    at.sPage = ref.nPage;
    at.sSlot = ref.nSlot;
    ClearQuickSlotsOfPositions(&at, 1);
}

bool TradeOffer(int64_t value) {
    ItemRef& picked = g_HeldItem;
    if (picked.nItemID <= 0) return true;
    const int32_t count = ToInt32(value);
    if (count < 1 || !HoldsCount(picked, count)) {
        picked.Reset();
        TradeLine(1074231);
        ErrorSound();
        return false;
    }
    SendFieldRequest(153, {{12, 2, picked.nPage}, {14, 2, picked.nSlot}, {16, 4, count}});
    for (int i = 0; i < 12; ++i) {
        REC_CELL16& e = g_MyInfoState.m_aswSlotPairA[i];
        if (e.sPage != -1 || e.sSlot != -1) continue;
        e.sPage = picked.nPage;
        e.sSlot = picked.nSlot;
        g_MyInfoState.m_byField152 = static_cast<uint8_t>(i);
        break;
    }
    picked.Reset();
    return false;
}

void TradeMoney(int64_t amount) {
    if (amount < 0 || amount > g_MyInfoState.m_i64Money || amount > INT32_MAX) {
        TradeLine(1071016);
        return;
    }
    SendFieldRequest(153, {{12, 2, 100}, {14, 2, 100}, {16, 4, static_cast<int32_t>(amount)}});
}

void DropItem(int64_t value) {
    ItemRef& picked = g_HeldItem;
    if (picked.nItemID <= 0) return;
    const int32_t count = ToInt32(value);
    if (count < 1 || !HoldsCount(picked, count)) {
        picked.Reset();
        InputBoxAnswersNotice(1074231);
        ErrorSound();
        return;
    }
    // Quick slots of the dropped slot go first: the move would leave them pointing at nothing.
    if (picked.nPage == 3) ClearQuickSlotsOf(picked);
    SendOwnMoveUnlessStill();
    const int32_t id = picked.nItemID;
    // An item of kind 0 may be dropped; one that may not be traded stays with its owner.
    if (g_ItemManager.GetItemKind(id) == 0 && g_ItemManager.IsTradable(id)) {
        SendFieldRequest(108, {{12, 1, picked.nPage}, {13, 1, picked.nSlot}, {14, 1, 99}, {15, 1, 99}, {16, 4, count}});
    } else {
        InputBoxAnswersNotice(1010082);
        ErrorSound();
    }
    picked.Reset();
}

int CheckedStoragePage() {
    CGUIDialog* d = FindGameDialog(kStorageDialog);
    for (int i = 0; i < 4 && d; ++i)
        if (CGUIRadioButton* r = d->GetRadioButton(24001 + i); r && r->GetChecked()) return i;
    return -1;
}

void StoreItem(int64_t value) {
    const bool fromHeld = g_HeldItem.nItemID > 0;
    ItemRef ref = fromHeld ? g_HeldItem : g_ChosenItem;
    if (ref.nItemID <= 0 || g_nCountTarget < 0) return;
    const int page = CheckedStoragePage();
    const auto resetAll = [] {
        g_HeldItem.Reset();
        g_ChosenItem.Reset();
        g_nCountTarget = -1;
    };
    if (page < 0) {
        InputBoxAnswersNotice(1016013);
        return;
    }
    const int32_t count = ToInt32(value);
    if (count < 1 || !HoldsCount(ref, count)) {
        InputBoxAnswersNotice(1074231);
        resetAll();
        return;
    }
    ClearQuickSlotsOf(ref);
    int slot = g_nCountTarget;
    if (!fromHeld) {
        slot = -1;
        for (int k = 0; k < kStorageSlots && slot < 0; ++k)
            if (g_MyInfoState.m_aStorage[page][k].nItemID <= 0) slot = k;
        if (slot < 0) {
            RefuseBox(1016034);
            resetAll();
            return;
        }
    }
    SendFieldRequest(172, {{12, 2, ref.nPage}, {14, 2, ref.nSlot}, {16, 2, page}, {18, 2, slot}, {20, 4, count}});
    resetAll();
}

// The first empty slot of an inventory tab (1-5), the summoned pet's cell skipped; -1 when full.
int FirstEmptySlot(int tab) {
    if (tab < 1 || tab > 5) return -1;
    const int slots = GetInvenSlotCount(tab);
    for (int k = 0; k < slots; ++k) {
        _ITEM_INFO rec;
        g_MyInfoState.GetItem(&rec, tab, k);
        if (rec.nItemID == 0 && !(tab == 5 && k == g_MyInfoState.m_nSummonedPetCell)) return k;
    }
    return -1;
}

// The window the player worked in when the box opened: the topmost shown window under the box
// (the box comes to the top as it opens). A drop onto the bag leaves the bag there, a right click
// on the storage the storage.
const CGUIDialog* WindowUnderInputBox() {
    const auto& dialogs = g_GUIManager.m_Dialogs;
    for (int i = dialogs.GetSize() - 1; i >= 0; --i)
        if (const CGUIDialog* d = dialogs[i]; d && d->IsVisible() && d->m_nID != kInputBoxAnswersBox) return d;
    return nullptr;
}

void TakeFromStorage(int64_t value) {
    const bool fromHeld = g_HeldItem.nItemID > 0;
    const ItemRef ref = fromHeld ? g_HeldItem : g_ChosenItem;
    if (ref.nItemID <= 0 || g_nCountTarget < 0) return;
    const auto resetAll = [] {
        g_HeldItem.Reset();
        g_ChosenItem.Reset();
        g_nCountTarget = -1;
    };
    const int32_t count = ToInt32(value);
    if (count < 1) return resetAll();
    const int page = CheckedStoragePage();
    if (page < 0) {
        InputBoxAnswersNotice(1016060);
        return;
    }
    // The item is gone from where the box was asked for: nothing moves, and the money entry
    // forgets its purpose too.
    const auto refuse = [&resetAll] {
        InputBoxAnswersNotice(1074231);
        resetAll();
        if (CGUIDialog* amount = FindGameDialog(24010)) {
            for (int id : {24013, 24014})
                if (CGUIButton* b = amount->GetButton(id)) b->m_nKeptValue = 0;
            if (CGUIIMEEditBox* e = amount->GetIMEEditBox(24011)) e->Clear();
        }
    };
    const int storageSlot = ref.nSlot;
    const _ITEM_INFO* stored = storageSlot < kStorageSlots ? &g_MyInfoState.m_aStorage[page][storageSlot] : nullptr;
    if (!stored || stored->nItemID != ref.nItemID || stored->sCount < count) return refuse();
    int tab = 0, slot = -1;
    // The count target is a cell of the bag only when the box came from a drop onto it; the
    // storage's own cell says nothing of where in the bag the item goes.
    CGUIDialog* inv = FindGameDialog(kInvenDialog);
    if (inv && inv->IsVisible() && WindowUnderInputBox() == inv) {
        for (int i = 0; i < 5 && tab == 0; ++i)
            if (CGUIRadioButton* r = inv->GetRadioButton(11001 + i); r && r->GetChecked()) tab = i + 1;
        slot = g_nCountTarget;
        // The bag's cell must still be as the drop found it: empty, or the same item's stack
        // to add to. Anything that came there while the box was open stays where it is.
        if (tab == 0 || slot >= GetInvenSlotCount(tab)) return refuse();
        _ITEM_INFO there;
        g_MyInfoState.GetItem(&there, tab, slot);
        if (there.nItemID != 0 && there.nItemID != ref.nItemID) return refuse();
    } else {
        tab = g_ItemManager.GetInvenTab(ref.nItemID, -1);
        slot = FirstEmptySlot(tab);
        if (slot < 0) {
            static constexpr int kFullText[6] = {110021, 110024, 110025, 110022, 110026, 110023};
            RefuseBox(kFullText[tab >= 1 && tab <= 5 ? tab : 0]);
            resetAll();
            return;
        }
        // The inventory shows the tab the item goes to.
        SelectInventoryTab(11000 + tab);
    }
    SendFieldRequest(173, {{12, 2, page}, {14, 2, storageSlot}, {16, 2, slot}, {18, 2, tab}, {20, 4, count}});
    resetAll();
}

void SendMoney(uint16_t request, int64_t amount, int64_t from, int64_t to, int capText) {
    if (amount < 0 || amount > from) {
        InputBoxAnswersNotice(1071016);
        return;
    }
    if (to + amount >= kMoneyCap) {
        InputBoxAnswersNotice(capText);
        ErrorSound();
        return;
    }
    uint8_t r[20];
    if (!InitRecord(request, r, sizeof r)) return;
    std::memcpy(r + 12, &amount, sizeof amount);
    g_FieldServer.Send(r, sizeof r);
}

void UsePageItem(int64_t value) {
    MyInfoState& st = g_MyInfoState;
    const int page = st.m_nDropTab, slot = st.m_nDropSlot;
    _ITEM_INFO rec;
    g_MyInfoState.GetItem(&rec, page, slot);
    const int32_t count = ToInt32(value);
    if (count < 1) return InputBoxAnswersNotice(1110004);
    if (rec.nItemID <= 0 || count > rec.sCount) return InputBoxAnswersNotice(1074231);
    SendFieldRequest(572, {{12, 1, page}, {13, 1, slot}, {16, 4, count}});
    if (rec.nItemID == 8890155 && page == 3) {
        const int16_t quest = g_MyInfoState.LoadQuestItemRewards();
        if (quest >= 1) SendFieldRequest(123, {{12, 2, quest}});
    }
    st.m_nDropTab = st.m_nDropSlot = -1;
}

void SellListed(int64_t value) {
    ItemRef& sel = g_SellCandidate;
    const int32_t count = ToInt32(value);
    _ITEM_INFO rec;
    g_MyInfoState.GetItem(&rec, sel.nPage, sel.nSlot);
    if (count < 1 || rec.nItemID != sel.nItemID || rec.sCount < count) {
        RefuseBox(1042044);
        return;
    }
    SendFieldRequest(35, {{12, 4, sel.nItemID}, {16, 1, sel.nPage}, {17, 1, sel.nSlot}, {18, 2, count}});
    sel.Reset();
}

void MoneyToAccount(const std::u16string& text, int64_t amount) {
    if (text.empty() || text[0] < u'0' || text[0] > u'9') {
        NoticeLine(1042045, 255, 50, 50, 1800);
        return;
    }
    if (amount > 1000000000) return InputBoxAnswersNotice(1071023);
    if (amount == 0) return InputBoxAnswersNotice(1071014);
    SendFieldRequest(655, {{12, 4, g_InputBoxState.nEventTargetId}, {16, 4, static_cast<int32_t>(amount)}});
}

// The selected room of the chat-room list joined with the typed password; no row, no request.
// The password lives only in the record, which is wiped once it is sent.
void JoinRoomWithPassword(const std::u16string& password) {
    CGUIDialog* rooms = FindGameDialog(71300);
    auto* list = rooms ? dynamic_cast<CGUIListControl*>(rooms->GetControl(71483, GUI_CONTROL_LISTCONTROL)) : nullptr;
    const int row = list ? list->GetSelectedIndex(-1) : -1;
    const ListCtrlItem* item = row >= 0 ? list->GetItem(row) : nullptr;
    if (!item || item->vecText.size() < 2) return;
    MSG_REQ_3204 rec;
    rec.Init();
    rec.Set<int32_t>(4, ToInt32(ParseInputNumber(item->vecText[0]) - 1));
    rec.Set<int32_t>(8, 4);
    rec.SetText(12, 4, password.c_str(), g_nCodePage);
    rec.SetText(16, 64, item->vecText[1].c_str(), g_nCodePage);
    g_MessengerServer.SendRecord(rec.Data(), MSG_REQ_3204::kSize);
    volatile uint8_t* bytes = rec.Data();
    for (int i = 0; i < MSG_REQ_3204::kSize; ++i) bytes[i] = 0;
}

bool InputBoxAnswersInRange(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }

// The picked item's count put into the auction's sell slot 70721 after its refusals.
void RegisterForAuction(int64_t value) {
    ItemRef& picked = g_HeldItem;
    if (picked.nItemID <= 0) return;
    if (picked.nPage < 1 || picked.nPage > 5) {
        picked.Reset();
        return;
    }
    const int32_t count = ToInt32(value);
    g_InputBoxState.nAuctionCount = count;
    _ITEM_INFO rec;
    g_MyInfoState.GetItem(&rec, picked.nPage, picked.nSlot);
    const int32_t id = picked.nItemID;
    if (count < 1 || rec.nItemID != id || count > rec.sCount) {
        RefuseBox(1074231);
    } else if (rec.TradeState() == 1 || !g_ItemManager.IsTradable(id)) {
        InputBoxAnswersNotice(1074262);
    } else if (rec.TradeState() == 2) {
        InputBoxAnswersNotice(1073058);
    } else if (InputBoxAnswersInRange(id, 8843801, 8843804) || InputBoxAnswersInRange(id, 8843901, 8843904)) {
        InputBoxAnswersNotice(1074315);
    } else if (CGUIDialog* sell = FindGameDialog(70712)) {
        if (CGUISlot* slot = sell->GetSlot(70721)) slot->SetSlotWithCount(id, picked.nPage, picked.nSlot, count);
    }
    picked.Reset();
}

// The box hidden with its focus and pressed state, the purpose cleared and the text emptied.
void FinishAnswer(CGUIDialog& box) {
    CGUIButton* ok = box.GetButton(kOk);
    if (box.IsVisible()) {
        g_pControlMouseOver = nullptr;
        CGUIDialog::ClearFocus();
        if (ok) ok->m_bPressed = false;
        box.SetVisible(false);
    }
    if (ok) ok->m_nKeptValue = 0;
    if (CGUIIMEEditBox* edit = box.GetIMEEditBox(kEdit)) edit->Clear();
}

// The typed text, at most 32 units (100 for the money purposes).
std::u16string InputBoxTypedText(CGUIDialog& box, int purpose) {
    CGUIIMEEditBox* edit = box.GetIMEEditBox(kEdit);
    if (!edit) return {};
    const size_t limit = purpose == 8 || purpose == 9 ? 100 : 32;
    std::u16string text = edit->m_Buffer.GetTextData();
    if (text.size() > limit) text.resize(limit);
    return text;
}

void OnOk() {
    CGUIDialog& box = g_InputBoxDialog2;
    CGUIButton* ok = box.GetButton(kOk);
    const int purpose = ok ? ok->m_nKeptValue : 0;
    std::u16string typed = InputBoxTypedText(box, purpose);
    const bool keepOpen = RunInputBoxPurpose(purpose, typed);
    // What was typed (a room password among it) is not kept past its answer.
    std::fill(typed.begin(), typed.end(), u'\0');
    if (keepOpen) return;
    if (g_pTutorial && purpose == 1) g_pTutorial->m_bBuyingStepDone = 1;
    if (g_pTutorial && purpose == 2) g_pTutorial->m_bSellingStepDone = 1;
    FinishAnswer(box);
}

void OnCancel() {
    CGUIDialog& box = g_InputBoxDialog2;
    g_ChosenItem.Reset();
    g_SellCandidate.Reset();
    g_HeldItem.Reset();
    g_pControlMouseOver = nullptr;
    CGUIDialog::ClearFocus();
    if (CGUIButton* ok = box.GetButton(kOk)) {
        ok->m_bPressed = false;
        ok->m_nKeptValue = 0;
    }
    if (CGUIButton* cancel = box.GetButton(kCancel)) cancel->m_bPressed = false;
    box.SetVisible(false);
    if (CGUIIMEEditBox* edit = box.GetIMEEditBox(kEdit)) edit->Clear();
    if (CGUIDialog* shop = FindGameDialog(70409))
        if (CGUISlot* slot = shop->GetSlot(70412)) slot->SetSlot(-1, -1, -1);
}

}  // namespace

int64_t ParseInputNumber(const std::u16string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    uint64_t v = 0;
    bool over = false;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - u'0');
        if (v > (static_cast<uint64_t>(INT64_MAX) - digit) / 10) over = true;
        if (!over) v = v * 10 + digit;
    }
    if (over) return negative ? INT64_MIN : INT64_MAX;
    return negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
}

bool RunInputBoxPurpose(int purpose, const std::u16string& text) {
    const int64_t value = ParseInputNumber(text);
    // The money purposes read 64 bits; every other count is a 32-bit value.
    const int64_t count = purpose == 8 || purpose == 9 || purpose == 13 ? value : ToInt32(value);
    switch (purpose) {
    case 1: return BuyFromNpcShop(text);
    case 2:
        if (g_SellCandidate.nItemID <= 0) return true;
        if (g_InputBoxState.nTradeWait > 0) {
            WhiteNotice(1110015);
            return false;
        }
        SellListed(count);
        return false;
    case 3: return TradeOffer(count);
    // The whole typed amount: one past the 32-bit field is refused, not cut to fit.
    case 4: TradeMoney(value); return false;
    case 5: DropItem(count); return false;
    case 6: StoreItem(count); return false;
    case 7: TakeFromStorage(count); return false;
    case 8: SendMoney(174, count, g_MyInfoState.m_i64Money, g_MyInfoState.m_i64StoreMoney, 1016059); return false;
    case 9: SendMoney(175, count, g_MyInfoState.m_i64StoreMoney, g_MyInfoState.m_i64Money, 1016068); return false;
    case 10: UsePageItem(count); return false;
    case 12: JoinRoomWithPassword(text); return false;
    case 13: MoneyToAccount(text, count); return false;
    case 14: RegisterForAuction(count); return false;
    case 16:
        if (count < 1) {
            RefuseBox(1110003);
            return true;
        }
        SendFieldRequest(972, {{12, 4, static_cast<int32_t>(count)}});
        return false;
    default: return false;
    }
}

void OnInputBoxEvent(int event, int controlId, CGUIControl*&) {
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == kOk) OnOk();
    else if (controlId == kCancel) OnCancel();
}
