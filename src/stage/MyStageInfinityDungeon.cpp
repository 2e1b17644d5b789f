// The stage steps the dungeon HUD while the dungeon runs.
#include "features/CInfinityDungeon.h"
#include "stage/MyStage.h"

void MyStage::UpdateInfinityDungeon() {
    NoteStep("UpdateInfinityDungeon");
    if (g_InfinityDungeon.GetState() > 0) g_InfinityDungeon.Update();
}
