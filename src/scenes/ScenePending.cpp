// TODO(scenes): replaced by CMyChapter::Render of the running scene.
#include "scenes/ScenePending.h"

CharSelectHandoff g_CharSelectHandoffPending;
namespace {
int g_renders = 0;
}
void RenderCurrentScenePending() { ++g_renders; }
int PendingSceneRenders() { return g_renders; }
