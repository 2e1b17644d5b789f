/*
 * Runs the warehouse window and its money entry: clicks arrive in OnWarehouseEvent, amounts are
 * checked against the player's figures in g_MyInfoState, and what passes goes to the field server
 * as a request. The balances are only read here, not changed. The selected page is not stored
 * either but read from the radio buttons when needed. The references in g_aWarehouseItemRefs end
 * with the money entry, so both of its answers clear them.
 */
#include "ui/events/items/WarehouseButtons.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "protocol/ItemResults.h"
#include "tables/StringTbl.h"
#include "ui/CommonUI.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/handlers/guild/MoneyPopups.h"

ItemRef g_aWarehouseItemRefs[4];

namespace {

constexpr int kWarehouse = 24000;
constexpr int kFirstPageRadio = 24001, kPages = 4, kLockButton = 24017, kAmountEdit = 24011;
constexpr int kLockQuestionKind = 24018;
constexpr int kAmountChars = 100;
constexpr int kKeyPage = 4;

// A missing text becomes an empty string, because building a u16string from a null pointer is
// undefined.
std::u16string TextOf(int id) {
    const char16_t* t = GetStringText(id);
    return t ? std::u16string(t) : std::u16string();
}

std::u16string KeyItemName() {
    const char16_t* name = g_ItemManager.GetName(WAREHOUSE_LOCK_ITEM);
    return name ? std::u16string(name) : std::u16string();
}

void ShowLockButton(bool show) {
    if (CGUIDialog* w = FindGameDialog(kWarehouse))
        if (CGUIControl* lock = w->FindControl(kLockButton)) lock->SetVisible(show);
}

// The page of the first checked radio 24001-24004 (0-3), -1 with none.
int SelectedPage() {
    CGUIDialog* w = FindGameDialog(kWarehouse);
    if (!w) return -1;
    for (int i = 0; i < kPages; ++i)
        if (CGUIRadioButton* r = w->GetRadioButton(kFirstPageRadio + i); r && r->GetChecked()) return i;
    return -1;
}

void RefuseAmount() {
    NoticeLine(1071016, 255, 50, 50, 1600);
    PlayEffectSound(400, u"sound/Ui_Effect/UI_error.wav", 0, 0);
}

// The record is 20 bytes long, with the amount in the last 8, from offset 12. Nothing is sent when
// InitRecord fails for the id.
void WarehouseButtonsSendMoney(uint16_t id, int64_t amount) {
    uint8_t r[20];
    if (!InitRecord(id, r, sizeof r)) return;
    std::memcpy(r + 12, &amount, sizeof amount);
    g_FieldServer.Send(r, sizeof r);
}

// The entry put away after its answer: focus taken, the button's hover cleared, hidden.
void CloseMoneyEntry(CGUIControl* button) {
    CGUIDialog::ClearFocus();
    if (button) button->m_bMouseOver = false;
    g_MoneyInputDialog.m_bFocus = false;
    g_MoneyInputDialog.SetVisible(false);
}

}  // namespace

void ClearWarehouseItemRefs() {
    for (ItemRef& r : g_aWarehouseItemRefs) r.Reset();
}

// The limit itself counts as reached: 99,999,999,999 plus 1 gives true, plus 0 gives false. add
// may be negative, as in a trade where the player gives more than he receives.
bool ReachesMoneyLimit(int64_t base, int64_t add) {
    int64_t sum = 0;
    if (__builtin_add_overflow(base, add, &sum)) return true;
    return sum >= MONEY_LIMIT;
}

// The clicked button's m_nKeptValue tells deposit from withdrawal. A null control or one that is
// no CGUIButton gives mode 0, which sends nothing but still clears the item references.
void ConfirmMoneyEntry(CGUIControl* button) {
    const auto* b = dynamic_cast<const CGUIButton*>(button);
    CGUIIMEEditBox* edit = g_MoneyInputDialog.GetIMEEditBox(kAmountEdit);
    // One element longer than kAmountChars for the terminator, and zeroed, so an absent edit box
    // reads as empty text and the amount as 0.
    char16_t typed[kAmountChars + 1] = {};
    if (edit) edit->GetText(typed);
    const int64_t amount = plat::Wtoi64(typed);
    const MyInfoState& me = g_MyInfoState;
    const int mode = b ? b->m_nKeptValue : 0;
    if (mode == kMoneyDeposit) {
        // The source is checked before the destination: with 5,000 carried, typing 6,000 is
        // refused as an amount before the stored money is looked at. A withdrawal makes the same
        // two checks with the balances swapped.
        if (amount < 0 || amount > me.m_i64Money)
            RefuseAmount();
        else if (ReachesMoneyLimit(me.m_i64StoreMoney, amount))
            NoticeLine(1016059, 255, 50, 50, 1600);
        else
            WarehouseButtonsSendMoney(174, amount);
    } else if (mode == kMoneyWithdrawal) {
        if (amount < 0 || amount > me.m_i64StoreMoney)
            RefuseAmount();
        else if (ReachesMoneyLimit(me.m_i64Money, amount))
            NoticeLine(1016068, 255, 50, 50, 1600);
        else
            WarehouseButtonsSendMoney(175, amount);
    }
    ClearWarehouseItemRefs();
}

// The page is not kept with the question. LockWarehousePage reads the radios again when the OK
// arrives, so the page checked at that moment is the one locked.
void AskWarehouseLock() {
    CGUIDialog* w = FindGameDialog(kWarehouse);
    CGUIRadioButton* first = w ? w->GetRadioButton(kFirstPageRadio) : nullptr;
    if (first && first->GetChecked()) return;
    AskBox(1017002, kLockQuestionKind);
}

void LockWarehousePage() {
    const int page = SelectedPage();
    if (page < 0) return;
    // Only the usable slots of the key page count: a key beyond them cannot be used.
    const int usable = std::min(GetInvenSlotCount(kKeyPage), MyInfoState::kInvenSlots);
    int slot = -1;
    // The first matching slot wins. Pages are numbered from 1 but m_aInven from 0, hence kKeyPage
    // - 1.
    for (int i = 0; i < usable; ++i)
        if (g_MyInfoState.m_aInven[kKeyPage - 1][i].nItemID == WAREHOUSE_LOCK_ITEM) {
            slot = i;
            break;
        }
    if (slot < 0) {
        ShowMessageBox(FormatFilled(TextOf(1017005), {KeyItemName()}), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        return;
    }
    // Slot and page both count from 0: a key in the third slot and radio 24002 checked send 2 and
    // 1.
    SendFieldRequest(795, {{12, 4, slot}, {16, 4, page}});
    // The request has already gone out here; the page's value decides only whether the line of
    // text is shown as well.
    if (g_anStoragePageValue[page] >= 1)
        g_SystemMsg.AddMsg(FormatFilled(TextOf(1120107), {KeyItemName()}).c_str(), 0, 255, 0, 1600);
}

void OnWarehouseEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    // The first page has no lock button, in line with AskWarehouseLock, which asks nothing while
    // that page is checked.
    case 24001: ShowLockButton(false); return;
    case 24002:
    case 24003:
    case 24004:
    case 24020: ShowLockButton(true); return;
    case 24008: OpenWarehouseDepositPopup(); return;
    case 24009: OpenWarehouseWithdrawPopup(); return;
    case 24013: FillWarehouseAmountAll(control); return;
    case 24014:
        // The amount is read and sent before the entry is put away, and both calls need the same
        // button: the first for its mode, the second for its hover state.
        ConfirmMoneyEntry(control);
        CloseMoneyEntry(control);
        return;
    case 24015:
        // Cancelling has to clear the references itself, since CloseMoneyEntry leaves them alone
        // and ConfirmMoneyEntry is not run.
        ClearWarehouseItemRefs();
        CloseMoneyEntry(control);
        return;
    case 24017: AskWarehouseLock(); return;
    case 24019:
        // The question's OK: the box goes before the lock shows its own answers.
        CloseControlDialog(control);
        LockWarehousePage();
        return;
    default: return;
    }
}
