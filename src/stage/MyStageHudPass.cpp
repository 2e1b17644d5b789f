// The HUD panel pass: which feature panels and icons are drawn on the current map and in the
// current situation, in their fixed order; icon 12 of the row; the HUD text font.
#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldStates.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "ui/InterfaceHiding.h"
#include "ui/events/SpecialServer.h"

namespace {

// The font slot of the HUD's texts in direct server mode.
constexpr int kHudFontSlot = 1;

}  // namespace

bool MyStage::IsHudPanelShown() const {
    for (int id : {16053, 16060})
        if (const CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) return true;
    return false;
}

void MyStage::RestoreHudPanel(int mode) { ApplyInterfaceHiding(mode != 0); }

void MyStage::SelectHudFont() {
    if (g_bDirectServerMode && !m_byHiddenHud) SelectFontSlot(kHudFontSlot);
}

void MyStage::DrawHudPanels() {
    // Only the icon placements are drawn here: the notice groups, the icon-row layout, the event
    // window's and countdown panels, the third group and the war-state panel are named by the pass
    // and nowhere given a picture or a content, so nothing stands in for them.
    if (IsLeagueArenaMap() || IsLeagueWaitMap() || IsLeagueArenaMap2()) return;
    const int theme = g_nTheme, channel = g_MyCharSelect.GetChannelIndex();
    const bool freeRow = m_chIconPosition == -1;
    if (theme != 0) {
        if (m_bHudIcon12Feature) PlaceHudIcon12();
        if (m_bHudIcon9Feature && !m_bCashShopMap) PlaceHudIcon9();
    }
    const bool rowMap = theme != 0 && theme != 77 && freeRow;
    if (channel != 5 && rowMap && !m_byHiddenHud && !g_bNoIcon6Group) PlaceHudIcon6();
    const uint8_t* warBytes = g_MyInfoState.m_abyWarStateBytes;
    const bool war = warBytes[0] || warBytes[1] || warBytes[2];
    if (rowMap && war && !g_MyInfoState.m_bWarStateGroupClosed) PlaceHudIcon8();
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
