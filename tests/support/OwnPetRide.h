#pragma once
// The local player's own pet (slot 0 of the project's first pet table) put in use and ridden,
// or taken out of use, for the tests of what riding changes.
#include <gtest/gtest.h>

#include "objects/WorldObjects.h"
#include "world/jProject.h"

namespace fixture {

inline void RideOwnPet(bool ridden) {
    ASSERT_NE(g_pProject, nullptr);
    jObject_PET* pet = g_pProject->GetPet(0);
    pet->m_bActive = ridden;
    pet->m_nFadeMode = 0;
    pet->m_bCarry.Set(ridden);
}

}  // namespace fixture
