#pragma once
// TODO(scenes): stand-ins for the current scene's Render and the character-select scene's
// hand-off fields until the scenes land.
struct CharSelectHandoff {
    int step = 0;
    int mode = 0;
    bool first = false;
    bool second = false;
};
extern CharSelectHandoff g_CharSelectHandoffPending;
void RenderCurrentScenePending();
int PendingSceneRenders();
