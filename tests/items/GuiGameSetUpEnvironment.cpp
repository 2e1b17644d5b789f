// The GUI harness of this folder's tests registers the interface's rules, as the shell's
// start-up does.
#include "support/GuiGameSetUp.h"

namespace {
::testing::Environment* const kGuiGameSetUp =
    ::testing::AddGlobalTestEnvironment(new fixture::GuiGameSetUpEnvironment);
}  // namespace
