// The fee warps the NPC offers ask about, and the OK buttons of their boxes.
#include <cstdint>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "gui/CGUIControl.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/FieldSenders.h"
#include "ui/GuiHandlers2Pending.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialogPending.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/WarpAnswers.h"

int32_t& g_nScriptWarpArg = g_nNpcWarpValue;
uint8_t g_byAccountFlag = 0;

namespace {

bool FeeWaived() {
    return g_byAccountFlag == 2 || (g_nTheme == 10 && g_nStage == 38) || (g_nTheme == 98 && g_nStage == 1);
}

}  // namespace

bool SendFeeWarp(const FeeWarp& warp) {
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
    if (!PrepareWarp()) {
        RefuseBox(1010144);
        return false;
    }
    int32_t fee = 0;
    if (!FeeWaived()) {
        if (g_MyInfoState.m_i64Money < warp.fee) {
            RefuseBox(1100031);
            return false;
        }
        fee = warp.fee;
    }
    SendWarpTo(warp.theme, warp.stage, warp.x, warp.y, fee, g_nScriptWarpArg);
    g_nScriptWarpArg = 0;
    return true;
}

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
    bool sent = false;
    switch (controlId) {
    case 37042: sent = SendFeeWarpTheme1(); break;
    case 37043: sent = SendFeeWarpTheme10(); break;
    case 37044: sent = SendFeeWarpTheme16(); break;
    case 37045: sent = SendFeeWarpTheme12(); break;
    case 37063: sent = SendFeeWarpTheme20(); break;
    case 37064: sent = SendFeeWarpTheme15(); break;
    case 37073: sent = SendFeeWarpTheme25(); break;
    case 37074: sent = SendFeeWarpTheme26(); break;
    case 37075: sent = SendFeeWarpTheme27(); break;
    case 37047:
        WarpFromOffer(control, 13, 21, 70, 4125, g_nScriptWarpArg);
        g_nScriptWarpArg = 0;
        return;
    case 37049: WarpFromOffer(control, 14, 21, 110, 835, 1); return;
    case 37014:
        // A refusal's box has taken the question's place and stays.
        if (SendLowLevelWarp()) CloseControlDialog(control);
        return;
    case 37071:
        WarpFromOffer(control, 27, 21, 755, 560, g_nScriptWarpArg);
        g_nScriptWarpArg = 0;
        return;
    case 37072:
        // The map of the moment decides where this offer leads.
        if (g_nTheme == 42 && g_nStage == 1) {
            WarpFromOffer(control, 3, 1, 450, 800, 1);
        } else {
            WarpFromOffer(control, 27, 22, 300, 560, g_nScriptWarpArg);
            g_nScriptWarpArg = 0;
        }
        return;
    default: return;
    }
    // A refused warp leaves the question up, its refusal box aside.
    if (sent) CloseControlDialog(control);
}
