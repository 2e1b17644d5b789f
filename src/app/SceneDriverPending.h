#pragma once
// TODO(app): the scene driver owns these; the command line only picks the first scene.
extern int g_nScene;
extern int g_nScenePhase;
