#pragma once
// The game floor's hooks that the shell registers at start-up, registered the same way for the
// test executables whose code reaches them (a global test environment per folder).
#include <gtest/gtest.h>

#include "objects/ObjectsMediaHooks.h"
#include "stage/StageMediaHooks.h"
#include "ui/UiMediaHooks.h"
#include "ui/UiTableHooks.h"
#include "world/WorldMediaHooks.h"

namespace fixture {

inline void RegisterGameHooks() {
    RegisterUiMediaHooks();
    RegisterUiTableHooks();
    RegisterStageMediaHooks();
    RegisterWorldMediaHooks();
    RegisterObjectsMediaHooks();
}

class GameHooksEnvironment : public ::testing::Environment {
public:
    void SetUp() override { RegisterGameHooks(); }
};

}  // namespace fixture
