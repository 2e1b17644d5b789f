// TODO(stage): least members the player records call before their own issues build them.
#include "stage/ListControlStagePending.h"
#include "stage/MyStage.h"

void MyStage::CancelToggleSkills(int kind) {
    ++g_ListControlStage.nToggleCancels;
    g_ListControlStage.nLastToggleCancel = kind;
}
