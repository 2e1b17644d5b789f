// The attack proposal window: its sprites and layout, the three tabs, the requests and the
// replies of its ranking, donation and application.
#include "features/CChaosWarAttackDialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "features/CChaosWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/UILoaders.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "platform/Clock.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameLookups.h"

// Runs a window whose three tabs share one set of controls. ShowTab switches the background frame
// and the visibility of the list, the slots and the two action buttons, and each tab method calls
// it with its own choice. Ranking requests pass a gate, m_bCanRequestRanking, which closes on
// sending and opens again with the reply or with Open. Donating and applying hide their button
// once the request is sent, and the matching reply handler shows the result text and brings the
// button back.
CChaosWarAttackDialog* g_pChaosWarAttackDialog = nullptr;

namespace attackdialog {

struct RegistrySprite {
    int id;
    const char16_t* file;
};
constexpr RegistrySprite kSprites[] = {
    {1052, u"Dialog_CW_ATT_Rank.spr"}, {1053, u"Radio_CW_ATT_Ranking.spr"}, {1054, u"Radio_CW_ATT_Donate.spr"},
    {1055, u"Radio_CW_ATT_Apply.spr"}, {1056, u"btn_CW_ATT_Donate.spr"},    {1057, u"btn_CW_ATT_Apply.spr"},
    {1058, u"Screen_Donation_Item.spr"},
};

std::u16string Decimal(int64_t v) {
    char n[24];
    std::snprintf(n, sizeof n, "%lld", static_cast<long long>(v));
    return std::u16string(n, n + std::strlen(n));
}

// A result code of a reply and its text (0 none).
int ResultText(int8_t code, const int (&texts)[5]) { return code <= 0 && code >= -4 ? texts[-code] : 0; }

}  // namespace attackdialog

CChaosWarAttackDialog::CChaosWarAttackDialog() : CGUIDialog() { m_bCanRequestRanking = 1; }

void CChaosWarAttackDialog::RegisterSprites() {
    for (const attackdialog::RegistrySprite& s : attackdialog::kSprites) LoadRegistrySprite(s.id, s.file);
}

void CChaosWarAttackDialog::Create() {
    CDialogBuild b(*this, kDialog, u"Dialog_CW_ATT_Rank.spr");
    b.Center();
    b.Caption(20);
    const int DW = b.W, DH = b.H;
    const int RH = SprH(u"Radio_CW_ATT_Ranking.spr"), SW = SprW(u"Screen_Donation_Item.spr");
    b.Radio(71988, 0, 22, 110, u"Radio_CW_ATT_Ranking.spr", true, false);
    b.Radio(71989, 0, 22, RH + 110, u"Radio_CW_ATT_Donate.spr", true, false);
    b.Radio(71990, 0, 22, 2 * RH + 109, u"Radio_CW_ATT_Apply.spr", true, false);
    b.HiddenList(kList, 88, 119, 526, 360, 10, 16, 10, 33, 0, {85, 80, 54, 100, 108, 105});
    const int xs[5] = {247, SW + 249, 2 * SW + 249, 3 * SW + 251, 4 * SW + 251};
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k) {
            // Ids run on across the rows, so the second row starts at kFirstSlot + 5 and the other
            // methods can walk all slots with one index.
            const int id = kFirstSlot + row * 5 + k;
            b.Slot(id, xs[k], row == 0 ? 338 : SW + 340, 32, 32, true);
            b.Hide(id);
        }
    const int donateW = SprW(u"btn_CW_ATT_Donate.spr"), applyW = SprW(u"btn_CW_ATT_Apply.spr");
    // The donate and apply buttons are centred on the same spot, 27 right of the middle, and both
    // start hidden; no tab shows the two together. In a 600-wide window a 100-wide button starts
    // at 300 - 50 + 27 = 277.
    b.Button(kDonateButton, DW / 2 - donateW / 2 + 27, DH - 126, u"btn_CW_ATT_Donate.spr");
    b.Hide(kDonateButton);
    b.Button(kApplyButton, DW / 2 - applyW / 2 + 27, DH - 126, u"btn_CW_ATT_Apply.spr");
    b.Hide(kApplyButton);
    b.Button(72008, DW / 2 - SprW(u"Btn_Close5616.spr") / 2 + 4, DH - 39, u"Btn_Close5616.spr");
    b.Button(72009, DW - SprW(u"btn_CloseDialog.spr") - 10, 15, u"btn_CloseDialog.spr");
    b.Finish(false);
    SetVisible(false);
}

void CChaosWarAttackDialog::ShowControl(int id, bool show) {
    if (CGUIControl* c = FindControl(id)) c->SetVisible(show);
}

void CChaosWarAttackDialog::EmptySlots() {
    for (int k = 0; k < kSlots; ++k)
        if (auto* s = static_cast<CGUISlot*>(GetControl(kFirstSlot + k, GUI_CONTROL_SLOT))) s->SetSlot(-1, -1, -1);
}

// Each tab switch ends by emptying the slots, so items laid out for a donation do not survive a
// change of tab.
void CChaosWarAttackDialog::ShowTab(int frame, bool list, bool donate, bool apply, bool slots) {
    m_nBackgroundFrame = frame;
    ShowControl(kList, list);
    ShowControl(kDonateButton, donate);
    ShowControl(kApplyButton, apply);
    for (int k = 0; k < kSlots; ++k) ShowControl(kFirstSlot + k, slots);
    EmptySlots();
}

void CChaosWarAttackDialog::ShowRankingTab() {
    // The list starts hidden and empty; OnRanking fills and shows it once the reply arrives. If
    // the gate is closed, no second request goes out and the list waits for the reply still due.
    ShowTab(0, false, false, false, false);
    if (auto* l = static_cast<CGUIListControl*>(GetControl(kList, GUI_CONTROL_LISTCONTROL))) l->RemoveAllItems();
    RequestRanking();
}

void CChaosWarAttackDialog::ShowDonationTab() { ShowTab(1, false, true, false, true); }

void CChaosWarAttackDialog::ShowApplicationTab() { ShowTab(2, false, false, true, false); }

void CChaosWarAttackDialog::Open(bool show) {
    SetVisible(show);
    if (!show) return;
    // Opens the gate before the ranking tab is shown, so a fresh request goes out even if an
    // earlier one was never answered.
    m_bCanRequestRanking = 1;
    ShowRankingTab();
    if (auto* r = static_cast<CGUIRadioButton*>(GetControl(71988, GUI_CONTROL_RADIOBUTTON)))
        r->SetCheckedInternal(true, true, false);
    CenterOnScreen(0, 0);
    OnFocusIn();
}

void CChaosWarAttackDialog::RequestRanking() {
    if (m_bCanRequestRanking != 1) return;
    SendWarHeader(860);
    m_bCanRequestRanking = 0;
}

bool CChaosWarAttackDialog::SendDonation() {
    uint8_t record[24] = {};
    // The first eight bytes are four words: 0x0105, the id 858, the length 24 and their sum, 261 +
    // 858 + 24 = 1143. A change to the id or the length must reach the sum as well.
    const uint16_t words[4] = {0x0105, 858, 24, 0x0105 + 858 + 24};
    std::memcpy(record, words, sizeof words);
    // Empty until a slot says otherwise: a missing slot ends the walk, and what lies after it
    // must not name inventory index 0.
    std::memset(record + 12, 0xFF, kSlots);
    bool any = false;
    for (int k = 0; k < kSlots; ++k) {
        auto* s = static_cast<CGUISlot*>(GetControl(kFirstSlot + k, GUI_CONTROL_SLOT));
        if (!s) break;
        if (s->m_nShownId <= 0) continue;
        // The byte's place is the slot's number, so gaps stay in the record: source indexes 7 and
        // 12 in slots 0 and 2 give 7, 255, 12.
        record[12 + k] = static_cast<uint8_t>(s->m_nSourceIndex & 0xFF);
        any = true;
    }
    // With every slot empty nothing is sent, and ConfirmDonation turns the false into a notice and
    // leaves the button visible.
    if (!any) return false;
    g_FieldServer.Send(record, sizeof record);
    return true;
}

void CChaosWarAttackDialog::SendApplication() {
    SendWarHeader(856);
    ShowControl(kApplyButton, false);
}

void CChaosWarAttackDialog::AskApplication() {
    // The count is asked for with 3 while the array is read at index 2; the loop stops at the
    // smaller of that count and the array size.
    const int n = GetInvenSlotCount(3);
    // The first matching item asks the question and leaves the method, so the notice below is
    // reached only when no slot holds the item.
    for (int s = 0; s < n && s < MyInfoState::kInvenSlots; ++s)
        if (g_MyInfoState.m_aInven[2][s].nItemID == kApplicationItem) return WarQuestion(1060084, 72006);
    WarNotice(1060083);
}

void CChaosWarAttackDialog::ConfirmDonation() {
    if (SendDonation()) ShowControl(kDonateButton, false);
    else WarNotice(1046027);
}

void CChaosWarAttackDialog::OnRanking(const uint8_t* record, int size) {
    if (!record || size < kRankingSize) return;
    auto* list = static_cast<CGUIListControl*>(GetControl(kList, GUI_CONTROL_LISTCONTROL));
    if (list) {
        list->RemoveAllItems();
        using attackdialog::Decimal;
        for (int i = 0; i < kEntries; ++i) {
            // Entries follow the 12-byte header at a fixed stride. Within one, the rank is at 0,
            // the name at 4, three values at 24, 28 and 32, and the time at 36.
            const int at = 12 + kEntryBytes * i;
            const int32_t rank = WarIntAt(record, size, at);
            // A rank of 0 or less marks the end of the filled entries, so a short ranking adds no
            // blank rows.
            if (rank <= 0) break;
            if (list->AddItem(Decimal(rank).c_str(), 0xFFFFFFE7, 0, 0) < 0) break;
            // AddItem has already put the rank in column 0; the remaining columns are set on the
            // row just appended, the last one.
            const int row = list->GetSize() - 1;
            char16_t name[CChaosWar::kNameChars];
            WarNameFromField(name, record + at + 4, u"");
            list->SetItemText(row, 1, name);
            list->SetItemText(row, 2, Decimal(WarIntAt(record, size, at + 24)).c_str());
            list->SetItemText(row, 3, Decimal(WarIntAt(record, size, at + 28)).c_str());
            list->SetItemText(row, 4, Decimal(WarIntAt(record, size, at + 32)).c_str());
            const plat::clock::LocalTime when = plat::clock::ToLocal(WarIntAt(record, size, at + 36));
            const char16_t* pattern = GetStringText(1046025);
            const std::u16string time = FormatFilled(
                pattern ? pattern : u"", {FormatArg(int64_t{when.month}), FormatArg(int64_t{when.day}),
                                          FormatArg(int64_t{when.hour})});
            list->SetItemText(row, 5, time.c_str());
        }
        list->UpdateRects();
        list->UpdateRects();
        list->SetVisible(true);
    }
    // Stands outside the list test so that the gate opens even when the list control is missing. A
    // short record returns earlier and leaves it closed until Open.
    m_bCanRequestRanking = 1;
}

void CChaosWarAttackDialog::OnDonationResult(const uint8_t* record, int size) {
    if (!record || size < kReplySize) return;
    static constexpr int kTexts[5] = {1060089, 1060086, 1060087, 1060045, 1010180};
    // Codes 0 to -4 pick the text at the negated index: -2 gives kTexts[2], 1060087. A code
    // outside that range shows no notice, but the slots are still emptied and the button still
    // returns.
    if (const int text = attackdialog::ResultText(static_cast<int8_t>(record[12]), kTexts)) WarNotice(text);
    EmptySlots();
    ShowControl(kDonateButton, true);
}

void CChaosWarAttackDialog::OnApplicationResult(const uint8_t* record, int size) {
    if (!record || size < kReplySize) return;
    static constexpr int kTexts[5] = {1060090, 1051022, 1060083, 1060088, 1010180};
    // Works on the same code range with its own texts, so -2 here gives 1060083, the notice
    // AskApplication shows when the item is not found.
    if (const int text = attackdialog::ResultText(static_cast<int8_t>(record[12]), kTexts)) WarNotice(text);
    ShowControl(kApplyButton, true);
}
