#pragma once
// The quest helper's two forms, 16053 (open) and 16060 (folded), hidden in the GUI manager's
// list while a test runs, so that the HUD panel's showing and hiding find them.
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"

namespace fixture {

class ScopedQuestHelper {
public:
    ScopedQuestHelper() {
        for (CGUIDialog* d : {&open, &folded}) {
            d->SetSize(180, 60);
            d->SetVisible(false);
        }
    }
    ~ScopedQuestHelper() { Remove(); }
    ScopedQuestHelper(const ScopedQuestHelper&) = delete;
    ScopedQuestHelper& operator=(const ScopedQuestHelper&) = delete;
    // Into the list (again, after a test emptied it).
    void Add() {
        Remove();
        for (CGUIDialog* d : {&open, &folded}) g_GUIManager.m_Dialogs.Add(d);
    }
    void Remove() {
        for (CGUIDialog* d : {&open, &folded})
            if (const int i = g_GUIManager.m_Dialogs.IndexOf(d); i >= 0) g_GUIManager.m_Dialogs.Remove(i);
    }
    // The open form shown or both hidden.
    void Show(bool on) {
        open.SetVisible(on);
        folded.SetVisible(false);
    }
    bool Shown() const { return open.IsVisible() || folded.IsVisible(); }

    CGUIDialog open{16053}, folded{16060};
};

}  // namespace fixture
