// A radio column stands beside the visible rows of its list: the n-th radio marks the row n
// below the list's first visible row.
#include "ui/handlers/npc/ListRowRadios.h"

#include "core/CLog.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"

namespace {

struct RadioColumn {
    CGUIDialog* dialog;
    int first, last, list;
};

const RadioColumn kRadioColumns[] = {
    {&g_Dialog24100, 70404, 70407, 70401},  {&g_Dialog29297, 29302, 29303, 29298},
    {&g_Dialog24100, 49239, 49242, 49237},  {&g_Dialog24100, 49226, 49229, 49224},
    {&g_Dialog24100, 24116, 24119, 24122},  {&g_Dialog24100, 24146, 24149, 24145},
    {&g_Dialog24100b, 70311, 70314, 70307}, {&g_Dialog24100, 24165, 24168, 24164},
    {&g_Dialog24100, 24172, 24175, 24171},  {&g_Dialog24100c, 70355, 70358, 70351},
    {&g_Dialog24100, 24179, 24182, 24178},
};

void MarkRadioRow(const RadioColumn& c, int radioId) {
    CGUIDialog& d = *c.dialog;
    CGUIRadioButton* clicked = d.GetRadioButton(radioId);
    if (!clicked || !clicked->GetVisible()) return;
    const bool mark = clicked->GetChecked();
    for (int id = c.first; id <= c.last; ++id)
        if (id != radioId)
            if (CGUIRadioButton* r = d.GetRadioButton(id)) r->SetCheckedInternal(false, false, false);
    auto* list = dynamic_cast<CGUIListControl*>(d.GetControl(c.list, GUI_CONTROL_LISTCONTROL));
    if (!list) return;
    for (int i = 0; i < list->GetSize(); ++i)
        if (ListCtrlItem* item = list->GetItem(i)) item->bSelected = false;
    const int row = list->GetScrollBar()->GetTrackPos() + (radioId - c.first);
    // Four radios stand beside however many rows the list holds: one past the last marks none.
    if (ListCtrlItem* item = row < list->GetSize() ? list->GetItem(row) : nullptr) item->bSelected = mark;
}

}  // namespace

bool SelectListRowByRadio(int radioId) {
    for (const RadioColumn& c : kRadioColumns)
        if (radioId >= c.first && radioId <= c.last) {
            MarkRadioRow(c, radioId);
            return true;
        }
    return false;
}
