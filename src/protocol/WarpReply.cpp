// Message 134, the answer to the local player's warp request: a refusal shows its notice; an
// acceptance passes the target map's entry rules, stores the target, closes the old map's
// windows and state and fades the stage out so that the scene loads the target.
#include "protocol/WarpReply.h"

#include <cstring>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "features/CTraGrEvent.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "protocol/PersonalShopMessages.h"
#include "protocol/TradeMessages.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/QuickSlotEntry.h"
#include "ui/events/GuiEventDispatch.h"
#include "world/jProject.h"

int16_t g_sFacingLock = 0;

namespace warpreply {

void Line(int textId, int r, int g, int b, int life) { g_SystemMsg.AddMsg(GetStringText(textId), r, g, b, life); }
void Green(int textId) { Line(textId, 0, 255, 0, 1000); }

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Each: focus cleared, hidden, temporary controls removed; only when shown.
void CloseWindow(int dialogId, bool keepControls = false) {
    CGUIDialog* d = FindGameDialog(dialogId);
    if (!d || !d->IsVisible()) return;
    d->m_bFocus = false;
    d->SetVisible(false);
    if (!keepControls) d->RemoveTempControls();
}

void HideWindow(int dialogId) {
    if (CGUIDialog* d = FindGameDialog(dialogId); d && d->IsVisible()) d->SetVisible(false);
}

void ClearSide() { g_TeamMatch.m_nSide = 0; }

// The level-capped arena of stages 63-68: false (with its line) when the entry is refused.
bool ArenaAdmits(int stage) {
    if (g_MyInfoState.m_cArenaEntries < 1) {
        Green(1010021);
        return false;
    }
    if (g_pMyPlayer && g_pMyPlayer->m_cCombatState > 0 && g_nAccountGrade == 0) {
        Line(1100062, 255, 0, 0, 500);
        return false;
    }
    struct Cap {
        int stage, level, text;
    };
    static constexpr Cap kCaps[] = {{63, 39, 1100023}, {64, 59, 1100024}, {65, 89, 1100025},
                                    {66, 109, 1100021}, {67, 129, 1100022}};
    for (const Cap& c : kCaps)
        if (c.stage == stage && g_MyInfoState.m_byLevel > c.level) {
            Green(c.text);
            return false;
        }
    return true;
}

// The arena's two entry points: x 800 for an odd roll, else 1240; y 370.
void ArenaPoint(int16_t& x, int16_t& y) {
    x = (plat::Rand() & 1) ? 800 : 1240;
    y = 370;
}

bool ChangedFormTheme(int theme, int stage) {
    return (theme == 77 && stage == 1) ||
           (theme == 100 && (In(stage, 10, 29) || In(stage, 31, 33) || In(stage, 40, 42))) ||
           (theme == 101 && In(stage, 1, 2));
}

void SendFormRequest() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    me->m_cSpecialMode = 6;
    uint8_t r[16];
    InitRecord(608, r, sizeof r);
    r[12] = me->m_bSecondForm ? 4 : 0;
    g_FieldServer.Send(r, sizeof r);
}

void SendHeaderOnly(uint16_t id) {
    uint8_t r[12];
    if (InitRecord(id, r, sizeof r) || InitHeaderOnlyRecord(id, r, sizeof r)) g_FieldServer.Send(r, sizeof r);
}

// Step 8: the old map's windows and state.
void CloseOldMap() {
    if (FindGameDialog(15000) && FindGameDialog(15000)->IsVisible()) CloseOwnPShop();
    for (int id : {14462}) CloseWindow(id);
    if (CGUIDialog* npc = FindGameDialog(40000); npc && npc->IsVisible()) {
        CloseWindow(40000);
        if (CGUIControl* c = npc->FindControl(16014)) c->SetVisible(false);
    }
    CloseWindow(27000, true);
    CloseWindow(36000);
    // The event-list panel is closed here too; no such panel is built, so nothing is open.
    CloseWindow(24101);
    CloseWindow(71300);
    if (CGUIDialog* work = FindGameDialog(800000); work && work->IsVisible()) {
        for (CWindowMode* mode : g_WindowModeList) {
            for (int id : {800001, 800002, 800003})
                if (CGUISlot* s = work->GetSlot(id)) s->SetSlot(-1, -1, -1);
            if (mode) mode->m_bOpen = 0;
        }
        CloseWindow(800000);
    }

    g_MyInfoState.ResetSessionState();
    for (int id : {70891, 800018}) HideWindow(id);
    for (int id : {50301, 14906, 14981, 70635, 70366, 70378, 70415, 25000}) CloseWindow(id);

    for (int icon : {8871413, 8871411, 8871421, 8871431, 8871441, 8871451}) g_MyStage.RemoveBuffIcon(icon);
    for (int icon = 8871461; icon <= 8871468; ++icon) g_MyStage.RemoveBuffIcon(icon);

    if (g_MyInfoState.m_abyModeFlag[0] > 0 || g_MyInfoState.m_abyModeFlag[1] > 0) {
        SendHeaderOnly(150);
        g_MyInfoState.ClearItemLists();
        g_nTradePartner = -1;
    }
}

void CommonEnd(int targetTheme) {
    if (!g_pTraGrEvent || !IsTraGrMap() || targetTheme == 106) return;
    if (!g_MyStage.IsHudPanelShown()) g_MyStage.RestoreHudPanel(0);
    // The panel is then rebuilt from its layout; the rebuild itself is not described further.
    g_pTraGrEvent->m_nPanelLayout = 2;
    g_pTraGrEvent->SetVisible(false);
}

// Leaving the start map: the emptied entries of the active table take back the saved ones.
void RestoreStartQuickSlots() {
    for (int row = 0; row < kQuickSlotRows; ++row)
        for (int col = 0; col < kQuickSlotsPerRow; ++col)
            if (g_QuickSlots[row][col].nID == -1) g_QuickSlots[row][col] = g_QuickSlotsBackup[row][col];
}

// Step 7: the target is stored and the stage fades out.
void Leave(int theme, int stage, int16_t x, int16_t y) {
    if (g_pMyPlayer && g_pMyPlayer->m_bRiding) g_FieldServer.SendRideReq(0);
    g_nFieldTheme = theme;
    g_nFieldStage = stage;
    g_nFieldX = x;
    g_nFieldY = y;
    // The map this warp enters is the one the server's warp answer names: until it comes, the
    // target of an earlier change (the map being left, or theme 0) is no target of this one.
    g_nNextTheme = kNoNextTheme, g_nNextStage = -1;
    SetScenePhase(kPhaseFadeOut);
    g_nLoadFade = 1;
    g_nLoadFadeTick = 0;
    if (theme == 1 && stage == 90) {
        g_MyStage.ResetStartState();
        CGUIDialog* start = FindGameDialog(60000);
        if (CGUIControl* go = start ? start->FindControl(60003) : nullptr) OnGUIEvent(257, 60003, go);
    }
}

}  // namespace warpreply

using namespace warpreply;

void OnWarpReply(const PKT_SC_134& record) {
    const int32_t result = record.Get<int32_t>(12);
    const int theme = record.Get<int16_t>(16), stage = record.Get<int16_t>(18);
    int16_t x = record.Get<int16_t>(20), y = record.Get<int16_t>(22);
    if (result != 1) {
        ShowMessageBox(GetStringText(1010199), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        CommonEnd(theme);
        return;
    }
    // The event HUD's two flags that the pick-up result's event state (101) sets.
    g_MyStage.m_ItemEvents.bEventFlagA = g_MyStage.m_ItemEvents.bEventFlagB = 0;
    if (In(g_nTheme, 2000, 2099)) {
        g_InfinityDungeon.m_nReviveCountdown = CInfinityDungeonBase::kReviveSteps;
        g_InfinityDungeon.m_bWarpRequested = 0;
        g_InfinityDungeon.m_nWarpWait = 0;
    }
    if (theme == 77) {
        const jObject_MyPlayer* me = g_pMyPlayer;
        g_MyStage.m_abTheme77Entry[0] = me && me->m_nTheme77Counter > 0 ? 1 : 0;
        g_MyStage.m_abTheme77Entry[1] = ((me && me->m_nTheme77Entry > 0) || g_MyStage.m_byCountdownBannerMode == 2) ? 1 : 0;
    }

    // Entry rules that end the handling at once.
    const int mode = g_MyStage.m_nStageModeValue;
    const bool restricted = mode == 1 || mode == 2;
    if (g_MyInfoState.m_byLevel < 10 && theme == 44 && stage == 1) g_SystemMsg2.AddMsg(GetStringText(1100098), 50, 255, 50, 250);
    if (theme == 3 && In(stage, 70, 74) && restricted) return Green(1061052);
    if (((theme == 20 && In(stage, 70, 72)) || (theme == 21 && In(stage, 71, 72))) && restricted) return Green(1061048);

    bool skipSideRule = false;
    if (g_nTheme == 64 && g_nStage == 68 && theme == 12) {
        if (stage == 2) {
            // The stage's clean-up of this map is described only by its name; the side clear is
            // the part of it that is known.
            ClearSide();
            skipSideRule = true;
        }
    } else if (ChangedFormTheme(theme, stage)) {
        if (g_MyInfoState.m_bAltSkillSet) SendFormRequest();
    } else if (theme == 10 && In(stage, 63, 68)) {
        if (!ArenaAdmits(stage)) return;
        ArenaPoint(x, y);
    } else if (theme == 110 && In(stage, 63, 68)) {
        ArenaPoint(x, y);
        if (!ArenaAdmits(stage)) return;
        ClearSide();
        skipSideRule = true;
    } else if (theme == 27 && (stage == 21 || stage == 22)) {
        g_MyStage.m_nTheme27Entrance = stage - 20;
        skipSideRule = true;
    } else if (theme == 1981 && (stage == 1 || stage == 2)) {
        if (g_MyStage.IsHudPanelShown()) g_MyStage.RestoreHudPanel(1);
    } else if ((theme == 1981 && stage == 3) || (theme == 52 && stage == 60)) {
        if (!g_MyStage.IsHudPanelShown()) g_MyStage.RestoreHudPanel(0);
        ClearSide();
        skipSideRule = true;
    }
    if (!skipSideRule && !In(stage, 21, 23)) ClearSide();

    const bool fromStartMap = g_nTheme == 1 && g_nStage == 90;
    Leave(theme, stage, x, y);
    if (fromStartMap) RestoreStartQuickSlots();
    CloseOldMap();
    CommonEnd(theme);
}
