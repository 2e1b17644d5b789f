// The effect passes of the world's drawing: timer effects with the countdown, the Seance
// effects with the Seances that own them, and every other effect near the end.
#include <cstdint>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "world/RenderRules.h"
#include "world/WorldDraw.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace worldrender;

namespace {

constexpr uint32_t kWhiteRenderEffects = 0xFFFFFFFF;

// RenderEffects skips these kinds, so a timer effect is drawn only in its early pass. A kind added
// here moves there from the late pass.
bool IsTimerKind(int k) { return (k >= 2605 && k <= 2609) || k == 2616 || k == 2750 || k == 2801 || k == 2802; }
// A subset of the timer kinds: 2605 to 2609 are drawn early but carry no caption or digits.
bool IsCountdownKind(int k) { return k == 2616 || k == 2750 || k == 2801 || k == 2802; }
bool IsSeanceKind(int k) { return k >= 8000 && k <= 8999; }
bool IsNeverDrawn(int k) { return k == 401 || k == 3417 || k == 3421 || k == 3429; }
// On the duel field this owner test decides which effects remain, both for the Seance list and for
// the late pass.
bool OwnedByMeOrPartner(const jObject& e) {
    return e.m_nServerId == g_nMyPlayerIndex || e.m_nServerId == g_nPairPartnerIndex;
}

}  // namespace

// There is no view test, so timer effects outside the view are handed to Draw as well.
void jProject::RenderTimerEffects(int layer, const RECT& view) {
    for (jObject_Effect& e : m_Effects) {
        if (!e.m_bActive || e.m_byLayer != layer || !IsTimerKind(e.m_nKind) || !HasImage(e)) continue;
        int x, y;
        worlddraw::ScreenPos(e, view, x, y);
        const bool grey = IsFormat1(e);
        const uint32_t a = AlphaOf(e.GetAlpha());
        const uint32_t c = grey ? GreyColour(a) : AlphaColour(a);
        StoreAndDraw(e, view, c, c);
        if (g_nEventCountdown <= 0 || !IsCountdownKind(e.m_nKind)) continue;
        if (g_pFontManager) {
            g_pFontManager->DrawTextA(x, y + 15, g_szEventCaption, 0x1001, 1.0f, kWhiteRenderEffects, 255, 0xFF000000);
            if (g_sprNamePlate)
                g_sprNamePlate->DrawStretchCenter(0, x, y + 20, g_pFontManager->GetTextWidthA(g_szEventCaption) + 10,
                                                  15, 1, 0x96000000);
        }
        // The digits do not depend on the font manager, so they appear even when the caption
        // cannot be drawn.
        jSprite* digits = g_MyStage.m_pTimerDigits;
        if (!digits) continue;
        // The count is divided by 2400 in two steps and the rest dropped: 30000 gives 12, drawn as
        // frames 1 and 2, and anything under 2400 shows 00.
        const int m = g_nEventCountdown / 40 / 60;
        const int dy = grey ? -170 : -80;
        const uint32_t dc = grey ? kWhiteRenderEffects : 0xB4FFFFFF;
        digits->DrawEx(m / 10, x - 9, y + dy, 1, 1.0f, 0.0f, dc, 0, 0);
        digits->DrawEx(m % 10, x + 4, y + dy, 1, 1.0f, 0.0f, dc, 0, 0);
    }
}

// Rebuilds the list from zero on each call. The entries point into m_Effects, so that pool must
// not change before RenderSeanceEffects has run, and the array needs room for as many entries as
// the pool can supply.
void jProject::CollectSeanceEffects(int layer) {
    m_nSeanceEffectCount = 0;
    const bool duel = worlddraw::OnDuelField();
    for (jObject_Effect& e : m_Effects) {
        if (!e.m_bActive || !IsSeanceKind(e.m_nKind) || e.m_byLayer != layer || !HasImage(e)) continue;
        if (duel && !OwnedByMeOrPartner(e)) continue;
        m_apSeanceEffects[m_nSeanceEffectCount++] = &e;
    }
}

// May run several times within one Render, after other players' Seances and once for the local
// one. It leaves the list as it is, so each run draws the same effects in the same order.
void jProject::RenderSeanceEffects() {
    if (!m_pMap) return;
    const RECT view = m_pMap->GetViewRect();
    for (int i = 0; i < m_nSeanceEffectCount; ++i) {
        jObject_Effect& e = *m_apSeanceEffects[i];
        const uint32_t c = FrameColour(e, AlphaOf(e.GetAlpha()));
        StoreAndDraw(e, view, c, c);
    }
}

void jProject::RenderEffects(int layer, const RECT& view) {
    const auto& stage = g_MyStage;
    // All three conditions must hold; then only effects of the duel target and the local player
    // get through.
    const bool filter = stage.m_bEffectFilter && stage.m_bEffectFilterArmed && stage.m_nEffectFilterMode == -2;
    const bool duel = worlddraw::OnDuelField();
    for (jObject_Effect& e : m_Effects) {
        if (!e.m_bActive || e.m_byLayer != layer) continue;
        const int k = e.m_nKind;
        if (IsSeanceKind(k) || IsNeverDrawn(k) || IsTimerKind(k)) continue;
        if (filter && e.m_nServerId != g_nDuelTargetIndex && e.m_nServerId != g_nMyPlayerIndex) continue;
        jObject* a = e.m_pChild;
        // On the duel field ownership replaces the view test. Elsewhere the effect or its child
        // being in view is enough to keep both.
        if (duel) {
            if (!OwnedByMeOrPartner(e)) continue;
        } else if (!e.IsInView(view) && !(a && a->IsInView(view))) {
            continue;
        }
        // The child is drawn before its effect and even when the effect has no image of its own.
        // It takes the effect's opacity unless it is an effect of kind 999990000.
        if (a && HasImage(*a)) {
            const auto* ae = dynamic_cast<jObject_Effect*>(a);
            const uint32_t alpha = AlphaOf(a->m_nKind == 999990000 && ae ? ae->GetAlpha() : e.GetAlpha());
            if (IsFormat1(*a))
                StoreAndDraw(*a, view, GreyColour(alpha), kWhiteRenderEffects);
            else
                StoreAndDraw(*a, view, AlphaColour(alpha), AlphaColour(alpha));
        }
        if (!HasImage(e)) continue;
        const uint32_t alpha = AlphaOf(e.GetAlpha());
        if (IsFormat1(e)) {
            const uint32_t grey = GreyColour(alpha);
            // Only the stored colour changes for the alternate tint: alpha 128 stores 0x8000FFFF,
            // while Draw still receives the grey.
            StoreAndDraw(e, view, e.m_bAltTint && k == 2520 ? (alpha << 24 | 0x00FFFF) : grey, grey);
        } else {
            StoreAndDraw(e, view, AlphaColour(alpha), AlphaColour(alpha));
        }
    }
}
