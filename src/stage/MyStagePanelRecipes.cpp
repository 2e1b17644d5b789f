// The crafting dialog's recipe list from the known-recipes message, and the emptying of a
// grouped list entry (message 588 refills them, MyStageEventAppliers.cpp).
#include <cstring>

#include "core/CLog.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"

void GroupedListEntry::Reset() {
    std::memset(aszNames, 0, sizeof aszNames);
    std::memset(anHeader, 0, sizeof anHeader);
    vecA.clear();
    nValue = 0;
    vecB.clear();
    wFirst = wSecond = 0;
    std::memset(anValues, 0, sizeof anValues);
    vecSub.clear();
}

void MyStage::RefreshRecipeList(const uint8_t* packet, int received) {
    CGUIDialog* d = FindGameDialog(70755);
    CGUIListBox* list = d ? static_cast<CGUIListBox*>(d->GetControl(70759, GUI_CONTROL_LISTBOX)) : nullptr;
    if (list) list->ClearList2();
    for (int id = 70762; d && id <= 70770; ++id)
        if (CGUISlot* s = d->GetSlot(id)) s->SetSlot(-1, -1, -1);
    if (CGUIStatic* s = d ? d->GetStatic(70761) : nullptr) s->SetText(u"");
    if (!g_pRecycleTbl) {
        g_pRecycleTbl = new RecycleTbl();
        g_pRecycleTbl->Load();
    }
    // One character per recipe behind the header, in ascending id order; the walk stops where
    // the message ends.
    const int marks = packet && received > 12 ? received - 12 : 0;
    int i = 0;
    g_pRecycleTbl->Walk([&](TB_RECYCLE& record) {
        if (i >= marks) return true;
        if (packet[12 + i] == '1' && list) {
            list->AddList2Item(record, 0xFFFFFFFF);
            list->UpdateRects();
            list->m_ScrollBar.ScrollToEnd();
        }
        ++i;
        return false;
    });
}
