// TODO(ui): replaced by the dialog construction.
#include "ui/CommunityDialogsPending.h"

#include <memory>
#include <vector>

#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "ui/CGUIListControl.h"

bool g_abGuiBlockingPending[5] = {};
bool g_bLoadingBlockActivePending = false;

namespace {

std::vector<std::unique_ptr<CGUIDialog>> g_built;

enum KindCommunityDialogsPending { kList, kBox, kStatic, kCheck };
struct RangeCommunityDialogsPending {
    int first, last;
    KindCommunityDialogsPending kind;
    int columns;
};
struct DialogSpec {
    int id;
    std::vector<RangeCommunityDialogsPending> controls;
};

const std::vector<DialogSpec>& Specs() {
    static const std::vector<DialogSpec> specs = {
        {14714,
         {{14099, 14099, kList, 4}, {14100, 14100, kList, 2}, {14101, 14101, kList, 3}, {14102, 14102, kList, 2},
          {14410, 14410, kStatic, 0}, {14413, 14413, kStatic, 0}, {14471, 14471, kStatic, 0},
          {14910, 14910, kStatic, 0}, {14913, 14914, kStatic, 0}, {14930, 14938, kStatic, 0},
          {14950, 14950, kStatic, 0}, {14951, 14951, kList, 4}}},
        {28013, {{28014, 28014, kList, 2}}},
        {28015, {{28016, 28016, kList, 2}}},
        {71300,
         {{71306, 71306, kCheck, 0}, {71312, 71312, kList, 4}, {71349, 71349, kList, 3}, {71355, 71355, kList, 3},
          {71378, 71387, kCheck, 0}, {71389, 71398, kCheck, 0}, {71416, 71416, kList, 1}, {71423, 71423, kList, 1},
          {71449, 71449, kStatic, 0}, {71455, 71455, kList, 2}, {71459, 71459, kStatic, 0},
          {71463, 71463, kStatic, 0}, {71467, 71467, kStatic, 0}, {71475, 71475, kStatic, 0},
          {71483, 71483, kList, 4}, {71524, 71534, kStatic, 0}, {71551, 71559, kStatic, 0},
          {71560, 71560, kList, 4}, {71561, 71565, kCheck, 0}, {71566, 71566, kStatic, 0},
          {71567, 71567, kList, 1}, {71568, 71576, kStatic, 0}}},
        {71542, {{71503, 71503, kList, 3}, {71506, 71515, kCheck, 0}, {71545, 71545, kBox, 0}}},
        {14461, {{14463, 14463, kList, 2}}},
        {14464, {{14465, 14465, kStatic, 0}}},
        {14966, {{14967, 14967, kList, 2}}},
        {14969, {{14970, 14975, kStatic, 0}}},
        {14981, {{14982, 14982, kList, 2}}},
        {71151, {{71153, 71154, kStatic, 0}, {71161, 71161, kList, 3}}},
        {71585, {{71591, 71591, kList, 1}, {71592, 71592, kStatic, 0}, {71593, 71593, kList, 1}}},
        {37579, {}},
    };
    return specs;
}

CGUIControl* Make(CGUIDialog* d, KindCommunityDialogsPending kind, int columns) {
    switch (kind) {
    case kList: {
        auto* c = new CGUIListControl(d);
        c->m_nColumns = columns;
        return c;
    }
    case kBox: return new CGUIListBox(d);
    case kStatic: return new CGUIStatic(d);
    case kCheck: return new CGUICheckBox(d);
    }
    return nullptr;
}

}  // namespace

void BuildCommunityDialogsPending() {
    DestroyCommunityDialogsPending();
    for (const DialogSpec& spec : Specs()) {
        auto d = std::make_unique<CGUIDialog>(spec.id);
        for (const RangeCommunityDialogsPending& r : spec.controls)
            for (int id = r.first; id <= r.last; ++id) {
                CGUIControl* c = Make(d.get(), r.kind, r.columns);
                d->AddControl(c);
                c->m_nID = id;
                c->m_bVisible = true;
            }
        d->SetVisible(false);
        g_GUIManager.m_Dialogs.Add(d.get());
        g_built.push_back(std::move(d));
    }
}

void DestroyCommunityDialogsPending() {
    for (auto& d : g_built)
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == d.get()) g_GUIManager.m_Dialogs.Remove(i);
    g_built.clear();
}
