// The answer to the name check (request 631): it releases the action that waited for it, the
// parcel window's send, the messenger's block list or the messenger's memo.
#include <string.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/CharacterName.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "protocol/RequestResults.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "ui/InterfaceHelpers.h"

namespace {

constexpr int kNameEntryDialog = 71418, kNameEntryBox = 71420;
constexpr int kParcelDialog = 15302;
// The money a parcel may carry, and what the second page's send costs.
constexpr int64_t kParcelMoneyLimit = 2000000000;
constexpr int64_t kFlaggedItemFee = 500000, kItemFee = 5000000;
// The recipient box is read up to this many characters.
constexpr size_t kRecipientChars = 47;

CGUIIMEEditBox* NameEntryBox() {
    CGUIDialog* d = FindGameDialog(kNameEntryDialog);
    return d ? d->GetIMEEditBox(kNameEntryBox) : nullptr;
}

// The name entry's text is emptied on every path, its characters overwritten first, so that
// nothing typed there stays in memory once the answer has been handled.
void WipeNameEntry() {
    CGUIIMEEditBox* box = NameEntryBox();
    if (!box) return;
    std::fill(box->m_Buffer.m_text.begin(), box->m_Buffer.m_text.end(), u'\0');
    box->Clear();
}
struct WipeOnExit {
    ~WipeOnExit() { WipeNameEntry(); }
};

bool ParcelPageChecked(CGUIDialog* d, int id) {
    CGUIRadioButton* r = d->GetRadioButton(id);
    return r && r->GetChecked();
}


uint8_t ParcelPlaceByte(int32_t v) { return v < 0 || v > 0xFE ? 0xFF : static_cast<uint8_t>(v); }

// The money of the parcel box: digits only, read with saturation so that a long number stays
// above the limit; anything else (signs, spaces, letters, an empty box) carries no money.
int64_t ParcelMoney(const std::u16string& text) {
    if (text.empty()) return 0;
    int64_t value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return 0;
        value = std::min<int64_t>(value * 10 + (c - u'0'), kParcelMoneyLimit + 1);
    }
    return value;
}

// The box's text, its first chars characters.
std::u16string BoxTextPrefix(CGUIIMEEditBox* box, size_t chars) {
    const std::u16string& text = box->m_Buffer.m_text;
    return text.substr(0, std::min(chars, text.find(u'\0')));
}

PKT_CS_719 ParcelRequest(uint8_t mode, uint8_t page, uint8_t index, uint16_t count, int64_t money,
                         const char16_t* recipient) {
    PKT_CS_719 r;
    r.Init();
    r.Set<uint8_t>(12, mode);
    r.Set<uint8_t>(13, page);
    r.Set<uint8_t>(14, index);
    r.Set<uint16_t>(16, count);
    r.Set<int64_t>(20, money);
    WriteMsgText(r.Data() + 28, 20, recipient, g_nCodePage);
    return r;
}

// The send page: an item, money or both to the name typed. False when the answer stops here.
bool SendParcel(CGUIDialog* d) {
    CGUISlot* slot = d->GetSlot(15305);
    CGUICheckBox* withMoney = d->GetCheckBox(15306);
    CGUIIMEEditBox* moneyBox = d->GetIMEEditBox(15307);
    CGUIIMEEditBox* nameBox = d->GetIMEEditBox(15309);
    if (!slot || !withMoney || !moneyBox || !nameBox) return false;
    const bool hasItem = slot->m_nShownId > 0;
    const uint8_t page = hasItem ? ParcelPlaceByte(slot->m_nSourcePage) : 0xFF;
    const uint8_t index = hasItem ? ParcelPlaceByte(slot->m_nSourceIndex) : 0xFF;
    const int64_t money = withMoney->GetChecked() ? ParcelMoney(BoxTextPrefix(moneyBox, std::u16string::npos)) : 0;
    if (money > kParcelMoneyLimit) {
        moneyBox->Clear();
        stagemsg::Notice(1071024);
        return false;
    }
    if (money == 0 && page == 0xFF && index == 0xFF) {
        stagemsg::Notice(1040021);
        return false;
    }
    const std::u16string recipient = BoxTextPrefix(nameBox, kRecipientChars);
    const PKT_CS_719 r = ParcelRequest(0, page, index, static_cast<uint16_t>(g_nDialog15302PendingInput), money,
                                       recipient.c_str());
    g_FieldServer.Send(r.Data(), PKT_CS_719::kSize);
    slot->SetSlot(-1, -1, -1);
    moneyBox->Clear();
    nameBox->Clear();
    if (CGUIStatic* s = d->GetStatic(15308)) s->SetText(u"");
    g_nDialog15302PendingInput = 0;
    return true;
}

// The second send page: an item to a name of the list, for a fee the player must hold.
void SendParcelToListed(CGUIDialog* d) {
    CGUISlot* slot = d->GetSlot(15331);
    CGUIComboBox* names = d->GetComboBox(15333);
    CGUIStatic* note = d->GetStatic(15332);
    if (!slot || !names || !note) return;
    const ComboBoxItem* chosen = names->GetSelectedItem();
    const std::u16string recipient = chosen ? chosen->szText : u"";
    if (plat::WcsIcmp(recipient.c_str(), GetCharacterName().c_str()) == 0) {
        stagemsg::Notice(1010212);
        return;
    }
    const uint8_t page = ParcelPlaceByte(slot->m_nSourcePage), index = ParcelPlaceByte(slot->m_nSourceIndex);
    _ITEM_INFO item;
    g_MyInfoState.GetItem(&item, page, index);
    const int64_t fee = item.byFlag ? kFlaggedItemFee : kItemFee;
    if (g_MyInfoState.m_i64Money < fee) {
        stagemsg::Notice(1016101);
        return;
    }
    if (page == 0xFF || index == 0xFF) {
        stagemsg::Notice(1010213);
        return;
    }
    const PKT_CS_719 r = ParcelRequest(1, page, index, 1, 0, recipient.c_str());
    g_FieldServer.Send(r.Data(), PKT_CS_719::kSize);
    slot->SetSlot(-1, -1, -1);
    note->SetText(u"");
    names->SetSelectedByIndex(0);
}

void ParcelAnswer(uint8_t result) {
    if (result != 1) {
        stagemsg::Notice(1040019);
        return;
    }
    CGUIDialog* d = FindGameDialog(kParcelDialog);
    if (!d) return;
    if (ParcelPageChecked(d, 15304) && !SendParcel(d)) return;
    if (ParcelPageChecked(d, 15330)) SendParcelToListed(d);
}

// The checked name goes onto the messenger's block list.
void BlockListAnswer(uint8_t result) {
    if (result != 1) {
        stagemsg::Notice(1010204);
        return;
    }
    CGUIIMEEditBox* box = NameEntryBox();
    std::u16string name = box ? BoxTextPrefix(box, 20) : std::u16string();
    g_bParcelNameCheck = false;
    g_bFindNameForBlock = true;
    MSG_REQ_3052 record;
    record.Init();
    record.SetName(2, name.c_str(), g_nCodePage);
    g_MessengerServer.SendRecord(record.Data(), MSG_REQ_3052::kSize);
    // The copies of the typed text are overwritten as soon as they have been sent.
    explicit_bzero(name.data(), name.size() * sizeof(char16_t));
    explicit_bzero(record.Data(), MSG_REQ_3052::kSize);
    if (CGUIDialog* d = FindGameDialog(kNameEntryDialog)) {
        d->SetVisible(!d->IsVisible());
        d->OnFocusOut();
    }
}

}  // namespace

void OnNameCheckAnswer(const PKT_SC_632& r) {
    const WipeOnExit wipe;
    const uint8_t result = r.Get<uint8_t>(12);
    if (g_bParcelNameCheck) {
        ParcelAnswer(result);
    } else if (g_bFindNameForBlock) {
        BlockListAnswer(result);
    } else {
        g_MyStage.SendGuildLetter(r.Data());
    }
}
