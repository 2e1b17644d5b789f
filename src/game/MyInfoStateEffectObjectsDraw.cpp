// The processing windows draw the glow, emitter 0 and the pool objects over their slots.
#include <cmath>

#include "core/ScreenSize.h"
#include "features/CProtectCharm.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "ui/ItemProcessWindow.h"

namespace {

double TenthEffectObjectsDraw(double v) { return std::floor((v + 0.05) * 10.0) / 10.0; }

RECT WholeView() { return RECT{0, 0, GetScreenWidth(), GetScreenHeight()}; }

// The four glow points of a variant: the two x and the two y offsets.
struct GlowPoints {
    int x0, x1, y0, y1;
};

// Frame 1 of the holder at each point, grey by the glow value; then emitter 0 and the objects.
void DrawProcessLayer(MyInfoState& s, jSprite* holder, const GlowPoints& p, int x, int y) {
    if (holder && holder->GetFrameCount() > 1) {
        const uint32_t g = static_cast<uint32_t>(s.m_nField179) & 0xFFu;
        const uint32_t colour = 0xFF000000u | g << 16 | g << 8 | g;
        for (int px : {p.x0, p.x1})
            for (int py : {p.y0, p.y1}) holder->DrawCenterEx(1, x + px, y + py, 1, 1.0f, 0.0f, colour, 0, 0);
    }
    const RECT view = WholeView();
    if (CParticleManager* e = s.Emitter(0)) e->Render(view, 0, 255, 255, 255, x, y);
    for (jObject& o : s.m_aEffectObject) {
        if (!o.m_bActive || !o.IsInView(view)) continue;
        const double ox = o.GetX(), oy = o.GetY();
        o.SetPos(TenthEffectObjectsDraw(ox + x), TenthEffectObjectsDraw(oy + y));
        o.Draw(view, 0xFFFFFFFFu);
        o.SetPos(TenthEffectObjectsDraw(ox), TenthEffectObjectsDraw(oy));
    }
}

}  // namespace

void MyInfoState::DrawProcessEffects(int x, int y) {
    if (!m_apEmitter[0]) return;
    DrawProcessLayer(*this, g_ItemProcessWindow.apGlowHolder[0], {102, 104, 221, 223}, x, y);
    // The charm plays over its window while the preview is drawn there.
    if (const CGUIDialog* window = FindGameDialog(CProtectCharm::kWindow))
        g_ProtectCharm.Animate(window->m_x, window->m_y);
}

void MyInfoState::DrawProcessEffectsB(int x, int y) {
    if (!m_apEmitter[0]) return;
    DrawProcessLayer(*this, g_ItemProcessWindow.apGlowHolder[1], {100, 102, 221, 223}, x, y);
}

void MyInfoState::DrawProcessEffectsD(int x, int y) {
    if (!m_byPendFlag01) return;
    DrawProcessLayer(*this, g_ItemProcessWindow.apGlowHolder[2], {102, 104, 226, 228}, x, y);
}

void MyInfoState::DrawProcessObjects(int x, int y) { DrawProcessLayer(*this, nullptr, {}, x, y); }

void MyInfoState::DrawProcessEffectsE(int x, int y) {
    DrawProcessLayer(*this, g_ItemProcessWindow.apGlowHolder[3], {102, 104, 226, 228}, x, y);
}
