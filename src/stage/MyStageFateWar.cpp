// The stage's per-step calls of the faction war: its delayed join-window opening and banner
// timer, and its own update (briefing, pop-up, clock, marker, traffic record).
#include "features/fatewar/CFateWar.h"
#include "stage/MyStage.h"

void MyStage::UpdateFateWarNotice() {
    NoteStep("UpdateFateWarNotice");
    g_FateWar.UpdateDelayedOpen();
    g_FateWar.UpdateBanner();
}

void MyStage::UpdateFateWarTraffic() {
    NoteStep("UpdateFateWarTraffic");
    g_FateWar.Update();
}
