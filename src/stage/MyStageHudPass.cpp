// The HUD panel pass: which feature panels and icons are drawn on the current map and in the
// current situation, in their fixed order; icon 12 of the row; the HUD text font.
#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldStates.h"
#include "protocol/RequestResults.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/StageWidgetsPending.h"
#include "ui/events/SpecialServer.h"

namespace {

// The font slot of the HUD's texts in direct server mode.
constexpr int kHudFontSlot = 1;

// Maps where no notice group is shown: the event and wedding themes, the dungeons.
bool IsNoticeFreeTheme(int theme) {
    return theme == 66 || (theme >= 100 && theme <= 102) || (theme >= 1000 && theme <= 1999);
}

}  // namespace

void MyStage::SelectHudFont() {
    if (g_bDirectServerMode && !m_byHiddenHud) SelectFontSlot(kHudFontSlot);
}

void MyStage::DrawHudPanels() {
    if (IsLeagueArenaMap() || IsLeagueWaitMap() || IsLeagueArenaMap2()) return;
    const int theme = g_nTheme, channel = g_MyCharSelect.GetChannelIndex();
    const bool freeRow = m_chIconPosition == -1;
    if (freeRow) DrawStageWidgetPending(StageWidget::HudIconRowLayout);

    // The conditions both notice groups share: level, message 668's switch, map and war.
    const bool warClear = g_MyInfoState.m_nGuildWarState != 2 ||
                          (m_pMyPlayer && g_MyInfoState.IsGuildWarEnemy(m_pMyPlayer->m_szName.c_str()));
    const bool noticeMap = !IsNoticeFreeTheme(theme) && !m_bCashShopMap && !g_pTutorial;
    const bool notices = g_MyInfoState.m_byLevel >= 60 && g_bServerMoveSwitch && noticeMap && warClear;
    const bool noticeChannel = channel == 5 || (g_bDirectServerMode && channel == 8);
    if (notices && !m_bNoticeGroup1Closed && noticeChannel && g_nServerMoveState == 0)
        DrawStageWidgetPending(StageWidget::HudNoticeGroup1);
    DrawStageWidgetPending(StageWidget::HudEventWindowPanels);
    if (notices && !m_bNoticeGroup2Closed && g_nServerMoveState == 1)
        DrawStageWidgetPending(StageWidget::HudNoticeGroup2);

    if (theme != 0) {
        if (m_bHudIcon12Feature) {
            DrawStageWidgetPending(StageWidget::HudIcon12GroupFirst);
            PlaceHudIcon12();
            DrawStageWidgetPending(StageWidget::HudIcon12GroupLast);
        }
        if (m_bHudIcon9Feature && !m_bCashShopMap) {
            DrawStageWidgetPending(StageWidget::HudIcon9GroupFirst);
            PlaceHudIcon9();
            DrawStageWidgetPending(StageWidget::HudIcon9GroupLast);
        }
        if (m_bHudIconGroup3Feature && !m_bCashShopMap) DrawStageWidgetPending(StageWidget::HudIconGroup3);
    }
    const bool rowMap = theme != 0 && theme != 77 && freeRow;
    if (channel != 5 && rowMap && !m_byHiddenHud && !g_bNoIcon6Group) {
        DrawStageWidgetPending(StageWidget::HudIcon6GroupFirst);
        PlaceHudIcon6();
        DrawStageWidgetPending(StageWidget::HudIcon6GroupRest);
    }
    DrawStageWidgetPending(StageWidget::HudEventCountdownPanel);
    const uint8_t* warBytes = g_MyInfoState.m_abyWarStateBytes;
    const bool war = warBytes[0] || warBytes[1] || warBytes[2];
    if (rowMap && war && !g_MyInfoState.m_bWarStateGroupClosed) {
        PlaceHudIcon8();
        DrawStageWidgetPending(StageWidget::HudWarStatePanel);
    }
}

void MyStage::PlaceHudIcon12() {
    SetHudPopupAnchor(12);
    HudRowIcon& icon = m_aHudIcon[12];
    PlaceHudRowIcon(icon, CountIconSlots(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0), icon.pSprite);
    if (!icon.pSprite || m_bCashShopMap) return;
    if (jObject* o = m_pHudIcon12Object) {
        // Screen space: the object's place is the icon's point.
        o->SetPos(icon.x, icon.y);
        o->Draw(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, 0xFFFFFFFF);
        o->NextFrame();
    }
    m_nHudAnchorX = icon.x, m_nHudAnchorY = icon.y;
}
