#pragma once
// The current scene index and its phase: the scene driver runs them, the scenes, the
// connections and the connect thread hand scenes over, lower code reads them.
#include <atomic>

// Scene indices: 2 and 3 are one object (its server and channel stage, its character stage).
enum SceneIndex : int {
    kSceneIntro = 0,
    kSceneLogin = 1,
    kSceneServerSelect = 2,
    kSceneCharSelect = 3,
    kSceneResource = 4,
    kSceneStage = 5,
};

// What the driver does with the current scene at each update step.
enum ScenePhase : int {
    kPhaseChange = 0,     // enter g_nScene at the next step
    kPhaseWaitData = 1,   // entered, waiting for its first data
    kPhaseWaitReply = 2,  // waiting for the reply to a request of the scene
    kPhaseFadeIn = 3,
    kPhaseRun = 4,        // the only phase that takes input
    kPhaseReturn = 5,
    kPhaseFadeOut = 6,
    kPhaseQuit = 7,
    // The in-game scene once the field server closed the connection and the program stays:
    // the driver leaves it alone and the connect thread takes the player back to character
    // select.
    kPhaseFieldLost = 8,
};

// Written by the connect thread and the connections as well as by the main thread.
extern std::atomic<int> g_nScene;
extern std::atomic<int> g_nScenePhase;

// Hands over to a scene: the index is stored before the phase, so a reader that sees the new
// phase (the main thread reads the phase first) also sees the new index.
void SwitchScene(int scene, int phase);
void SetScenePhase(int phase);
