// The fee warps the NPC offers ask about, and the OK buttons of their boxes.
#include <cstdint>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "gui/CGUIControl.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/FieldSenders.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/WarpAnswers.h"
#include "ui/handlers/travel/NpcTrips.h"

uint8_t g_byAccountFlag = 0;

void SendWarpTo(int theme, int stage, int x, int y, int32_t fee, int32_t argument) {
    g_WarpTheme = theme, g_WarpStage = stage, g_WarpX = x, g_WarpY = y;
    PKT_WARP_REQ r;
    r.Init();
    r.Set<int16_t>(12, static_cast<int16_t>(theme));
    r.Set<int16_t>(14, static_cast<int16_t>(stage));
    r.Set<int16_t>(16, static_cast<int16_t>(x));
    r.Set<int16_t>(18, static_cast<int16_t>(y));
    r.Set<int32_t>(20, fee);
    r.Set<int32_t>(24, argument);
    g_FieldServer.SendWarpReq(r.Data());
}

// Warps of the NPC offers without a fee: the NPC dialog hidden, the box closed, the request sent.
void WarpFromOffer(CGUIControl*& control, int theme, int stage, int x, int y, int32_t argument) {
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
    CloseControlDialog(control);
    SendWarpTo(theme, stage, x, y, 0, argument);
}

void OnFeeWarpAnswer(int, int controlId, CGUIControl*& control) {
    if (IsPaidTripYes(controlId)) {
        // A refused trip leaves the question up, its refusal box aside.
        if (SendPaidTrip(controlId)) CloseControlDialog(control);
        return;
    }
    switch (controlId) {
    case 37047:
        WarpFromOffer(control, 13, 21, 70, 4125, g_NpcWarpSource);
        g_NpcWarpSource = 0;
        return;
    case 37049: WarpFromOffer(control, 14, 21, 110, 835, 1); return;
    case 37014:
        // A refusal's box has taken the question's place and stays.
        if (SendBeginnerTrip()) CloseControlDialog(control);
        return;
    case 37071:
        WarpFromOffer(control, 27, 21, 755, 560, g_NpcWarpSource);
        g_NpcWarpSource = 0;
        return;
    case 37072:
        // The map of the moment decides where this offer leads.
        if (g_nTheme == 42 && g_nStage == 1) {
            WarpFromOffer(control, 3, 1, 450, 800, 1);
        } else {
            WarpFromOffer(control, 27, 22, 300, 560, g_NpcWarpSource);
            g_NpcWarpSource = 0;
        }
        return;
    default: return;
    }
}
