/*
 * Publishes the scene index and phase as separate atomics, each stored with release order.
 */
#include "core/SceneIndex.h"

std::atomic<int> g_nScene{0};
std::atomic<int> g_nScenePhase{0};

void SwitchScene(int scene, int phase) {
    g_nScene.store(scene, std::memory_order_release);
    g_nScenePhase.store(phase, std::memory_order_release);
}

void SetScenePhase(int phase) { g_nScenePhase.store(phase, std::memory_order_release); }
