// The interface's preview figures of the local player and of the inspected character: made
// once, before the first stage, so that the character windows have a figure to dress and draw.
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderFigure.h"

jObject_Player* g_pPreviewPlayer = nullptr;
jObject_Player* g_pPreviewPlayer2 = nullptr;

void CreatePreviewDolls() {
    for (jObject_Player** doll : {&g_pPreviewPlayer, &g_pPreviewPlayer2, &g_pPreviewOther}) {
        // A second start-up reuses the dolls of the first.
        if (!*doll) *doll = new jObject_Player;
        (*doll)->Reset();
    }
}

void ReleasePreviewDolls() {
    for (jObject_Player** doll : {&g_pPreviewPlayer, &g_pPreviewPlayer2, &g_pPreviewOther}) {
        delete *doll;
        *doll = nullptr;
    }
}
