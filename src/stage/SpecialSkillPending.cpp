// TODO(stage): the stage's special skills replace this: 9001 puts two mirrored kind-400
// effects at the place the server gives, 9004 a set of twenty kind-401 effects on the screen
// that start one update after another (the rest act on nothing yet).
#include "core/ScreenSize.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"

void MyStage::UseSpecialSkill(jObject* user, int skill, int, int x, int y) {
    const int owner = user ? user->m_nServerId : -1;
    if (skill == 9001) {
        for (int8_t d : {int8_t(-1), int8_t(1)})
            if (jObject_Effect* e = SpawnKindEffect(owner, 400, x, y, d, 1)) e->Timer() = 150;
        return;
    }
    if (skill != 9004) return;
    // Drawn in screen coordinates, all at the screen's centre.
    const int cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
    for (int j = 0; j < 20; ++j) {
        jObject_Effect* e = SpawnKindEffect(owner, 401, cx, cy, 1, 1);
        if (!e) return;
        e->m_nCoordMode = 2;
        e->m_nState = j;  // the copy index
        e->m_nLife = j;
        e->Timer() = 120;
    }
    // The last copy's fade ends the show; without it nothing would.
    g_bEffectShowActive = true;
}
