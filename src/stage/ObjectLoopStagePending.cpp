// Stand-ins of the world object loop's callees: the cursor picture (TODO(media)), the lottery
// test (TODO(features)), the map-object and NPC behaviour (TODO(protocol)). Each
// does the least: the behaviours only note their call in the step trace.
#include "stage/ObjectLoopStagePending.h"

#include "features/GuiFeaturesPending.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Object.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

int g_nCursorShape = 0;
void SetCursorShape(int shape) { g_nCursorShape = shape; }
bool IsLotteryEventMap() { return false; }

void MyStage::UpdateMapObject(jObject_Object*, int layer) {
    static const char* const kLayerSteps[] = {"UpdateMapObject 0", "UpdateMapObject 1", "UpdateMapObject 2",
                                              "UpdateMapObject 3", "UpdateMapObject 4", "UpdateMapObject 5",
                                              "UpdateMapObject 6", "UpdateMapObject 7", "UpdateMapObject 8"};
    if (layer >= 0 && layer <= 8) NoteStep(kLayerSteps[layer]);
}

void MyStage::UpdateNpcBehaviour(jObject_NPC*) { NoteStep("UpdateNpcBehaviour"); }
