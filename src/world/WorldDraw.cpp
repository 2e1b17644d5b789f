// The helpers of the world's per-kind draw routines.
#include "world/WorldDraw.h"

#include <vector>

#include "app/ScreenGeometry.h"
#include "core/MapNumbers.h"
#include "media/FillSprite.h"
#include "media/WorldDrawSpritesPending.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/CharWidths.h"
#include "media/text/jFontManager.h"
#include "objects/PooledObjectsPending.h"
#include "stage/WorldDrawStagePending.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace worlddraw {

RECT ViewOf(jProject& p) { return p.GetMap() ? p.GetMap()->GetViewRect() : RECT{0, 0, 0, 0}; }

void ScreenPos(jObject& o, const RECT& view, int& x, int& y) {
    x = y = 0;
    if (!o.GetScreenPos(view, &x, &y)) x = y = 0;
}

namespace {
const jDib16* Image(jSprite* s, int frame) {
    if (!s) return nullptr;
    jSpriteFrame* f = s->GetFrame(frame);
    return f ? f->m_pImage.get() : nullptr;
}
}  // namespace

int FrameW(jSprite* s, int frame) {
    const jDib16* d = Image(s, frame);
    return d ? d->m_nWidth : 0;
}
int FrameH(jSprite* s, int frame) {
    const jDib16* d = Image(s, frame);
    return d ? d->m_nHeight : 0;
}

void SelectFont(int slot) { SelectFontSlot(slot); }

std::u16string BalloonCopy(const char16_t* text) {
    std::u16string out;
    if (!text) return out;
    for (size_t i = 0; i < kBalloonChars && text[i]; ++i) out.push_back(text[i]);
    return out;
}

int BalloonTextHeight(const std::u16string& text, int wrap) {
    if (!g_pFontManager) return 0;
    const int lineH = g_pFontManager->GetFontHeight();
    int h = 0;
    // A line's width is the sum of its characters' shares where the text allows it; a text with
    // tags is measured line by line.
    std::vector<int> widths;
    const bool summed = GetCharWidths(*g_pFontManager, text, widths);
    std::u16string line;
    int lineW = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        line.push_back(text[i]);
        lineW = summed ? lineW + widths[i] : g_pFontManager->GetTextWidth(line.c_str());
        if (line.size() > 1 && lineW >= wrap) {
            h += lineH;
            line.assign(1, text[i]);
            lineW = summed ? widths[i] : 0;
        }
    }
    return h;
}

int DrawNamePlate(const char16_t* text, int x, int y, int textDy, int plateDy) {
    if (!g_pFontManager) return 0;
    const int w = g_pFontManager->DrawText(x, y + textDy, text, 0x1001, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
    if (plateDy >= 0)
        g_sprFill.DrawStretchCenter(0, x, y + plateDy, w + 4, g_pFontManager->GetFontHeight() + 3, 1, 0xC8323232);
    g_pFontManager->Flush();
    return w;
}

void DrawHeld(jObject* held, const RECT& view, int8_t dir, uint32_t colour) {
    if (!held) return;
    if (held->m_nKind >= 6000000 && held->m_nKind <= 6999999 && g_pEBalloonSprite &&
        g_pEBalloonSprite->GetFrameCount() > 0) {
        int hx, hy;
        ScreenPos(*held, view, hx, hy);
        g_pEBalloonSprite->DrawCenterEx(0, hx - dir, hy, dir, held->GetScale(), 0.0f, 0x7DFFFFFF, 0, 0);
    }
    held->Draw(view, colour);
}

bool HiddenByWatch(const jObject* owner) {
    if (!g_bWatchMarkedOnly) return false;
    const auto* p = dynamic_cast<const jObject_Player*>(owner);
    return !p || !p->m_byMarked;
}

bool OnDuelField() { return g_nTheme == 102 && g_nStage >= 1 && g_nStage <= 32; }

}  // namespace worlddraw
