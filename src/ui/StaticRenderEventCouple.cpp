// The couple banner of the couple information window (dialog 71300): the two portraits in their
// frames, the couple's item between them, the panel's effect layers and the two names.
#include <cstdint>

#include "core/ScreenSize.h"
#include "features/CCoupleUI.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderEvent.h"
#include "ui/StaticRenderEventState.h"

namespace event_couple {

// The item that shows frame 3 of the panel's own effect sprite instead of its icon.
constexpr int32_t kSpecialCoupleItem = 8849015;

void Centre(jSprite* sprite, int frame, int x, int y) {
    if (sprite && frame >= 0 && frame < sprite->GetFrameCount())
        sprite->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, kWhiteText, 0.0f, 0.0f);
}

// Moves the figure itself before drawing it, and the figure keeps that position afterwards.
void Portrait(jObject_Player& p, int x, int y, int mode) {
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    p.SetPos(x, y);
    p.DrawCharacter(view, kWhiteText, 1.0f, mode);
}

}  // namespace event_couple

// Draws in a fixed order: the shadows, the effect layers, the two figures, the item, the frames
// over the figures and last the names. Moving a step changes what is drawn over what.
void DrawCoupleBannerStatic(CGUIStatic& s) {
    using namespace event_couple;
    StaticOrigin o;
    if (!GetStaticOrigin(s, o) || !s.m_pDialog->IsVisible()) return;
    CCoupleUI& panel = g_CoupleUI;
    jSprite* shadow = panel.m_apSprite[CCoupleUI::Shadow];
    jSprite* change = panel.m_apSprite[CCoupleUI::ChangeStatic];
    panel.PlaceInfoPreview(0);
    panel.PlaceInfoPreview(1);
    Centre(shadow, 0, o.x + 20, o.y + 85);
    Centre(shadow, 0, o.x + 193, o.y + 85);
    if (panel.m_nCoupleStatus == 3) {
        Centre(change, 0, o.x - 56, o.y - 33);
        Centre(change, 1, o.x + 191, o.y + 192);
        Centre(change, 2, o.x + 108, o.y + 254);
    }
    jObject_Player* right = panel.m_pInfoPreview;
    // Both preview figures are needed from here on; without either one the item, the second shadow
    // layer and the names are left out too.
    if (!g_pPreviewPlayer || !right) return;
    // The flag on the first preview figure chooses the left portrait. When it is set, the second
    // figure stands in with draw mode 1; if that one is missing, only the left portrait is
    // skipped.
    if (!g_pPreviewPlayer->m_bVlm) Portrait(*g_pPreviewPlayer, o.x + 20, o.y + 85, 0);
    else if (g_pPreviewPlayer2) Portrait(*g_pPreviewPlayer2, o.x + 20, o.y + 85, 1);
    right->SetDirection(-1);
    Portrait(*right, o.x + 193, o.y + 85, 0);
    const int32_t item = g_GuildEventValues.nCoupleItem71300;
    // The icon must be found even for the special item, although that one then draws frame 3 of
    // the effect sprite instead.
    if (jSprite* icon = item > 0 ? GetItemIconSprite(item) : nullptr) {
        if (item == kSpecialCoupleItem) Centre(change, 3, o.x + 106, o.y + 102);
        else Centre(icon, 1, o.x + 106, o.y + 102);
    }
    panel.PlaceInfoPreview(2);
    Centre(shadow, 1, o.x + 24, o.y + 106);
    Centre(shadow, 1, o.x + 189, o.y + 106);
    if (!g_pFontManager) return;
    SelectFontSlot(0);
    if (!g_pMyPlayer) return;
    // The left name is the local player's; the right one, drawn next, is the static's own text.
    g_pFontManager->DrawText(o.x + 23, o.y + 101, g_pMyPlayer->m_szName.c_str(), kStyleCentred, 1.0f, kWhiteText, 255,
                             0xFF000000u);
    g_pFontManager->DrawText(o.x + 192, o.y + 101, s.m_szText, kStyleCentred, 1.0f, kWhiteText, 255, 0xFF000000u);
}
