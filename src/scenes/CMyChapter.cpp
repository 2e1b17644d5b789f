/*
 * Holds the scene table and steps the screen alpha that both fades share.
 */
#include "scenes/CMyChapter.h"

#include "core/SceneState.h"

CMyChapter* g_apScene[kSceneCount] = {};

void FadeScreenIn(int step) {
    g_nScreenAlpha -= step;
    if (g_nScreenAlpha <= 0) {
        g_nScreenAlpha = 0;
        SetScenePhase(kPhaseRun);
    }
}

bool FadeScreenOut(int step) {
    // From 250, a step of 10 gives 260 and false; the next call clamps to 255 and returns true.
    if (g_nScreenAlpha < 255) {
        g_nScreenAlpha += step;
        return false;
    }
    g_nScreenAlpha = 255;
    return true;
}
