// The screen overlay the stage draws after the dialogs: the effects of kind 2271 and their children.
#include "game/MyInfoState.h"
#include "objects/jObject_Effect.h"
#include "stage/MyStage.h"
#include "world/RenderRules.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kOverlayKind = 2271;

// Format-1 images take the alpha in all four bytes with the argument -1; others white with the
// alpha, that colour the argument.
void DrawWithAlpha(jObject& o, const RECT& view, float alpha) {
    if (!worldrender::HasImage(o)) return;
    const uint32_t a = worldrender::AlphaOf(alpha);
    if (worldrender::IsFormat1(o)) {
        worldrender::StoreAndDraw(o, view, worldrender::GreyColour(a), 0xFFFFFFFFu);
    } else {
        const uint32_t c = worldrender::AlphaColour(a);
        worldrender::StoreAndDraw(o, view, c, c);
    }
}

}  // namespace

void MyStage::DrawScreenOverlay() {
    if (m_pMyPlayer) {
        const uint8_t status = g_MyInfoState.m_byCharState;
        if ((status == 3 || status == 12 || status == 67) && !g_MyInfoState.m_bShowEffectsOverride) return;
    }
    if (!g_pProject || !g_pProject->GetMap()) return;
    const RECT view = g_pProject->GetMap()->GetViewRect();
    for (int i = 0; i < jProject::kEffects; ++i) {
        jObject_Effect* e = g_pProject->GetEffect(i);
        if (!e || !e->m_bActive || e->m_nKind != kOverlayKind) continue;
        jObject* child = e->m_pChild;
        if (!e->IsInView(view) && !(child && child->IsInView(view))) continue;
        if (child) {
            auto* fixed = child->m_nKind == kFixedChildKind ? dynamic_cast<jObject_Effect*>(child) : nullptr;
            DrawWithAlpha(*child, view, fixed ? fixed->GetAlpha() : e->GetAlpha());
        }
        DrawWithAlpha(*e, view, e->GetAlpha());
    }
}
