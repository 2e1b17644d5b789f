// The title list of message 928: the title window's list refilled from the title table and
// shown, each row coloured by its title's grade or grey while the title is not held; the
// selected title's progress and the message's total, and the rest of its details with it; the
// row of the title worn marked.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/NumberText.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListControl.h"
#include "ui/TitleDetails.h"

namespace {

// The message's slots: a status byte per title from 12, a value per title from 212.
constexpr int kTitleSlots = 200, kStatusAt = 12, kValueAt = 212, kTotalAt = 1012;
constexpr uint32_t kNotHeld = 0xFF7F7F7F;
constexpr uint32_t kGradeColours[] = {0xFFFFFFFF, 0xFF00A2E8, 0xFF22B14C, 0xFFFFC90E,
                                      0xFFFF0000, 0xFFA349A4, 0xFFFC18EB};

// A title record's listing flag, the count it asks for and its grade.
bool Listed(const TB_TITLENICKNAME& r) { return r.aby8[0] != 0; }
int32_t Target(const TB_TITLENICKNAME& r) {
    int32_t v;
    std::memcpy(&v, r.aby8 + 1, 4);
    return v;
}
int Grade(const TB_TITLENICKNAME& r) { return r.aby8[23]; }

uint32_t RowColour(uint8_t status, int grade) {
    if (status == 0 || status == '0') return kNotHeld;
    return grade >= 0 && grade < static_cast<int>(std::size(kGradeColours)) ? kGradeColours[grade] : kGradeColours[0];
}

int32_t ValueOf(const uint8_t* r, int slot) {
    int32_t v;
    std::memcpy(&v, r + kValueAt + 4 * slot, 4);
    return v;
}

}  // namespace

void MyStage::ApplyTitleList(const uint8_t* r) {
    std::memcpy(&m_nTitleListValue, r + kTotalAt, 4);
    CGUIDialog* d = FindGameDialog(800100);
    if (!d) return;
    if (CGUIStatic* total = d->GetStatic(800102)) {
        char16_t text[32] = {};
        FormatThousands(m_nTitleListValue, text);
        total->SetText(text);
    }
    auto* list = static_cast<CGUIListControl*>(d->GetControl(800101, GUI_CONTROL_LISTCONTROL));
    if (!list || !g_pTitleNicknameTbl) return;
    // The window builds its list hidden; the player's titles, once they are here, are its content.
    list->SetVisible(true);
    const int selected = list->GetSelectedIndex(-1);
    list->RemoveAllItems();
    m_aSelectionEntries.clear();
    int slot = 0;
    const TB_TITLENICKNAME* chosen = nullptr;
    int32_t chosenValue = 0;
    // The titles in record order, one slot of the message each; the message holds 200.
    g_pTitleNicknameTbl->Walk([&](const TB_TITLENICKNAME& t) {
        if (slot >= kTitleSlots) return true;
        const int at = slot++;
        if (!Listed(t)) return false;
        const char16_t* name = g_pTitleNicknameTbl->Text(t.szText4);
        if (!name || !*name) return false;
        const uint8_t status = r[kStatusAt + at];
        const int32_t value = ValueOf(r, at);
        if (list->AddItem(name, RowColour(status, Grade(t)), static_cast<uint32_t>(t.nID), 1) < 0) return false;
        m_aSelectionEntries.push_back({static_cast<char>(status), t.nID});
        if (ListCtrlItem* row = list->GetItem(list->GetSize() - 1)) {
            row->nState = status;
            row->nKey = value;
        }
        if (list->GetSize() - 1 == selected) chosen = &t, chosenValue = value;
        return false;
    });
    if (selected >= 0 && selected < list->GetSize()) list->SelectItem(selected);
    CGUIStatic* progress = d->GetStatic(800105);
    if (!progress || !chosen) return;
    if (chosenValue < 0) progress->SetText(GetStringText(1010135));
    else progress->SetText(FormatFilled(u"%d / %d", {int64_t{chosenValue}, int64_t{Target(*chosen)}}).c_str());
    // A row that stays selected (the character record selects one on entry) shows its whole
    // details, not its count beside the lines' "-" of a window that was never clicked.
    ShowTitleDetails(*list, selected);
}

void MyStage::MarkWornTitle(const jObject_MyPlayer& me) {
    CGUIDialog* d = FindGameDialog(800100);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(800101, GUI_CONTROL_LISTCONTROL)) : nullptr;
    if (list) list->m_nMarkedRow = me.m_szTitle[0] ? me.m_nTitleIndex : -1;
}
