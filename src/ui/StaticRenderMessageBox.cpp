/*
 * Draws the system message box, the pairing list's names, one item's name and the long notices,
 * mostly from globals that are set elsewhere. DrawMessageBoxStatic serves two statics of one
 * dialog: 19403 takes the pending toggle request and flips the visibility of 19401, while the
 * other branch paints the background and the message lines. Both ask Highlighted, so the box and
 * its toggle light up together.
 */
#include "ui/StaticRenderMessageBox.h"

#include <algorithm>
#include <string>

#include "data/CItemManager.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "ui/StaticRenderCaptions.h"

uint8_t g_bSystemMsgToggle = 0;
uint8_t g_bSystemMsgHidden = 0;
char16_t g_PairNames[8][20] = {};
int32_t g_nShownItemId = 0;

namespace message_box_statics {

constexpr uint32_t kBoxLit = 0x96000000u, kRed = 0xFFFF0000u;

// The box is lit while the mouse is over its area or its toggle, or while a dialog is dragged.
bool Highlighted() {
    const CGUIControl* over = g_pControlMouseOver;
    return g_bDialogDrag || (over && (over->m_nID == 19401 || over->m_nID == 19403));
}

}  // namespace message_box_statics

void DrawMessageBoxStatic(CGUIStatic& s) {
    using namespace message_box_statics;
    StaticOrigin o;
    // Only the origin is required here, as the toggle and the background are sprites; the font
    // manager is checked later, just before the lines.
    if (!s.m_pDialog || !GetStaticOrigin(s, o)) return;
    CGUIDialog& d = *s.m_pDialog;
    CGUIStatic* area = d.GetStatic(19401);
    const bool lit = Highlighted();
    if (s.m_nID == 19403) {
        if (g_bSystemMsgToggle) {
            // The request is cleared after one flip, otherwise the area would change on every
            // draw. Without an area the request is simply dropped.
            if (area) area->SetVisible(!area->GetVisible());
            g_bSystemMsgToggle = 0;
        }
        // Read after the flip, so the new state counts at once. While the area is hidden the
        // toggle stays opaque without the mouse over it; otherwise its alpha is 0 until the box is
        // lit.
        const bool shown = lit || (area && !area->GetVisible());
        if (s.m_pSprite && s.m_pSprite->GetFrameCount() > 0)
            s.m_pSprite->DrawEx(0, o.x, o.y, 1, 1.0f, 0.0f, shown ? 0xFFFFFFFFu : 0x00FFFFFFu, 0.0f, 0.0f);
        return;
    }
    const CGUIStatic* toggle = d.GetStatic(19403);
    // The background leaves out the toggle's height: a dialog 200 high with a toggle of 20 gets
    // 180.
    if (s.m_pSprite && s.m_pSprite->GetFrameCount() > 0)
        s.m_pSprite->DrawStretch(0, o.x, o.y, d.m_width, d.m_height - (toggle ? toggle->m_height : 0), 0,
                                 lit ? kBoxLit : 0u);
    // Tested after the background, so hiding the messages removes the lines but not the box.
    if (g_bSystemMsgHidden || !g_pFontManager) return;
    SelectFontSlot(0);
    const int fontHeight = g_pFontManager->GetFontHeight();
    for (int k = 0; k < CSystemMsg::kLines; ++k) {
        if (g_SystemMsg.GetLife(k) <= 0) continue;
        const char16_t* text = g_SystemMsg.GetText(k);
        if (!text) continue;
        const int y = d.m_y + s.m_y + s.m_height + 4 + (k - 6) * fontHeight;
        g_pFontManager->DrawTextEx(d.m_x + 10, y, static_cast<float>(d.m_width - 10), static_cast<float>(fontHeight),
                                   text, kStyleOutlined, 1.0f, g_SystemMsg.GetColor(k), g_SystemMsg.GetAlpha(k) != 50,
                                   false, false);
    }
    g_pFontManager->Flush();
    SelectFontSlot(0);
}

void DrawPairNameStatic(CGUIStatic& s) {
    using namespace message_box_statics;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    // Ids 19020-19027 in the order of their names and colours.
    static constexpr int kName[8] = {0, 1, 4, 5, 6, 7, 2, 3};
    const int row = s.m_nID - 19020;
    if (row < 0 || row > 7) return;
    // The colour follows the name's index, not the row: id 19022 is row 2, which shows name 4 in
    // white, and id 19021 shows name 1 in red.
    const int name = kName[row];
    const char16_t* n = g_PairNames[name];
    // A name that fills all 20 characters has no end mark, so the search stops at the array's end.
    const std::u16string text(n, std::find(n, n + 20, u'\0'));
    SelectFontSlot(0);
    g_pFontManager->DrawTextEx(o.x, o.y, static_cast<float>(s.m_width), 15.0f, text.c_str(), kStyleCentred, 1.0f,
                               name % 2 ? kRed : kWhiteText, true, false, false);
    SelectFontSlot(0);
}

void DrawShownItemNameStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    const char16_t* name = g_ItemManager.GetName(g_nShownItemId);
    g_pFontManager->DrawText(o.x, o.y - 2, name ? name : u"", kStyleCentred, 1.0f, 0xFFFFFF32u, 255, 0xFF000000u);
}

void DrawLongNoticeStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    // The box is a fixed 280 by 15 at scale 1.1; the static's own width plays no part.
    g_pFontManager->DrawTextEx(o.x, o.y, 280.0f, 15.0f, s.m_szText, kStylePlain, 1.1f, kWhiteText, true, false, false);
}
