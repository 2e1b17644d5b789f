/*
 * Draws a dressed character figure at a static's origin and then, independently of it, the local
 * player's guild mark on the guild window. The global inspect flag decides between the other
 * character's figure and the local player's, which itself has two forms. Nothing is drawn until
 * the local player exists.
 */
#include "ui/StaticRenderFigure.h"

#include "core/ScreenSize.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/jDib16.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderStatus.h"

jObject_Player* g_pPreviewOther = nullptr;

namespace {

constexpr uint32_t kFigureWhite = 0xFFFFFFFFu;

void PlaceAndDraw(jObject_Player& figure, const StaticOrigin& o, int layer) {
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    figure.SetPos(o.x + 20, o.y + 85);
    figure.DrawCharacter(view, kFigureWhite, 1.0f, layer);
}

}  // namespace

void DrawInvenFigureStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!GetStaticOrigin(s, o) || !g_pMyPlayer) return;
    if (g_bViewOtherInfo) {
        if (g_pPreviewOther) PlaceAndDraw(*g_pPreviewOther, o, 0);
    } else if (g_pPreviewPlayer) {
        // The second form shows its own figure, except in the inventory window itself.
        if (!g_pPreviewPlayer->m_bVlm || s.m_pDialog->m_nID == 11000) PlaceAndDraw(*g_pPreviewPlayer, o, 0);
        else if (g_pPreviewPlayer2) PlaceAndDraw(*g_pPreviewPlayer2, o, 1);
    }
    CGUIDialog* guild = FindGameDialog(14714);
    // The mark needs a visible guild window that does not contain static 14485, and the window's
    // user value must be 1 or 5.
    if (!guild || !guild->IsVisible() || guild->GetStatic(14485)) return;
    if ((guild->m_nUserValue == 1 || guild->m_nUserValue == 5) && g_pMyPlayer->m_pGuildMark)
        g_pMyPlayer->m_pGuildMark->DrawEx(guild->m_x + 288, guild->m_y + 278, 1, 1.0f, 0.0f, kFigureWhite, 0.0f, 0.0f);
}
