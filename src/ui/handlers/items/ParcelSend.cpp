/*
 * Checks a parcel before it is sent, either a letter with an optional item or a pet, depending on
 * the checked tab. Each path reads the item from its slot, looks up the inventory record behind it
 * and shows the first refusal that applies. When none does, both paths end in the same recipient
 * name check; the parcel itself goes out only once that check is answered, so no money or item is
 * taken here.
 */
#include "ui/handlers/items/ParcelSend.h"

#include <string>

#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "game/MyInfoState.h"
#include "core/ItemRef.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/RequestResults.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/events/AnswerKit.h"

namespace parcelsend {

constexpr int kParcelWindow = 15302;
constexpr int kLetterTab = 15304, kLetterSlot = 15305, kRecipientBox = 15309;
constexpr int kPetTab = 15330, kPetSlot = 15331, kPetRecipients = 15333;
constexpr int kTextUnits = 96;
constexpr int kNameBytes = 20;
constexpr int64_t kPetFeeTransfer = 500000, kPetFee = 5000000;

struct SlotItem {
    int32_t id = -1;
    int page = -1, slot = -1;
    _ITEM_INFO rec;
};

// The record is fetched from the inventory by the slot's page and index. A missing slot control
// leaves id, page and index at -1, which the callers treat as no item.
SlotItem ReadSlot(CGUIDialog& d, int slotId) {
    SlotItem s;
    if (const CGUISlot* slot = d.GetSlot(slotId)) {
        s.id = slot->m_nShownId;
        s.page = slot->m_nSourcePage;
        s.slot = slot->m_nSourceIndex;
    }
    s.rec = itemuse::Rec(s.page, s.slot);
    return s;
}

bool TransferFlag(const _ITEM_INFO& r) { return ItemNoMove(r); }

// The first refusal of an item put on the letter, 0 when it may go.
int LetterItemRefusal(const SlotItem& s) {
    const int32_t n = s.id;
    const int kind = g_ItemManager.GetClassValueKind(n);
    // Kind 2 items are refused unless they lie in one of these two id ranges and carry the
    // transfer flag. With the flag set, 9510005 goes on, while 9650000 gets 1130033.
    const bool exception = kind == 2 && (itemuse::In(n, 9510000, 9609999) || itemuse::In(n, 8610000, 8689999)) &&
                           TransferFlag(s.rec);
    // The order decides which message the player sees when several reasons apply, so a new test
    // belongs where its message should win.
    if (itemuse::NoTransfer(n)) return 1074262;
    if (kind == 2 && !exception) return 1130033;
    if (itemuse::NotRenamable(n)) return 1073058;
    if (itemuse::NotStorable(n)) return 1045017;
    if (ItemStateFlag(s.rec) == 1) return 1130095;
    if (ItemLockState(s.rec) > 0) {
        // A locked item is also dropped from the hand; this is the one refusal here that changes
        // state.
        g_HeldItem.Reset();
        return 1075006;
    }
    // The transfer flag lets an untradable item through, but 8990078 is refused even with it.
    if (n == 8990078 || (!TransferFlag(s.rec) && !g_ItemManager.IsTradable(n))) return 1074331;
    // Page 0 has a message of its own; other pages outside 1 to 5 share the next one.
    if (s.page == 0) return 1073084;
    if (s.page < 1 || s.page > 5) return 1016077;
    return 0;
}

void SendRecipientCheck(const char16_t* name) {
    // The answer (632) sends the parcel while its parcel flag is set; the messenger's use of
    // the same answer is cleared.
    g_bParcelNameCheck = true;
    g_bFindNameForBlock = false;
    PKT_631 r;
    r.Init();
    // The name is cut on a character boundary and keeps its terminator inside the field.
    WideToAnsi(reinterpret_cast<char*>(r.Data() + 12), name, g_nCodePage, kNameBytes);
    g_FieldServer.Send(r.Data(), PKT_631::kSize);
}

void SendLetter(CGUIDialog& d) {
    CGUIIMEEditBox* recipientBox = d.GetIMEEditBox(kRecipientBox);
    if (!recipientBox) return;
    char16_t name[kTextUnits + 1] = {};
    recipientBox->GetText(name);
    const SlotItem item = ReadSlot(d, kLetterSlot);
    // An id below 1 means a letter without an item, which needs no item checks. Item refusals come
    // before the one for an empty recipient.
    if (item.id >= 1) {
        if (const int refusal = LetterItemRefusal(item)) return RefuseBox(refusal);
    }
    if (!name[0]) return RefuseBox(1045003);
    SendRecipientCheck(name);
}

// Only the letters a to z are folded; other characters must match exactly. The names must also end
// together: Anna equals ANNA, but Ann does not equal Anna.
bool SameNameIgnoringCase(const std::u16string& a, const char16_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char16_t x = a[i], y = b[i];
        if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - u'a' + u'A');
        if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - u'a' + u'A');
        if (x != y) return false;
    }
    return i == a.size() && !b[i];
}

void SendPet(CGUIDialog& d) {
    CGUIComboBox* combo = d.GetComboBox(kPetRecipients);
    const ComboBoxItem* chosen = combo ? combo->GetSelectedItem() : nullptr;
    const std::u16string recipient = chosen ? std::u16string(chosen->szText) : std::u16string();
    if (SameNameIgnoringCase(recipient, g_MyInfoState.m_szName)) return RefuseBox(1010212);
    const SlotItem pet = ReadSlot(d, kPetSlot);
    if (pet.page == 0) return RefuseBox(1073084);
    if (ItemLockState(pet.rec) >= 1) return RefuseBox(1075006);
    // The allowed range has a gap in it: 9215000 and 9250000 may go, 9225000 may not. An empty
    // slot's id of -1 is refused here as well.
    if (!itemuse::In(pet.id, 9210000, 9299999) || itemuse::In(pet.id, 9220011, 9229999)) return RefuseBox(1074331);
    // The flagged pet costs 500000, any other 5000000. The fee is only compared with the money
    // carried, and holding exactly the fee is enough.
    const int64_t fee = TransferFlag(pet.rec) ? kPetFeeTransfer : kPetFee;
    if (g_MyInfoState.m_i64Money < fee) return RefuseBox(1016101);
    SendRecipientCheck(recipient.c_str());
}

}  // namespace parcelsend

// The letter tab is asked first; with neither tab checked, nothing is sent.
void OnParcelSend() {
    using namespace parcelsend;
    CGUIDialog* d = FindGameDialog(kParcelWindow);
    if (!d) return;
    if (IsRadioChecked(d, kLetterTab)) return SendLetter(*d);
    if (IsRadioChecked(d, kPetTab)) return SendPet(*d);
}
