// The naming, name confirmation, shout, item letter and stat-point dialogs: what they read from
// their edit boxes, the checks before anything goes, and the requests they send.
#include "ui/events/community/TextEntry.h"

#include <algorithm>
#include <cstring>

#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CIMEInput.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "scenes/MyCharSelect.h"
#include "tables/NameCheck.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/ChatLine.h"
#include "ui/GameLookups.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SpecialServer.h"
#include "ui/events/community/TextEntryFields.h"
#include "ui/events/npc/NpcScriptButtons.h"
#include "ui/handlers/travel/SmallWindowButtons.h"

// Any value other than 0 makes SendShout refuse with box 1073047.
int32_t g_nShoutWait = 0;

namespace textentry {

constexpr int kNaming = 18600, kNameBox = 18602, kNamingOkValue = 18605;
constexpr int kLetter = 24201, kLetterTitle = 24205, kLetterText = 24204;
constexpr int kStats = 24321;

CGUIDialog* Dialog(int id) { return FindGameDialog(id); }

void Empty(CGUIDialog* d, int id) {
    // Accepts a null dialog or a missing edit box and then does nothing, so callers need not test
    // for either.
    if (CGUIIMEEditBox* e = d ? d->GetIMEEditBox(id) : nullptr) e->SetText(u"");
}
void HideAndUnfocus(CGUIDialog* d) {
    if (!d) return;
    d->SetVisible(false);
    d->m_bFocus = false;
    CGUIDialog::ClearFocus();
}

// Replaces both kinds of quote and the backslash by an underscore, one for one, so the length
// stays the same: it's "ok" becomes it_s _ok_.
std::u16string LetterRule(std::u16string typed) {
    for (char16_t& c : typed)
        if (c == u'"' || c == u'\'' || c == u'\\') c = u'_';
    return typed;
}

// Maps the item to the request that carries its shout, 250 or 378. The output is written only when
// the result is true, so it must not be used after false.
bool IsShoutItem(int32_t item, uint16_t* request) {
    if (item == 8842001 || item == 8842011) {
        *request = 250;
        return true;
    }
    if (item == 8842002 || item == 8842012 || item == 8842013) {
        *request = 378;
        return true;
    }
    return false;
}

void CancelShout(int dialogId) {
    CGUIDialog* d = Dialog(dialogId);
    if (!d) return;
    // Dialog 24301 types into 24304 and the other shout dialog into 24308; SendShout picks its box
    // by the same rule.
    Empty(d, dialogId == 24301 ? 24304 : 24308);
    d->m_nUserValue = 0;
    HideAndUnfocus(d);
}

std::u16string LocalName() { return g_MyInfoState.m_szName; }

}  // namespace textentry

std::array<uint8_t, 200> ShoutField(const std::u16string& typed) { return TypedField<200>(typed); }
std::array<uint8_t, 64> LetterTitleField(const std::u16string& typed) {
    return TypedField<64>(textentry::LetterRule(typed));
}
std::array<uint8_t, 800> LetterTextField(const std::u16string& typed) {
    return TypedField<800>(textentry::LetterRule(typed));
}

void OpenNamingDialog(int32_t itemId) {
    using namespace textentry;
    CGUIDialog* d = Dialog(kNaming);
    if (!d) return;
    int slot = -1;
    // The slot count is asked for page 5, while the array index of that page is 4. The clamp keeps
    // the loop inside the array whatever count comes back.
    const int slots = std::clamp(GetInvenSlotCount(5), 0, MyInfoState::kInvenSlots);
    // There is no break, so the last matching slot wins: with the item in slots 2 and 7 the result
    // is 7, and without it the result stays -1.
    for (int i = 0; i < slots; ++i)
        if (g_MyInfoState.m_aInven[4][i].nItemID == itemId) slot = i;
    // The slot waits in the dialog's user value until SendNamingRequest puts it into the request.
    d->m_nUserValue = slot;
    Empty(d, kNameBox);
    d->m_bFocus = false;
    if (CGUIStatic* s = d->GetStatic(18601)) {
        const char16_t* prompt = GetStringText(itemId == NAMING_ITEM_A ? 1113058 : 1074376);
        s->SetText(prompt ? prompt : u"");
    }
    d->SetVisible(true);
    if (CGUIIMEEditBox* e = d->GetIMEEditBox(kNameBox)) {
        e->m_nByteLimit = 20;
        e->m_nWidthLimit = 180;
        // Another topmost dialog has to give up its focus before this one takes it. The test
        // against d keeps the naming dialog from unfocusing itself.
        if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != d) top->OnFocusOut();
        d->m_bFocus = true;
        e->SetText(u"");
        d->RequestFocus(e);
    }
}

void SendNamingRequest() {
    using namespace textentry;
    CGUIDialog* d = Dialog(kNaming);
    if (!d) return;
    const std::u16string name = EditBoxText(d, kNameBox, 26);
    switch (const int result = CheckNameText(name.c_str(), 1)) {
    case kNameValid: {
        const auto field = NamingField(name);
        // The name field starts at 12 and the slot follows at 32, which leaves 20 bytes for the
        // name, the same as the edit box's byte limit.
        SendTextFieldRequest(257, 12, field.data(), field.size(), {{32, 4, d->m_nUserValue}});
        return;
    }
    default: return RefuseNameCheck(result, false);
    }
}

void ConfirmTypedName(CGUIControl*& control) {
    CGUIDialog* d = control ? control->m_pDialog : nullptr;
    if (!d) return;
    std::u16string typed = EditBoxText(d, 18602, 48), wanted = g_szCharacterName;
    // Works on copies, so the compared names themselves are unchanged. Both sides are raised to
    // upper case, so "anna" confirms "Anna".
    auto upper = [](std::u16string s) {
        ToUpperW(s.data());
        return s;
    };
    if (upper(typed) != upper(wanted)) return RefuseBox(1010192);
    AskBox(1022094, 31106);
    textentry::Empty(d, 18602);
    // The dialog is emptied and hidden only after a match; a wrong name leaves the text in place
    // for another try.
    d->SetVisible(false);
    control = nullptr;
}

void SendShout(int dialogId) {
    using namespace textentry;
    CGUIDialog* d = Dialog(dialogId);
    if (!d) return;
    // A chat ban ends the attempt before anything is read from the window. An end time of -1
    // selects text 1074025, any other value 1043008.
    if (g_ChatBan.byStatus == 2) {
        const std::u16string me = LocalName();
        if (me.empty()) return;
        const int text = g_ChatBan.nEndTime == -1 ? 1074025 : 1043008;
        const char16_t* pattern = GetStringText(text);
        ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {me, int64_t{g_ChatBan.nEndTime}}), 31102);
        return;
    }
    if (g_nShoutWait != 0) return RefuseBox(1073047);
    const int editId = dialogId == 24301 ? 24304 : 24308;
    std::u16string text = EditBoxText(d, editId, 200);
    if (text.empty()) return RefuseBox(1010057);
    if (ContainsChatFilterWordW(text.c_str())) return RedNotice(1043030, 1000);
    // 255 stands in both bytes when no item goes along, as with dialog 24301.
    uint8_t itemA = 255, itemB = 255;
    // Only dialog 24305 masks long numbers and needs an item in its slot. An empty slot refuses
    // the shout before a record is built.
    if (dialogId == 24305) {
        MaskLongNumberW(text.data());
        // The masking works in place on the buffer and can't change the string's own length, so
        // the size is set again from the terminator.
        text.resize(std::char_traits<char16_t>::length(text.c_str()));
        // The slot shows the item put into it: its page and slot go with the shout.
        CGUISlot* slot = d->GetSlot(24309);
        if (!slot || slot->m_nShownId <= 0) return RefuseBox(210001);
        itemA = static_cast<uint8_t>(slot->m_nSourcePage);
        itemB = static_cast<uint8_t>(slot->m_nSourceIndex);
    }
    const auto field = ShoutField(text);
    uint16_t request = 0;
    // The item whose use opened the window, as the item use remembered it.
    const int32_t item = g_ItemUseRemembered.nItemID;
    // The request number depends on the item that opened the window, not on the dialog. An item
    // outside the two groups sends nothing.
    if (!IsShoutItem(item, &request)) return;
    if (g_pDisuseTbl && g_pDisuseTbl->IsDisused(item)) return;
    uint8_t record[216] = {};
    // The record is initialised before its fields are written, and a failure here ends the send
    // with the typed text still in the box.
    if (!InitRecord(request, record, sizeof record)) return;
    record[12] = static_cast<uint8_t>(d->m_nUserValue);
    // The text takes 200 bytes from 13 to 212, so the item's page and slot follow directly at 213
    // and 214.
    std::memcpy(record + 13, field.data(), field.size());
    record[213] = itemA;
    record[214] = itemB;
    if (request == 250)
        g_FieldServer.SendReq250(record);
    else
        g_FieldServer.Send(record, sizeof record);
    // Reached only after sending; each earlier return keeps the text and the user value for
    // another try.
    Empty(d, editId);
    d->m_nUserValue = 0;
    HideAndUnfocus(d);
}

void SendItemLetter() {
    using namespace textentry;
    CGUIDialog* d = Dialog(kLetter);
    if (!d) return;
    // Both texts are read before either is tested. The title is tested first, so with both empty
    // only box 1010169 appears.
    const std::u16string title = EditBoxText(d, kLetterTitle, 64), text = EditBoxText(d, kLetterText, 800);
    if (title.empty()) return RefuseBox(1010169);
    if (text.empty()) return RefuseBox(1140078);
    PKT_220 r;
    r.Init();
    const auto t = LetterTitleField(title);
    const auto body = LetterTextField(text);
    // The letter item is the one the item use left: the page of that use and its cell.
    r.Set<uint8_t>(12, static_cast<uint8_t>(g_nUsePage));
    r.Set<uint8_t>(13, static_cast<uint8_t>(g_ItemUseRemembered.nCell));
    // The title's 64 bytes run from 14 to 77 and the letter text's 800 bytes from 78 to 877, so
    // the array sizes of the two field functions and these offsets belong together.
    std::memcpy(r.Data() + 14, t.data(), t.size());
    std::memcpy(r.Data() + 78, body.data(), body.size());
    g_FieldServer.SendReq220(r.Data());
    Empty(d, kLetterTitle);
    Empty(d, kLetterText);
    // The remembered cell is cleared only after it has been written into the record above.
    g_ItemUseRemembered.nCell = -1;
    HideAndUnfocus(d);
}

void ConfirmStatPoints() {
    using namespace textentry;
    if (g_abMessengerStayFlags[0] || g_abMessengerStayFlags[1]) return RefuseBox(1050933);
    CGUIDialog* d = Dialog(kStats);
    if (!d) return;
    int16_t values[4] = {};
    for (int i = 0; i < 4; ++i) {
        // The four edit boxes have consecutive ids, 24327 to 24330, and their order is the order
        // of the values passed to SetStatEdit.
        const std::u16string typed = EditBoxText(d, 24327 + i, 64);
        if (!IsDigitsW(typed.c_str())) return RefuseBox(1010117);
        // Clamping comes before the narrowing: 40000 becomes 32767, where a bare cast to 16 bits
        // would give a negative number.
        values[i] = static_cast<int16_t>(std::clamp(plat::Wtoi(typed.c_str()), 0, 32767));
    }
    // Stored only after all four boxes have passed, so one bad entry leaves the earlier edit
    // unchanged. The question follows with the new values already in place.
    g_MyInfoState.SetStatEdit(values[0], values[1], values[2], values[3]);
    AskBox(1022026, 24334);
}

void OnTextEntryEvent(int, int id, CGUIControl*& control) {
    using namespace textentry;
    switch (id) {
    case 18518: case 18520:
        // The dialog the button belongs to is closed before the naming dialog opens and takes the
        // focus.
        CloseControlDialog(control);
        return OpenNamingDialog(id == 18518 ? NAMING_ITEM_A : NAMING_ITEM_B);
    case 18603:
        // The button must carry the kept value 18605; a click from a button with another value, or
        // from no button, is ignored.
        if (const auto* b = dynamic_cast<const CGUIButton*>(control); b && b->m_nKeptValue == kNamingOkValue)
            SendNamingRequest();
        return;
    case 18604: return HideAndUnfocus(Dialog(kNaming));
    case 18607: return ConfirmTypedName(control);
    case 18608:
        if (CGUIDialog* d = control ? control->m_pDialog : nullptr) {
            Empty(d, 18602);
            d->SetVisible(false);
            control = nullptr;
        }
        return;
    case 24302: return SendShout(24301);
    case 24306: return SendShout(24305);
    case 24303: case 24307:
        // An unfinished input method composition is dropped before the edit box is emptied and the
        // shout window hidden.
        g_IMEInput.ClearComposition();
        return CancelShout(id == 24303 ? 24301 : 24305);
    case 24202: return SendItemLetter();
    case 24203:
        if (CGUIDialog* d = control ? control->m_pDialog : nullptr) {
            Empty(d, kLetterTitle);
            Empty(d, kLetterText);
            // The letter window stays open after clearing, and the focus returns to the title so
            // that typing can start over.
            if (CGUIIMEEditBox* e = d->GetIMEEditBox(kLetterTitle)) {
                d->RequestFocus(e);
                e->OnFocusIn();
            }
        }
        return;
    case 24332: return ConfirmStatPoints();
    case 24335:
        CloseControlDialog(control);
        return OnValueDialogSend();
    case 24336:
        g_MyInfoState.ResetStatPoints();
        CloseControlDialog(control);
        return;
    default: return;
    }
}
