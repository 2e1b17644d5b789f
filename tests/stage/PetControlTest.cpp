// The own pet as the stage asks about it: ridden or steered only while it is in use and not down,
// and only the own pet of slot 0 counts.
#include <gtest/gtest.h>

#include <memory>

#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// Builds each pet state in a fresh project and asks the global g_MyStage whether the pet is ridden
// or steered; the stage reaches the pet through g_pProject. The fixture owns the project and
// g_pProject only points at it, so the two have to change together.
class PetControl : public ::testing::Test {
protected:
    void SetUp() override {
        project = std::make_unique<jProject>();
        g_pProject = project.get();
    }
    void TearDown() override { g_pProject = nullptr; }
    std::unique_ptr<jProject> project;
};

TEST_F(PetControl, TheOwnPetCountsWhileInUseAndNotDown) {
    struct Case {
        const char* what;
        int slot;
        bool active;
        int fade;
        bool carry, ride;
        bool riding, steered;
    } cases[] = {
        {"ridden", 0, true, 0, true, false, true, false},
        {"steered", 0, true, 0, false, true, false, true},
        {"ridden and steered while fading in", 0, true, 1, true, true, true, true},
        {"down", 0, true, 2, true, true, false, false},
        {"not in use", 0, false, 0, true, true, false, false},
        {"another slot", 3, true, 0, true, true, false, false},
    };
    MyStage& stage = g_MyStage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row must not see a pet that an earlier one set up: the slot 3 row expects false only
        // because slot 0 is untouched. The assignment frees the old project, so g_pProject has to
        // be set again at once.
        project = std::make_unique<jProject>();
        g_pProject = project.get();
        jObject_PET* pet = project->GetPet(c.slot);
        pet->m_bActive = c.active;
        pet->m_nFadeMode = c.fade;
        pet->m_bCarry.Set(c.carry);
        pet->m_bRide.Set(c.ride);
        EXPECT_EQ(stage.IsRidingPet(), c.riding);
        EXPECT_EQ(stage.IsPetControlActive(), c.steered);
    }
    g_pProject = nullptr;
    EXPECT_FALSE(stage.IsRidingPet());
    EXPECT_FALSE(stage.IsPetControlActive());
}

}  // namespace
