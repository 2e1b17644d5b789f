// The tooltip's list lookup across the open dialogs: the one-pass search of each dialog gives
// the control that asking the dialog for each list type in turn gives, on a table of dialogs
// (the controls are plain ones of the list types: only their ids and types are read).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "ui/ToolTipItem.h"

namespace {

constexpr int kTipLookupTypes[] = {GUI_CONTROL_INVENLISTBOX, GUI_CONTROL_LISTBOX_PSHOP, GUI_CONTROL_LISTBOX_SCOL,
                              GUI_CONTROL_LISTBOX_MCOL};

// The lookup as the dialogs answer it one type at a time.
CGUIControl* TipLookupByTypes(int id) {
    for (CGrowableArray<CGUIDialog*>* list : {&g_GUIManager.m_Dialogs, &g_GUIManager.m_BackgroundDialogs})
        for (int i = 0; i < list->GetSize(); ++i)
            for (int type : kTipLookupTypes)
                if (CGUIControl* c = list->GetAt(i)->GetControl(id, type)) return c;
    return nullptr;
}

struct TipLookupPlaced {
    int dialog;  // 0-2 shown dialogs, 3-4 background ones
    int id, type;
};

struct TipLookupCase {
    const char* what;
    std::vector<TipLookupPlaced> controls;
};

class ToolTipListLookup : public ::testing::TestWithParam<TipLookupCase> {
protected:
    void SetUp() override {
        m_saved = Copy(g_GUIManager.m_Dialogs);
        m_savedBack = Copy(g_GUIManager.m_BackgroundDialogs);
        g_GUIManager.m_Dialogs.RemoveAll();
        g_GUIManager.m_BackgroundDialogs.RemoveAll();
        for (int d = 0; d < 5; ++d) {
            m_dialogs.push_back(std::make_unique<CGUIDialog>(90000 + d));
            (d < 3 ? g_GUIManager.m_Dialogs : g_GUIManager.m_BackgroundDialogs).Add(m_dialogs.back().get());
        }
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_GUIManager.m_BackgroundDialogs.RemoveAll();
        for (CGUIDialog* d : m_saved) g_GUIManager.m_Dialogs.Add(d);
        for (CGUIDialog* d : m_savedBack) g_GUIManager.m_BackgroundDialogs.Add(d);
    }
    static std::vector<CGUIDialog*> Copy(CGrowableArray<CGUIDialog*>& a) {
        std::vector<CGUIDialog*> out;
        for (int i = 0; i < a.GetSize(); ++i) out.push_back(a.GetAt(i));
        return out;
    }
    std::vector<std::unique_ptr<CGUIDialog>> m_dialogs;
    std::vector<CGUIDialog*> m_saved, m_savedBack;
};

TEST_P(ToolTipListLookup, FindsTheControlTheTypeByTypeLookupFinds) {
    SCOPED_TRACE(GetParam().what);
    for (const TipLookupPlaced& p : GetParam().controls) {
        auto* c = new CGUIControl(m_dialogs[p.dialog].get());
        c->m_nID = p.id;
        c->m_nType = p.type;
        ASSERT_TRUE(m_dialogs[p.dialog]->AddControl(c));
    }
    for (int id : {70374, 70421, 70348, 1}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(TipFindAnyList(id), TipLookupByTypes(id));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ToolTipListLookup,
    ::testing::Values(
        TipLookupCase{"no lists", {}},
        TipLookupCase{"one list", {{1, 70374, GUI_CONTROL_LISTBOX_SCOL}}},
        TipLookupCase{"a later type first in the dialog",
                   {{0, 70374, GUI_CONTROL_LISTBOX_MCOL}, {0, 70374, GUI_CONTROL_LISTBOX_SCOL},
                    {0, 70374, GUI_CONTROL_INVENLISTBOX}}},
        TipLookupCase{"two of one type: the first",
                   {{2, 70421, GUI_CONTROL_LISTBOX_PSHOP}, {2, 70421, GUI_CONTROL_LISTBOX_PSHOP}}},
        TipLookupCase{"the id on a control that is no list", {{0, 70374, GUI_CONTROL_BUTTON}, {1, 70374, GUI_CONTROL_SLOT}}},
        TipLookupCase{"a shown dialog before a background one",
                   {{4, 70374, GUI_CONTROL_INVENLISTBOX}, {2, 70374, GUI_CONTROL_LISTBOX_MCOL}}},
        TipLookupCase{"only in the background", {{3, 70348, GUI_CONTROL_LISTBOX_PSHOP}, {4, 70348, GUI_CONTROL_INVENLISTBOX}}},
        TipLookupCase{"other ids between",
                   {{1, 70375, GUI_CONTROL_INVENLISTBOX}, {1, 70374, GUI_CONTROL_LISTBOX_MCOL}, {1, 70421, GUI_CONTROL_STATIC},
                    {1, 70421, GUI_CONTROL_LISTBOX_SCOL}, {0, 70348, GUI_CONTROL_LISTBOX_MCOL}}}),
    [](const ::testing::TestParamInfo<TipLookupCase>& i) { return "Case" + std::to_string(i.index); });

}  // namespace
