#pragma once
// The interface's rules for the GUI harness of the test folders whose code needs them (the
// toolkit's own tests run without): the game windows the toolkit asks are put back at their
// start and the rules registered at each harness set-up, as the shell's start-up registers them.
#include <gtest/gtest.h>

#include <vector>

#include "features/CSeanceAlbum.h"
#include "features/CDivination.h"
#include "gui/GuiEvents.h"
#include "support/GuiHarness.h"
#include "ui/GuiGameRules.h"
#include "ui/events/GuiEventDispatch.h"

namespace fixture {

// Every event a dialog of the game handed to its handler, in order: the recording handler
// keeps it and passes it on to the game's dispatcher.
struct GuiEventRecord {
    int event = 0;
    int controlId = 0;
};
inline std::vector<GuiEventRecord>& GuiEventStore() {
    static std::vector<GuiEventRecord> events;
    return events;
}
inline const std::vector<GuiEventRecord>& DispatchedGuiEvents() { return GuiEventStore(); }
inline void ForgetDispatchedGuiEvents() { GuiEventStore().clear(); }
inline void RecordGuiEvent(int event, int controlId, CGUIControl* control) {
    GuiEventStore().push_back({event, controlId});
    OnGUIEvent(event, controlId, control);
}
inline void RegisterRecordingGuiGameRules() {
    RegisterGuiGameRules();
    SetGameEventHandler(RecordGuiEvent);
}

inline void ResetGuiGameWindows() {
    g_Divination.m_bOpen = false;
    g_SeanceAlbum.m_Album.SetVisible(false);
    ForgetDispatchedGuiEvents();
}

// Sets the harness's game part; the rules are registered at each harness set-up.
inline void InstallGuiGameSetUp() {
    g_GuiGameSetUp.reset = ResetGuiGameWindows;
    g_GuiGameSetUp.registerRules = RegisterRecordingGuiGameRules;
}

class GuiGameSetUpEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InstallGuiGameSetUp(); }
};

}  // namespace fixture
