// The answer of the rest-map question (kind 37523): the refusals, then the trip with the way
// back kept. Enter on the question takes the same trip after its own checks.
#include <cmath>

#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "stage/MyStageLeave.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/ReturnWarp.h"
#include "ui/events/WarpAnswers.h"

ReturnPoint g_ReturnPoint;
int g_nWindowSizeMode = 0;

void KeepReturnPoint(const jObject_MyPlayer& player) {
    g_ReturnPoint = {g_nTheme, g_nStage, std::round(player.GetX()), std::round(player.GetY()), GetScreenWidth(),
                     GetScreenHeight(), g_nWindowSizeMode};
}

void WarpToRestMap(MyStage& stage, const jObject_MyPlayer& player) {
    stage.CancelToggleSkills(false);
    if (!g_bWarpPending) {
        KeepReturnPoint(player);
        PKT_WARP_REQ r;
        r.Init();
        r.Set<int16_t>(12, 77);
        r.Set<int16_t>(14, 2);
        r.Set<int16_t>(16, 780);
        r.Set<int16_t>(18, 370);
        g_FieldServer.SendWarpReq(r.Data());
        g_bWarpPending = true;
        if (g_nWindowSizeMode != 0) {
            g_nWindowSizeMode = 0;
            if (g_pfnStageApplyResolution) g_pfnStageApplyResolution();
        }
    }
    if (stage.m_KeyPlayer.bMounted) g_MyInfoState.ToggleRidePet(true);
}

void OnRestMapAnswer(int, int, CGUIControl*& control) {
    // A player busy with one of its two activities is not sent away.
    if (!g_pMyPlayer || g_pMyPlayer->GetActivity(0) > 0 || g_pMyPlayer->GetActivity(1) > 0) return;
    if (g_pMyPlayer->m_chCondition) {
        NoticeLine(1100089, 255, 0, 0, 500);
        return;
    }
    CloseControlDialog(control);
    WarpToRestMap(g_MyStage, *g_pMyPlayer);
}
