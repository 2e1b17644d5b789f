#include "scenes/CMyChapter.h"

#include "core/SceneState.h"

CMyChapter* g_apScene[kSceneCount] = {};
std::atomic<int> g_nScene{0};
std::atomic<int> g_nScenePhase{0};

void SwitchScene(int scene, int phase) {
    g_nScene.store(scene, std::memory_order_release);
    g_nScenePhase.store(phase, std::memory_order_release);
}

void SetScenePhase(int phase) { g_nScenePhase.store(phase, std::memory_order_release); }

void FadeScreenIn(int step) {
    g_nScreenAlpha -= step;
    if (g_nScreenAlpha <= 0) {
        g_nScreenAlpha = 0;
        SetScenePhase(kPhaseRun);
    }
}

bool FadeScreenOut(int step) {
    if (g_nScreenAlpha < 255) {
        g_nScreenAlpha += step;
        return false;
    }
    g_nScreenAlpha = 255;
    return true;
}
