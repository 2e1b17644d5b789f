// The world object loop of one update step.
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

// The effect pass: every live effect in slot order, its own update and then its step, whatever
// the update returned. An effect a step starts in a later slot has its turn in the same pass.
void MyStage::UpdateObjects() {
    if (!g_pProject) return;
    auto& pool = g_pProject->m_Effects;
    for (jObject_Effect* e = pool.NextInUse(pool.begin()); e != pool.end(); e = pool.NextInUse(e + 1)) {
        e->Update();
        ProcessEffect(e);
    }
}
