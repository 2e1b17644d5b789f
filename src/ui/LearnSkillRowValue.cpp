/*
 * Stores copies of learn-skill records and turns the selected list row into the text of a static.
 * A row keeps the handle from AttachLearnSkillRow in its pData, and SelectedLearnSkillValue
 * follows it back to the copy once it is registered as the static's callback.
 */
#include "ui/LearnSkillRowValue.h"

#include <cstdio>
#include <deque>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListControl.h"

namespace {
std::deque<TB_LEARNSKILL> s_rows;  // a deque keeps the copies in place as rows are added
}  // namespace

// The handle is the position plus one, so the first row gets 1 and 0 can mean no record.
uint32_t AttachLearnSkillRow(const TB_LEARNSKILL& record) {
    s_rows.push_back(record);
    return static_cast<uint32_t>(s_rows.size());
}

const TB_LEARNSKILL* FindLearnSkillRow(uint32_t handle) {
    if (handle == 0 || handle > s_rows.size()) return nullptr;
    return &s_rows[handle - 1];
}

// Numbering restarts at 1 afterwards, so a handle kept from before would find a newer record.
void ClearLearnSkillRows() { s_rows.clear(); }

bool SelectedLearnSkillValue(const CGUIStatic& s, char16_t* out, size_t cap) {
    if (!out || cap == 0 || !s.m_pDialog) return false;
    out[0] = 0;
    const int id = s.m_nID;
    if (id < 30036 || id > 30041) return false;
    auto* list = static_cast<CGUIListControl*>(s.m_pDialog->GetControl(30035, GUI_CONTROL_LISTCONTROL));
    if (!list) return false;
    const int row = list->GetSelectedIndex(-1);
    if (row < 0) return false;
    const ListCtrlItem* item = list->GetItem(row);
    const TB_LEARNSKILL* rec = item ? FindLearnSkillRow(item->pData) : nullptr;
    if (!rec) return false;
    if (id == 30037) {
        char digits[8];
        // Padded to three places: 7 becomes two spaces and the digit.
        std::snprintf(digits, sizeof digits, "%3d", rec->aby4[0]);
        char16_t wide[8] = {};
        for (int i = 0; digits[i] && i < 7; ++i) wide[i] = static_cast<char16_t>(digits[i]);
        CGUIStatic::CopyCut(out, cap, wide);
        return true;
    }
    // 30036 the text at byte 13, 30038-30041 those at bytes 17-29.
    const int column = id == 30036 ? 0 : id - 30037;
    // Column 0 serves 30036, and 30038 to 30041 give 1 to 4.
    const char16_t* text = g_pLearnSkillTbl ? g_pLearnSkillTbl->Text(rec->aszText[column]) : nullptr;
    CGUIStatic::CopyCut(out, cap, text);
    return true;
}

void RegisterLearnSkillRowValue() { CGUIStatic::s_pfnSelectedRowValue = SelectedLearnSkillValue; }
