// The update step's album and gift-pocket work: the album's timers and effects, the roulette's
// step while one runs, and its release once it is done.
#include "features/CGiftPocket.h"
#include "features/CSeanceAlbum.h"
#include "stage/MyStage.h"

void MyStage::UpdateSeanceAlbum() {
    NoteStep("UpdateSeanceAlbum");
    g_SeanceAlbum.Update();
}

void MyStage::UpdateGiftPocket() {
    NoteStep("UpdateGiftPocket");
    if (g_pGiftPocket) g_pGiftPocket->Update();
}

void MyStage::ReleaseGiftPocket() {
    NoteStep("ReleaseGiftPocket");
    CloseGiftPocketIfDone();
}
