/*
 * Keeps the chosen row and puts a question before each save, delete or warp; nothing is carried
 * out here.
 */
#include "ui/events/features/WarpPointButtons.h"

#include "game/ReturnAllowedMap.h"
#include "ui/GameChecks.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/SharedHandlerOps.h"

int16_t g_nWarpPointRow = -1;

namespace {

constexpr int kFirstRow = 50305, kLastRow = 50307;

void AskToSave() {
    // A full list is refused before the question is asked.
    if (g_SavedWarpPoints.nCount >= SavedWarpPoints::kPlaces) return RefuseBox(1010068);
    AskBox(1010158, 37626);
}

void AskToDelete() {
    // With no saved place the button does nothing, not even a refusal.
    if (g_SavedWarpPoints.nCount > 0) AskBox(1010092, 37629);
}

void AskToGo() {
    if (!CanUseWarpPointOnMap()) return RefuseBox(1100091);
    if (IsPlayerFreeToAct() && g_bServicePanelBusy != 1) return AskBox(1010163, 37632);
    RefuseBox(1010062);
}

}  // namespace

void OnWarpPointButtonEvent(int, int controlId, CGUIControl*&) {
    if (controlId >= kFirstRow && controlId <= kLastRow) {
        // Rows count from 0: 50306 - 50305 gives row 1.
        g_nWarpPointRow = static_cast<int16_t>(controlId - kFirstRow);
        return;
    }
    switch (controlId) {
    case 50302: return AskToSave();
    case 50303: return AskToDelete();
    case 50304: return AskToGo();
    default: return;
    }
}
