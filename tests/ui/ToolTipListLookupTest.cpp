// The tooltip's list lookup across the open dialogs: the one-pass search of each dialog gives
// the control that asking the dialog for each list type in turn gives, on a table of dialogs
// (the controls are plain ones of the list types: only their ids and types are read); and the
// answers kept between frames are the scan's after each change of the dialogs and controls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "ui/ToolTipItem.h"

namespace {

// The order is a priority within one dialog: where a dialog holds the same id on several list
// types, the type named earliest here wins, whatever order the controls were added in. With MCOL,
// SCOL and INVENLISTBOX added in that order under 70374, the answer is the INVENLISTBOX.
constexpr int kTipLookupTypes[] = {GUI_CONTROL_INVENLISTBOX, GUI_CONTROL_LISTBOX_PSHOP, GUI_CONTROL_LISTBOX_SCOL,
                              GUI_CONTROL_LISTBOX_MCOL};

// The lookup as the dialogs answer it one type at a time.
CGUIControl* TipLookupByTypes(int id) {
    // Shown dialogs come before background ones and the type loop is innermost, so dialog order
    // outranks type order: an MCOL list in shown dialog 2 beats an INVENLISTBOX in background
    // dialog 4.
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
    // Swaps the global manager's dialogs for five of the fixture's own, so a lookup meets nothing
    // but what the test placed. The index in m_dialogs is the number the cases use.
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
        // The lists are emptied here, before the fixture's members are destroyed, so the global
        // manager is not left pointing at dialogs that m_dialogs has freed.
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
    // Owns the test dialogs; the manager's lists get raw pointers. Growing the vector in a step
    // leaves those pointers valid, as only the unique_ptrs move.
    std::vector<std::unique_ptr<CGUIDialog>> m_dialogs;
    std::vector<CGUIDialog*> m_saved, m_savedBack;
};

TEST_P(ToolTipListLookup, FindsTheControlTheTypeByTypeLookupFinds) {
    SCOPED_TRACE(GetParam().what);
    for (const TipLookupPlaced& p : GetParam().controls) {
        auto* c = new CGUIControl(m_dialogs[p.dialog].get());
        c->m_nID = p.id;
        c->m_nType = p.type;
        // Stops the test if the add fails: with the control missing, both lookups could agree on
        // null and the case would pass without testing its placement.
        ASSERT_TRUE(m_dialogs[p.dialog]->AddControl(c));
    }
    // No case places id 1, so it asks for an id that has no control.
    for (int id : {70374, 70421, 70348, 1}) {
        SCOPED_TRACE(id);
        // Compares pointers, so of two lists with equal id and type both lookups must pick the
        // same object.
        EXPECT_EQ(TipFindAnyList(id), TipLookupByTypes(id));
    }
}

// One change of the dialogs between two frames' lookups.
struct TipLookupStep {
    const char* what;
    // Takes the owning vector by reference because a step may append a dialog to it.
    std::function<void(std::vector<std::unique_ptr<CGUIDialog>>&)> change;
};

CGUIControl* TipLookupAddList(CGUIDialog& d, int id, int type) {
    auto* c = new CGUIControl(&d);
    d.AddControl(c);
    c->m_nID = id;  // as the list helpers do: the id once the control is added
    c->m_nType = type;
    return c;
}

// Takes the pointer off the list and leaves the dialog alive in m_dialogs, so a later step can put
// it back. A dialog that is not listed is left alone.
void TipLookupRemoveDialog(CGrowableArray<CGUIDialog*>& list, CGUIDialog* d) {
    const int at = list.IndexOf(d);
    if (at >= 0) list.Remove(at);
}

// A suite of its own for TEST_F, with the same five dialogs. No parameter is set here, so GetParam
// must not be called.
class ToolTipKeptLists : public ToolTipListLookup {};

TEST_F(ToolTipKeptLists, KeptAnswersAreTheScanAfterEachChangeOfTheDialogs) {
    // The steps build on each other, so their order matters. For 70374 the answer goes from null
    // to the SCOL list in d[1], then to the MCOL list in d[0], which wins by dialog order, then to
    // the INVENLISTBOX in d[0].
    const std::vector<TipLookupStep> steps = {
        {"nothing changed", [](auto&) {}},
        {"a list added to a shown dialog", [](auto& d) { TipLookupAddList(*d[1], 70374, GUI_CONTROL_LISTBOX_SCOL); }},
        {"an earlier type in an earlier dialog",
         [](auto& d) { TipLookupAddList(*d[0], 70374, GUI_CONTROL_LISTBOX_MCOL); }},
        {"an earlier type in the same dialog", [](auto& d) { TipLookupAddList(*d[0], 70374, GUI_CONTROL_INVENLISTBOX); }},
        {"a background list", [](auto& d) { TipLookupAddList(*d[4], 70421, GUI_CONTROL_LISTBOX_PSHOP); }},
        {"the first dialog moved last, as a focus does",
         [](auto& d) {
             // The shown order becomes d[1], d[2], d[0], so 70374 goes back to the SCOL list in
             // d[1] although no control changed.
             TipLookupRemoveDialog(g_GUIManager.m_Dialogs, d[0].get());
             g_GUIManager.m_Dialogs.Add(d[0].get());
         }},
        {"a list removed by id", [](auto& d) { d[1]->RemoveControl(70374); }},
        {"a dialog taken off the shown list", [](auto& d) { TipLookupRemoveDialog(g_GUIManager.m_Dialogs, d[0].get()); }},
        {"a new dialog inserted first",
         [](auto& d) {
             // Becomes d[5]. Its list is added before the dialog is shown, and once inserted it
             // answers 70421 ahead of the background list in d[4].
             d.push_back(std::make_unique<CGUIDialog>(90010));
             TipLookupAddList(*d.back(), 70421, GUI_CONTROL_LISTBOX_MCOL);
             g_GUIManager.m_Dialogs.Insert(0, d.back().get());
         }},
        {"temporary controls removed",
         [](auto& d) {
             TipLookupAddList(*d[2], 70348, GUI_CONTROL_LISTBOX_SCOL);
             d[2]->RemoveTempControls();
         }},
        {"a dialog's controls all removed", [](auto& d) { d[4]->RemoveAllControls(); }},
        {"the dialog taken back with a list", [](auto& d) {
             // The list is added while d[0] is in neither of the manager's lists, so it can be
             // found only after the next line.
             TipLookupAddList(*d[0], 70348, GUI_CONTROL_LISTBOX_PSHOP);
             g_GUIManager.m_BackgroundDialogs.Add(d[0].get());
         }}};
    const int ids[] = {70374, 70421, 70348, 1};
    for (const TipLookupStep& step : steps) {
        SCOPED_TRACE(step.what);
        // Without these calls there would be no answers from before the change, and a stale one
        // could not show up below. Ids that find nothing are asked too.
        for (int id : ids) (void)TipFindAnyList(id);  // the frame before keeps its answers
        step.change(m_dialogs);
        // The second round repeats the questions with nothing changed, so answers kept during the
        // first round are checked as well.
        for (int round = 0; round < 2; ++round)
            for (int id : ids) {
                SCOPED_TRACE(id);
                EXPECT_EQ(TipFindAnyList(id), TipLookupByTypes(id));
                // Checking the scan against the same reference shows whether a mismatch lies in
                // the scan itself or just in the kept answers.
                EXPECT_EQ(TipScanAnyList(id), TipLookupByTypes(id));
            }
    }
}

// Tests are named by index, such as Case0 for "no lists", because gtest names cannot hold the
// spaces in the descriptions; SCOPED_TRACE prints those on a failure. Inserting a case renumbers
// the ones after it.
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
