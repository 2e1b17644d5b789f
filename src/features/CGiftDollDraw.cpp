// The gift doll's drawing: the doll, the speech box and the icon, the countdown box over the
// icon and the HUD gift button, and the hint balloon.
#include <string>

#include "features/CGiftDoll.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_PET.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "tables/StringTbl.h"

namespace {

std::u16string GiftText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

}  // namespace

void CGiftDoll::Draw() {
    if (m_nState == -1 || m_nGiftCount <= 0) return;
    // The doll walks on the map: drawn through the view like the player it comes to.
    if (m_pDoll && m_pDoll->m_bShow) m_pDoll->Draw(MapView(), 0xFFFFFFFFu);
    // While the stage's 400-step display flag is up (the way out of the field for a channel or
    // server move), the gift over the player's head and its speech box give way; the doll
    // itself still walks.
    if (!m_Icon.m_bShow || g_bDisplayFlag400 != 0) return;
    if (m_bSpeechShown && m_nState == 5 && m_nSpeechCounter != 200 && g_pFontManager) {
        SelectFontSlot(6);
        g_pFontManager->MoveBoxPenY(-4);
        g_pFontManager->AddBoxText(GiftText(1016091).c_str(), 0, 1.0f, 0xFFFFFFFFu, false);
        g_pFontManager->DrawTextBox(static_cast<int>(m_Icon.GetX()) - 35, static_cast<int>(m_Icon.GetY()) - 50, false,
                                    false, false);
    }
    m_Icon.DrawAt(0xFFFFFFFFu);
}

void CGiftDoll::DrawCountdown(int x, int y) {
    if (m_bClickable || !g_pFontManager) return;
    SelectFontSlot(6);
    g_pFontManager->MoveBoxPenY(-3);
    const std::u16string text = FormatSafe(GiftText(100070), {int64_t{5 - m_nDelayCounter / 40}});
    g_pFontManager->AddBoxText(text.c_str(), 0, 1.0f, 0xFFFF3232u, false);
    SelectFontSlot(0);
    g_pFontManager->DrawTextBox(x, y, false, false, false);
}

void CGiftDoll::DrawOverlay() {
    if (m_nState != -1 && m_nGiftCount > 0 && m_Icon.m_bShow) {
        if (m_nState == 5 && IconUnderMouse())
            DrawCountdown(static_cast<int>(m_Icon.GetX()), static_cast<int>(m_Icon.GetY()));
        // The box belongs to the bag's gift button: only while the bag shows it, not at the place
        // the closed bag would hold it.
        CGUIDialog* hud = FindGameDialog(11000);
        CGUIButton* b = hud && hud->IsVisible() ? hud->GetButton(11035) : nullptr;
        if (b && b->GetVisible())
            DrawCountdown(b->m_x + hud->m_x + 40, b->m_y + hud->m_y + 30);
    }
    if (g_bGiftHint != 1) return;
    if (--g_nGiftHintCountdown < 0) {
        g_bGiftHint = 0;
        g_nGiftHintCountdown = 200;
    }
    m_fSpeechAlpha = m_fSpeechAlpha + 0.2f > 1.0f ? 1.0f : m_fSpeechAlpha + 0.2f;
    m_nPulse += g_nGiftHintStep;
    if (m_nPulse < 1 || m_nPulse > 197) {
        g_nGiftHintStep = -g_nGiftHintStep;
        m_nPulse = m_nPulse > 197 ? 198 : 0;
    }
    const int x = static_cast<int>(m_Icon.GetX()), y = static_cast<int>(m_Icon.GetY());
    if (jSprite* balloon = GetGUISprite(kChatBalloonSlot))
        balloon->DrawCenterEx(4, x - 35, y + 40, 1, m_fSpeechAlpha, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    if (g_pFontManager) {
        SelectFontSlot(1);
        const uint32_t colour = 0xFF000000u | (static_cast<uint32_t>(m_nPulse & 0xFF) << 16) | (200u << 8);
        g_pFontManager->DrawText(x - 33, y + 35, GiftText(1016092).c_str(), 0x11001, 0.55f, colour, 255, 0xFF000000u);
        SelectFontSlot(0);
    }
}
