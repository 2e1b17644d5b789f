// The interface's preview figures: the local player's two, made once before the first stage so
// that the character windows have a figure to dress and draw, the inspected player's, the
// messenger profile's (a friend's figure in the messenger's information window), and the shout
// speaker's, which each shout makes anew.
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/MyStageMouse.h"
#include "ui/StaticRenderFigure.h"
#include "ui/StaticRenderPlayerState.h"

jObject_Player* g_pPreviewPlayer = nullptr;
jObject_Player* g_pPreviewPlayer2 = nullptr;
jObject_Player* g_pShoutPreviewPlayer = nullptr;

void CreatePreviewDolls() {
    for (jObject_Player** doll : {&g_pPreviewPlayer, &g_pPreviewPlayer2, &g_pPreviewOther, &g_pCharPreviewC}) {
        // A second start-up reuses the dolls of the first.
        if (!*doll) *doll = new jObject_Player;
        (*doll)->Reset();
    }
}

void ReleasePreviewDolls() {
    // The information windows must not read a figure that is gone.
    if (g_pViewedPlayer == g_pCharPreviewC) g_pViewedPlayer = nullptr;
    for (jObject_Player** doll :
         {&g_pPreviewPlayer, &g_pPreviewPlayer2, &g_pPreviewOther, &g_pCharPreviewC, &g_pShoutPreviewPlayer}) {
        delete *doll;
        *doll = nullptr;
    }
}
