// The stage's dialog operations: the mail window's name-search page, the options pages, the
// rename request, the list-line prefill, the input and timed dialogs, the operation fee, the
// choices of dialog 50301 and the messenger request 3206.
#include <cstring>
#include <string>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "objects/jObject.h"
#include "objects/jObject_Player.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "tables/StringTbl.h"
#include "ui/events/features/WarpPointButtons.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListControl.h"
#include "ui/handlers/messenger/MessengerPageControls.h"
#include "world/jProject.h"

namespace {

// An id the dialog doesn't have is passed over, so the page code can run through long id lists
// without checking each control.
void OpsHide(CGUIDialog* d, int id) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(false);
}
void OpsShow(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

// Wide text in the client's ANSI code page: at most 19 bytes and a zero, the field zero-padded.
void OpsAnsiName(uint8_t* field, const char16_t* name) {
    std::memset(field, 0, 20);
    const int len = static_cast<int>(std::char_traits<char16_t>::length(name));
    char narrow[20] = {};
    plat::text::ToMb(plat::text::kCpAnsi, name, len, narrow, 19);
    narrow[19] = 0;
    std::memcpy(field, narrow, 20);
}

// The search window's result list is a list control (24342).
void EmptyDialog24337List(CGUIDialog& d) {
    if (auto* l = static_cast<CGUIListControl*>(d.GetControl(24342, GUI_CONTROL_LISTCONTROL))) {
        l->RemoveAllItems();
        l->UpdateRects();
    }
}

}  // namespace

// The mode is kept in the dialog's user value and the flag in the stage. OpenDialog71300Page14
// reads that same user value to tell whether its page is already up.
void MyStage::ShowDialog71300(int mode, int flag) {
    CGUIDialog* d = FindGameDialog(71300);
    if (!d) return;
    d->SetVisible(true);
    d->m_nUserValue = mode;
    m_nDialog71300Flag = flag;
}

// Turns dialog 71300 into page 14: it hides the fixed controls of other content, drops the
// temporary ones, builds its own and then asks the servers for data. If page 14 is already showing
// it returns at once, so neither the controls nor the requests are doubled.
void MyStage::OpenDialog71300Page14() {
    CGUIDialog* d = FindGameDialog(71300);
    if (!d || (d->IsVisible() && d->m_nUserValue == 14)) return;
    d->SetVisible(true);
    d->m_nUserValue = 14;
    for (int id : {71301, 71302, 71303, 71304, 71307})
        if (CGUIRadioButton* r = d->GetRadioButton(id)) r->SetCheckedInternal(false, true, false);
    for (int id : {71312, 71338, 71349, 71355, 71402, 71416, 71423, 71443, 71438, 71439}) OpsHide(d, id);
    for (int id = 71431; id <= 71437; ++id) OpsHide(d, id);
    // Must come before the additions below: temporary controls from an earlier opening would
    // otherwise still be there when the page adds its own.
    d->RemoveTempControls();
    AddMessengerPageButtons(*d, {{71486, 411, 58, u"btn_RefreshList.spr"},
                                 {71485, 224, 346, u"btn_Search.spr"},
                                 {71487, 307, 346, u"btn_CreateRoom.spr"},
                                 {71488, 379, 346, u"btn_JoinRoom.spr"}});
    CGUIIMEEditBox* edit = nullptr;
    d->AddIMEEditBox(71484, u"", 16, 144, 87, 347, 130, 16, false, &edit);
    // The pointer starts as null and is filled by the call above, so clearing and focusing are
    // skipped if no edit box came back.
    if (edit) {
        edit->Clear();
        d->RequestFocus(edit);
    }
    // Eleven buttons, ids 71524 to 71534, stand 22 pixels apart from y 82 to y 302. They are
    // created hidden.
    for (int i = 0; i < 11; ++i) {
        d->AddButton(71524 + i, 391, 82 + 22 * i, nullptr, 0, false);
        OpsHide(d, 71524 + i);
    }
    // Grades 0 and 1 hide control 71307 and send nothing. For other grades it is shown and request
    // 530 goes out, which is a bare 12-byte header without a body.
    if (g_GuildValues.nGrade != 0 && g_GuildValues.nGrade != 1) {
        OpsShow(d, 71307, true);
        uint8_t r[12] = {};
        WriteGameHeader(r, kGameMagic, 530, 12, 0);
        g_FieldServer.Send(r, 12);
    } else {
        OpsShow(d, 71307, false);
    }
    d->UpdateRects();
    // Unlike request 530, this one goes to the messenger server and is sent whatever the grade is.
    MSG_REQ_3214 list;
    list.Init();
    list.Set<int32_t>(4, 0);
    g_MessengerServer.SendReq3214(list);
    // The mentor page's lists (list controls) are emptied and hidden with it: the room list takes
    // their place.
    for (int id : {71560, 71567}) {
        if (auto* l = static_cast<CGUIListControl*>(d->GetControl(id, GUI_CONTROL_LISTCONTROL))) l->RemoveAllItems();
        OpsHide(d, id);
    }
    for (int id : {71556, 71557, 71561, 71562, 71563, 71564, 71565}) OpsHide(d, id);
    // The page is the room list's: the reply that fills it finds it shown.
    OpsShow(d, 71483, true);
}

// Shows one of three option pages. Each group below is set on every call, shown or hidden, so the
// result doesn't depend on which page was up before. Kinds 1, 2 and 3 are stored as user values 0,
// 3 and 2; other kinds change nothing.
void MyStage::ShowOptionsPage(CGUIDialog* d, int kind) {
    if (!d || kind < 1 || kind > 3) return;
    d->m_nUserValue = kind == 1 ? 0 : kind == 2 ? 3 : 2;
    // With retick, a radio button that is already checked is set checked again. Unchecked ones are
    // left alone, so the choice within a group stays as it was.
    auto each = [&](std::initializer_list<int> ids, bool shown, bool retick) {
        for (int id : ids) {
            CGUIControl* c = d->FindControl(id);
            if (!c) continue;
            c->SetVisible(shown);
            if (retick)
                if (auto* r = d->GetRadioButton(id); r && r->GetChecked()) r->SetCheckedInternal(true, true, false);
        }
    };
    const bool k1 = kind == 1, k2 = kind == 2, k3 = kind == 3;
    each({17021, 17020, 17001, 17002, 17003, 17004, 17005}, k1, false);
    each({17055, 17056, 17057, 17058, 17059, 17010, 17011}, k2, k2);
    each({11028, 11029, 11030, 11031, 11032, 11033, 11034, 17048, 17049, 17050, 11071}, k2, false);
    each({17031, 17034, 17032, 17037, 17038, 17039}, k1, false);
    each({17033, 17018, 17016}, k1, false);
    each({17030, 17019, 17017, 17053}, k1, false);
    each({17040, 17041}, k3, false);
    // These four are hidden for all three kinds.
    each({17042, 17043, 17044, 17045}, false, false);
    each({17046}, k3, false);
}

// Takes the name from dialog 37770, closes the dialog and checks the name only afterwards. A
// refused name therefore gets a notice with the dialog already gone, and nothing is sent.
void MyStage::SendFollowRequest() {
    CGUIDialog* d = FindGameDialog(37770);
    if (!d) return;
    char16_t name[41] = {};
    // The text is copied before the controls are removed below. Without the edit box the name
    // stays empty and fails the length check.
    if (CGUIIMEEditBox* e = d->GetIMEEditBox(37771)) e->GetText(name);
    d->RemoveControl(37065);
    CGUIDialog::ClearFocus();
    d->SetVisible(false);
    d->RemoveTempControls();
    const std::u16string text(name);
    if (text.size() < 2) return stagemsg::Notice(1022005);
    if (ContainsChatFilterWordW(name)) return stagemsg::Notice(1022042);
    // Capital GM is refused wherever it stands in the name, not just at the start.
    if (text.find(u"GM") != std::u16string::npos) return stagemsg::Notice(1010090);
    uint8_t r[36] = {};
    WriteGameHeader(r, kGameMagic, 593, 36, 0);
    r[12] = m_bySelectedSlot;
    // Behind the 12-byte header come the slot byte at 12 and the name at 13 to 32. The last three
    // bytes of the 36 keep the zeros of the initialiser.
    OpsAnsiName(r + 13, name);
    g_FieldServer.Send(r, 36);
}

void MyStage::PrefillDialog37770(const char16_t* line) {
    CGUIDialog* d = FindGameDialog(37770);
    CGUIIMEEditBox* e = d ? d->GetIMEEditBox(37771) : nullptr;
    if (!e) return;
    e->Clear();
    d->RequestFocus(e);
    const std::u16string text(line ? line : u"");
    // Only the first colon matters. In "Bob : a:b" it is at index 4, so the first 3 characters,
    // "Bob", are filled in. A colon at index 0 has to be tested apart, because 0 - 1 would wrap to
    // a huge length and take the whole line.
    const size_t colon = text.find(u':');
    // The character before the colon and everything behind it are dropped.
    const std::u16string prefill = colon == std::u16string::npos || colon == 0 ? u"" : text.substr(0, colon - 1);
    e->SetText(prefill.c_str());
}

// Closes the dialog if it was open. When opening, it brings back m_szDialog24337Text and falls
// back to string 160100 if that is empty, while OpenDialog24337 leaves the dialog open and uses
// the default string each time.
void MyStage::ToggleDialog24337() {
    CGUIDialog* d = FindGameDialog(24337);
    if (!d) return;
    d->SetVisible(!d->IsVisible());
    // Visibility is asked again after the flip: when the dialog has just been closed, its text and
    // result list are left alone.
    if (!d->IsVisible()) return;
    if (CGUIIMEEditBox* e = d->GetIMEEditBox(24339)) {
        e->Clear();
        e->SetText(m_szDialog24337Text.empty() ? GetStringText(160100) : m_szDialog24337Text.c_str());
    }
    EmptyDialog24337List(*d);
}

void MyStage::OpenDialog24337() {
    CGUIDialog* d = FindGameDialog(24337);
    if (!d) return;
    d->SetVisible(true);
    if (CGUIIMEEditBox* e = d->GetIMEEditBox(24339)) {
        e->Clear();
        e->SetText(GetStringText(160100));
    }
    EmptyDialog24337List(*d);
}

// Flag 1 shows the dialog and restarts its time at 1200 with the new entry. Flag 0 hides it but
// leaves the time and entry as they are. Other flags do nothing.
void MyStage::ShowDialog29526(int entry, int flag) {
    CGUIDialog* d = FindGameDialog(29526);
    if (!d) return;
    if (flag == 1) {
        d->SetVisible(true);
        m_nDialog29526Time = 1200;
        m_nDialog29526Entry = entry;
    } else if (flag == 0) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

// Works out the fee, keeps it in m_nOperationFee and writes it into dialog 15302 if that exists. A
// kind outside 1 to 5 returns 0 and leaves the kept fee and the text unchanged, which also
// protects the table lookups at kind - 1.
int MyStage::ShowOperationFee(int kind, int slot, int special, int count) {
    if (kind < 1 || kind > 5) return 0;
    static const int64_t kSpecial[5] = {500000, 100000, 50000, 50000, 500000};
    // The first entry isn't read: kind 1 without the special flag is priced by item level instead.
    static const int64_t kPlain[5] = {0, 10000, 300, 300, 300};
    // In 64 bits: large counts overflow 32.
    int64_t fee = m_nOperationFee;
    if (special) {
        // The count is widened before multiplying, so the product is formed in 64 bits. Kind 3
        // with a count of 4 costs 4 * 50000 = 200000 here, against 4 * 300 = 1200 without the
        // special flag.
        fee = static_cast<int64_t>(count) * kSpecial[kind - 1];
    } else if (kind == 1) {
        // If the item can't be read, or neither lookup finds its record, level stays -1 and the
        // earlier fee is shown and returned again.
        _ITEM_INFO info;
        int level = -1;
        if (g_MyInfoState.GetItem(&info, 1, static_cast<unsigned>(slot))) {
            if (const auto* rec = g_ItemManager.FindItem(info.nItemID))
                level = rec->level;
            else if (const auto* rec2 = g_ItemManager.FindItem8110000(info.nItemID))
                level = rec2->level;
        }
        // A level of 0 is valid and gives a fee of 0. Level 30 with a count of 2 gives 2 * 30 *
        // 2000 = 120000.
        if (level >= 0) fee = static_cast<int64_t>(count) * level * 2000;
    } else {
        fee = static_cast<int64_t>(count) * kPlain[kind - 1];
    }
    m_nOperationFee = static_cast<int>(fee);
    char16_t text[64];
    FormatThousands(fee, text);
    if (CGUIDialog* d = FindGameDialog(15302))
        if (CGUIStatic* s = d->GetStatic(15308)) s->SetText(text);
    return m_nOperationFee;
}

void MyStage::RebuildDialog50301Choices(int entries) {
    // The row is reset before the dialog is looked up, so an old choice is dropped even when there
    // is no dialog.
    g_nWarpPointRow = -1;
    CGUIDialog* d = FindGameDialog(50301);
    if (!d) return;
    // The old choices go first, so a shorter list leaves none of them behind. The new button of
    // index 2, for example, has id 50307 and stands at y 88.
    d->RemoveTempControls();
    for (int i = 0; i < entries; ++i) d->AddRadioButton(50305 + i, 1, 17, 42 + 23 * i, nullptr, 0, false, false);
    d->UpdateRects();
}

void MyStage::SendMessengerRequest3206() {
    // Without a project and map there are no players to look through, and the request isn't sent.
    if (!g_pProject || !g_pProject->GetMap()) return;
    for (int i = 0; i < 250; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive) continue;
        // Names are compared without regard to case. A target that matches no active player is
        // still sent to the server.
        if (plat::WcsIcmp(p->m_szName.c_str(), m_szMessengerTarget.c_str()) != 0) continue;
        if (p->m_nBusyValue == 0) break;
        stagemsg::NoticeText(stagemsg::WithText(GetStringText(1043005), u""));
    }
    MSG_REQ_3206 r;
    r.Init();
    OpsAnsiName(r.Data() + 2, m_szMessengerTarget.c_str());
    g_MessengerServer.SendReq3206(r);
}

void MyStage::ShowChatInfoText() { CChatWindow::AddLineSafe(g_pChatWindow, 7, GetStringText(100300)); }
void MyStage::AddChatLine100310() { CChatWindow::AddLineSafe(g_pChatWindow, 7, GetStringText(100310)); }

void MyStage::MarkButton(int id) {
    m_bMarkedButton = 1;
    m_nMarkedButtonId = id;
}

// Clears the second input lock with its three values and also closes a message box that is
// showing. The box's kind is set to -1 only in that case.
void MyStage::ReleaseInputLock2() {
    m_bInputLock2 = 0;
    m_anInputLock2[0] = m_anInputLock2[1] = m_anInputLock2[2] = 0;
    if (g_MessageBoxDialog.IsVisible()) {
        g_MessageBoxDialog.SetVisible(false);
        g_MessageBoxDialog.m_bFocus = false;
        g_MessageBoxDialog.RemoveTempControls();
        g_nMessageBoxKind = -1;
    }
}

// Can be called again without harm: the pointers are set to null, and deleting null does nothing.
void MyStage::ReleaseOpenEffect() {
    delete m_pOpenEffectObj;
    delete m_pMotOpenEffect;
    delete m_pSprOpenEffect;
    m_pOpenEffectObj = nullptr, m_pMotOpenEffect = nullptr, m_pSprOpenEffect = nullptr;
}

void MyStage::ReleaseInDunSprites() {
    // The loop variable is a reference to the pointer, so setting it to null changes the array
    // itself and not a copy.
    for (jSprite*& s : m_apSprInDun) {
        delete s;
        s = nullptr;
    }
}

// A default-built entry is assigned to each element, so a field added later is reset through its
// own default without a change here.
void MyStage::ClearItemListA() {
    for (StageItemListEntry& e : m_aItemListA) e = StageItemListEntry();
}
void MyStage::ClearItemListB() {
    for (StageItemListEntry& e : m_aItemListB) e = StageItemListEntry();
}

void NpcTextEntry::Reset(NpcTextEntry& entry) { entry = NpcTextEntry(); }
void InDunEntry::Reset(InDunEntry& entry) { entry = InDunEntry(); }
