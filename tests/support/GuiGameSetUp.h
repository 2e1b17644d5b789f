#pragma once
// The interface's rules for the GUI harness of the test folders whose code needs them (the
// toolkit's own tests run without): the game windows the toolkit asks are put back at their
// start and the rules registered at each harness set-up, as the shell's start-up registers them.
#include <gtest/gtest.h>

#include "features/GuiFeaturesPending.h"
#include "support/GuiHarness.h"
#include "ui/GuiEventsPending.h"
#include "ui/GuiGameRules.h"

namespace fixture {

inline void ResetGuiGameWindows() {
    CDivination::s_bOpen = false;
    CSeanceAlbum::s_bOpen = false;
    ClearRecordedGuiEvents();
}

// Sets the harness's game part; the rules are registered at each harness set-up.
inline void InstallGuiGameSetUp() {
    g_GuiGameSetUp.reset = ResetGuiGameWindows;
    g_GuiGameSetUp.registerRules = RegisterGuiGameRules;
}

class GuiGameSetUpEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InstallGuiGameSetUp(); }
};

}  // namespace fixture
