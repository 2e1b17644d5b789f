#pragma once
// The headless interface for tests of the built dialogs: the dungeon entry table the build reads
// is loaded from a folder of its own, the quit flag a missing table would raise starts clear and
// must stay so, and the dialogs go at the end.
#include <vector>

#include "support/GuiHarness.h"
#include "support/ScopedDungeonTable.h"

class CGUIDialog;

namespace fixture {

// The place of the dialog in the manager's dialog list, -1 when absent.
int DialogListIndex(const CGUIDialog* d);

class BuiltDialogsFixture : public GuiHarness {
protected:
    void SetUp() override;
    void TearDown() override;
    // Fills the GUI sprite slot registered with the file.
    void Sprite(const char16_t* file, const std::vector<SolidFrame>& frames);

    ScopedDungeonTable m_dungeonTable;
};

}  // namespace fixture
