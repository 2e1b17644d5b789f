#pragma once
// The working folder the whole dialog build reads from: the dungeon entry table in the chart
// folder (no rows unless a test gives them, so the window gets only its item slots), and the
// table object released again when the test ends. Without the file the table reader would ask
// the client to quit.
#include <vector>

#include "support/GuiHarness.h"
#include "support/InterfaceTables.h"
#include "support/ScopedCwd.h"

class CGUIDialog;

namespace fixture {

class DialogBuildCwd {
public:
    DialogBuildCwd();
    ~DialogBuildCwd();
    DialogBuildCwd(const DialogBuildCwd&) = delete;
    DialogBuildCwd& operator=(const DialogBuildCwd&) = delete;
    // Writes the table with these rows; the next build reads it afresh.
    void DungeonRows(const std::vector<IndunUiRow>& rows);

private:
    ScopedCwd m_cwd{"dialogs"};
};

// The place of the dialog in the manager's dialog list, -1 when absent.
int DialogListIndex(const CGUIDialog* d);

// The headless interface with that folder, for tests of the built dialogs: a missing table would
// ask the client to quit, so the flag starts clear and must stay so; the dialogs go at the end.
class BuiltDialogsFixture : public GuiHarness {
protected:
    void SetUp() override;
    void TearDown() override;
    // Fills the GUI sprite slot registered with the file.
    void Sprite(const char16_t* file, const std::vector<SolidFrame>& frames);
    DialogBuildCwd m_charts;
};

}  // namespace fixture
