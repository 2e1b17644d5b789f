// The stage steps the gt event once per update step (its timers are milliseconds) and hands
// the mouse to it and to the league.
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "stage/MyStage.h"
#include "stage/MyStageMouse.h"

void MyStage::UpdateGtEvent() {
    NoteStep("UpdateGtEvent");
    g_GtEvent.Update();
}

namespace stagemouse {

bool PassMouseToMatchEvents(uint32_t msg) {
    bool given = false;
    if (g_PvpLeague.IsCreated()) {
        g_PvpLeague.HandleMouse(msg);
        given = true;
    }
    if (msg == 513 ? g_GtEvent.IsLoaded() : g_GtEvent.IsEnabled()) {
        g_GtEvent.HandleMouse(msg);
        given = true;
    }
    return given;
}

}  // namespace stagemouse
