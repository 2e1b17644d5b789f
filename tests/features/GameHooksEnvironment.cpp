// The game's hooks are in place for every test of this folder, as the shell's start-up puts them.
#include "support/GameHooks.h"

namespace {
::testing::Environment* const kGameHooks = ::testing::AddGlobalTestEnvironment(new fixture::GameHooksEnvironment);
}  // namespace
