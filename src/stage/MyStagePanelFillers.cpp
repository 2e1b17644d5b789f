// The small feature windows the field messages fill: the entry list (803), the crafting
// dialog's selection refresh (765), the three-mode item panel, the history list (792) and the
// ranking list (793). Each reads only the bytes that arrived; a list keeps to them.
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "protocol/ListWindowMessages.h"
#include "gui/CGUIControl.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"

namespace {

// Turns message bytes, list selections and mode numbers into the rows, slots and texts of dialogs
// looked up by id. The entry list takes only whole records from the received length, while the
// history and ranking fillers copy what came into a zeroed buffer and read fixed offsets from it.
// The recipe methods pass the selected list entry on to have its material flags updated. The
// history and ranking windows replace each other: filling one hides the other.
int32_t FillerI32(const uint8_t* p, int offset) {
    int32_t v;
    // Copied rather than cast, since p + offset need not be aligned for an int32_t; the bytes are
    // taken in the machine's own order.
    std::memcpy(&v, p + offset, 4);
    return v;
}

void FillerText(CGUIDialog* d, int id, const std::u16string& text) {
    // A missing dialog or static is passed over, so callers need not test for either.
    if (CGUIStatic* s = d ? d->GetStatic(id) : nullptr) s->SetText(text.c_str());
}

std::u16string FillerInt(int value) {
    const std::string digits = std::to_string(value);
    // Digits and the minus sign are plain ASCII, so widening them one by one gives valid UTF-16.
    return std::u16string(digits.begin(), digits.end());
}

// A local date of a stamp, or false when the calendar cannot convert it (nothing is shown).
bool FillerLocal(int64_t stamp, plat::clock::LocalTime* out) {
    // Refused stamps leave *out untouched. The callers here pass 32-bit values, so only the lower
    // bound can stop them.
    if (stamp <= 0 || stamp > 32535215999LL) return false;
    *out = plat::clock::ToLocal(stamp);
    return out->year > 0;
}

// Visibility is set only where it would change, so a window already in the right state gets no
// second SetVisible call.
void ShowOneOf(int hide, int show) {
    if (CGUIDialog* d = FindGameDialog(hide); d && d->IsVisible()) d->SetVisible(false);
    if (CGUIDialog* d = FindGameDialog(show); d && !d->IsVisible()) d->SetVisible(true);
}

constexpr int kEntryListOffset = 16, kEntrySize = 252, kEntryCount = 200;
// The two windows that hold the switch buttons 70979 and 71019 and the statics filled here.
constexpr int kHistoryWindow = 70978, kRankingWindow = 71018;

}  // namespace

void MyStage::FillEntryList(const uint8_t* packet, int received) {
    CGUIDialog* d = FindGameDialog(70692);
    CGUIListBoxMCol* list = d ? static_cast<CGUIListBoxMCol*>(d->GetControl(70703, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
    if (list) list->ClearList2();
    // A null packet or one shorter than the header is treated as a bare header, which makes the
    // count 0 and keeps the loop from touching the packet.
    if (!packet || received < kEntryListOffset) received = kEntryListOffset;
    // The division drops a record cut short: 1000 bytes give (1000 - 16) / 252 = 3 entries, and
    // the last 228 bytes are ignored.
    const int whole = (received - kEntryListOffset) / kEntrySize;
    const int count = whole < kEntryCount ? whole : kEntryCount;
    for (int i = 0; i < count && list; ++i) {
        const uint8_t* entry = packet + kEntryListOffset + i * kEntrySize;
        // An empty entry is skipped without renumbering, so i remains the entry's place in the
        // packet.
        if (!ListingEntryEmpty(entry)) list->AddList2Item(i, ListingRow(entry));
    }
    FillerText(d, 70710, u"1");
}

void MyStage::FillMailList(const uint8_t* record, int count) {
    constexpr int kMailOffset = 16, kMailBytes = 232, kMailEntries = 200;
    CGUIDialog* d = FindGameDialog(70773);
    CGUIListBoxMCol* list = d ? static_cast<CGUIListBoxMCol*>(d->GetControl(70786, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
    if (!list || !record) return;
    // A null record has already returned, leaving the old rows; a count of 0 gets here and empties
    // the list.
    if (list->m_List3.GetSize()) list->ClearList3();
    const int n = count < kMailEntries ? count : kMailEntries;
    for (int i = 0; i < n; ++i) {
        const uint8_t* entry = record + kMailOffset + i * kMailBytes;
        // A first value of -1 marks an entry without a letter; the ones after it are still read.
        if (FillerI32(entry, 0) == -1) continue;
        AuctionSearchEntry row;
        // The letter is the row's record as the server lays it out; what it lacks stays zero.
        std::memcpy(static_cast<void*>(&row), entry, sizeof row < kMailBytes ? sizeof row : kMailBytes);
        list->AddList3Item(i, row);
    }
    FillerText(d, 70782, u"1");
}

// Works on the list box's second list and that list's own selection, as SelectRecipeItem2 does on
// the third. With nothing selected no flags are updated.
void MyStage::SelectRecipeItem() {
    CGUIDialog* d = FindGameDialog(70755);
    CGUIListBox* list = d ? static_cast<CGUIListBox*>(d->GetControl(70759, GUI_CONTROL_LISTBOX)) : nullptr;
    if (!list) return;
    const int sel = list->GetSelectedIndex2(-1);
    if (RecipeListEntry* e = sel >= 0 ? list->GetList2Item(sel) : nullptr) UpdateRecipeMaterialFlags(*e);
}

void MyStage::SelectRecipeItem2() {
    CGUIDialog* d = FindGameDialog(70755);
    CGUIListBox* list = d ? static_cast<CGUIListBox*>(d->GetControl(70759, GUI_CONTROL_LISTBOX)) : nullptr;
    if (!list) return;
    const int sel = list->GetSelectedIndex3(-1);
    if (RecipeListEntry* e = sel >= 0 ? list->GetList3Item(sel) : nullptr) UpdateRecipeMaterialFlags(*e);
}

// The second list is considered only while box 70760 is unchecked or absent. If its selected
// recipe fails the test below, or none is selected, the third list's selection is refreshed
// instead.
void MyStage::RefreshRecipeSelection() {
    CGUIDialog* d = FindGameDialog(70755);
    CGUICheckBox* box = d ? d->GetCheckBox(70760) : nullptr;
    if (!box || !box->GetChecked()) {
        CGUIListBox* list = d ? static_cast<CGUIListBox*>(d->GetControl(70759, GUI_CONTROL_LISTBOX)) : nullptr;
        const int sel = list ? list->GetSelectedIndex2(-1) : -1;
        const RecipeListEntry* e = sel >= 0 ? list->GetList2Item(sel) : nullptr;
        // Counts the leading positive material ids, at most 9. With ids in places 0 to 2 and 0 in
        // place 3 the count is 3, and bEnough[2] decides.
        int materials = 0;
        while (e && materials < 9 && e->nMaterialId[materials] > 0) ++materials;
        if (e && materials > 0 && e->bEnough[materials - 1]) return SelectRecipeItem();
    }
    SelectRecipeItem2();
}

void MyStage::SetItemPanelSlots(int mode) {
    CGUIDialog* d = FindGameDialog(800018);
    if (!d) return;
    // An id of 0 means the mode does not use that slot. Modes 2 and 3 therefore leave the third
    // slot as it was, unless ClearItemPanelSlots ran first.
    int ids[3] = {0, 0, 0};
    switch (mode) {
        case 1: ids[0] = 8844028, ids[1] = 8844029, ids[2] = 8844101; break;
        case 2: ids[0] = 8844031, ids[1] = 8844102; break;
        case 3: ids[0] = 8844030, ids[1] = 8844101; break;
        default: return;
    }
    for (int i = 0; i < 3; ++i)
        if (ids[i])
            if (CGUISlot* s = d->GetSlot(800025 + i)) s->SetSlot(ids[i], 9999, -1);
}

void MyStage::ClearItemPanelSlots() {
    CGUIDialog* d = FindGameDialog(800018);
    for (int i = 0; d && i < 3; ++i)
        if (CGUISlot* s = d->GetSlot(800025 + i)) s->SetSlot(-1, -1, -1);
}

void MyStage::SetItemPanelTexts(int mode) {
    CGUIDialog* d = FindGameDialog(800018);
    if (!d) return;
    auto name = [](int id) {
        const char16_t* n = g_ItemManager.GetName(id);
        return std::u16string(n ? n : u"");
    };
    CGUIControl* button = d->FindControl(800030);
    if (mode == 1) {
        FillerText(d, 800019, name(8844028));
        FillerText(d, 800021, name(8844029));
        FillerText(d, 800023, name(8844101));
        FillerText(d, 800020, GetStringText(1133001));
        FillerText(d, 800022, GetStringText(1133002));
        FillerText(d, 800024, GetStringText(1133003));
        if (button) button->SetVisible(true);
    } else if (mode == 2 || mode == 3) {
        FillerText(d, 800019, name(mode == 2 ? 8844031 : 8844030));
        FillerText(d, 800021, name(mode == 2 ? 8844102 : 8844101));
        // These modes have two items, so the third name and text are blanked to remove what mode 1
        // may have left.
        FillerText(d, 800023, u"");
        FillerText(d, 800024, u"");
        FillerText(d, 800020, GetStringText(mode == 2 ? 1133004 : 1133006));
        FillerText(d, 800022, GetStringText(mode == 2 ? 1133005 : 1133003));
        if (button) button->SetVisible(false);
    } else {
        // Any other mode blanks all six texts but leaves the button as it was.
        for (int id = 800019; id <= 800024; ++id) FillerText(d, id, u"");
    }
}

void MyStage::FillHistoryList(const uint8_t* packet, int received) {
    // What did not arrive reads 0.
    uint8_t m[168] = {};
    if (packet && received > 0) std::memcpy(m, packet, received < 168 ? static_cast<size_t>(received) : 168);
    ShowOneOf(kRankingWindow, kHistoryWindow);
    CGUIDialog* d = FindGameDialog(kHistoryWindow);
    // One date line, then four columns of nine: 70982, 70991, 71000 and 71009 each start a column.
    for (int id = 70981; id <= 71017; ++id) FillerText(d, id, u"");
    plat::clock::LocalTime t;
    if (FillerI32(m, 164) > 0 && FillerLocal(FillerI32(m, 164), &t)) {
        const int parts[4] = {t.year, t.month, t.day, t.hour};
        char16_t out[256];
        FormatWithInts(out, 256, GetStringText(1065213), parts, 4);
        FillerText(d, 70981, out);
    }
    for (int i = 0; i < 9; ++i) {
        // Rows are 16 bytes from offset 12: row 0 at 12, row 8 at 140, ending at 156 where the two
        // kept values begin.
        const int base = 12 + 16 * i;
        const int32_t stamp = FillerI32(m, base);
        // The first zero stamp ends the list. Bytes that did not arrive are zero too, so a short
        // packet also stops here and the remaining rows stay blank.
        if (stamp == 0) break;
        // A stamp that gives no date leaves only the date blank; the row's numbers are still
        // shown.
        if (FillerLocal(stamp, &t)) {
            const std::u16string date = FillerInt(t.year) + u"." + FillerInt(t.month) + u"." + FillerInt(t.day);
            FillerText(d, 70982 + i, date);
        }
        FillerText(d, 70991 + i, FillerInt(FillerI32(m, base + 4)));
        FillerText(d, 71000 + i, FillerInt(FillerI32(m, base + 8)));
        const int32_t state = FillerI32(m, base + 12);
        // A state other than 0 or 1 has no text.
        if (state == 0 || state == 1) FillerText(d, 71009 + i, GetStringText(state == 0 ? 101201 : 101202));
    }
    m_anHistoryValues[0] = FillerI32(m, 156);
    m_anHistoryValues[1] = FillerI32(m, 160);
    if (d) d->UpdateRects();
}

void MyStage::FillRankingList(const uint8_t* packet, int received) {
    uint8_t m[120] = {};
    if (packet && received > 0) std::memcpy(m, packet, received < 120 ? static_cast<size_t>(received) : 120);
    ShowOneOf(kHistoryWindow, kRankingWindow);
    CGUIDialog* d = FindGameDialog(kRankingWindow);
    for (int id : {71061, 71062}) FillerText(d, id, u"");
    for (int id = 71021; id <= 71060; ++id) FillerText(d, id, u"");
    auto flagText = [](uint8_t flag) -> std::u16string {
        // Only 0 and 1 have a text. A flag that did not arrive reads 0 and shows the text for 0.
        if (flag > 1) return u"";
        return GetStringText(flag == 1 ? 1065216 : 1065217);
    };
    // Number pairs fill offsets 12 to 91 and flag pairs 92 to 111. Row 9 reads its numbers at 84
    // and 88 and its flags at 110 and 111, just before the two closing values.
    for (int i = 0; i < 10; ++i) {
        FillerText(d, 71021 + i, flagText(m[92 + 2 * i]));
        FillerText(d, 71041 + i, flagText(m[93 + 2 * i]));
        FillerText(d, 71031 + i, FillerInt(FillerI32(m, 12 + 8 * i)));
        FillerText(d, 71051 + i, FillerInt(FillerI32(m, 16 + 8 * i)));
    }
    FillerText(d, 71061, FillerInt(FillerI32(m, 112)));
    FillerText(d, 71062, FillerInt(FillerI32(m, 116)));
    if (d) d->UpdateRects();
}
