// One NPC of a layer pass: its ambient particles, the colour or action some kinds take from the
// world event, the body, the name plate, the balloon, the attached object and the markers.
#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "media/FillSprite.h"
#include "media/PackLookup.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "platform/GfxDevice.h"
#include "game/OperatorEvent.h"
#include "ui/MarkerMode.h"
#include "protocol/FieldStates.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "tables/TblClasses.h"
#include "world/MapDrawInputs.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

using namespace worlddraw;

namespace {

// Draws an NPC only in the pass for its own layer, after a run of refusals that leave the object
// untouched. The steps before the body change state: particles go to the shared manager, and the
// event look writes the NPC's colour or action. Later steps hang on two positions, the map
// position for attached objects and markers and the screen position for text and icon. The event
// and click markers are shared objects, so each is moved to this NPC right before it is drawn.
constexpr uint32_t kWhiteNpcDraw = 0xFFFFFFFF;

bool IsOneOf(int32_t kind, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds)
        if (k == kind) return true;
    return false;
}

// The random terms are drawn in the order the arguments are written.
void AmbientParticles(jObject_NPC& npc) {
    // About one draw in twelve gets further. Without a particle manager the random generator is
    // not advanced at all, because the test stops at the first condition.
    if (!g_pParticleManager || plat::Rand() % 12 != 0) return;
    const float x = static_cast<float>(npc.GetX()), y = static_cast<float>(npc.GetY());
    const uint32_t layer = npc.m_byLayer;
    const int32_t kind = npc.m_nKind;
    if (kind == 4300009 || kind == 4315023) {
        // The remainder is 0 to 59, so the particle starts from 20 left to 39 right of the NPC,
        // and up to 49 above its position.
        const float px = x + plat::Rand() % 60 - 20;
        const float py = y - plat::Rand() % 50;
        g_pParticleManager->AddEffect(1010, GetEffectSprite(2224), GetEffectMotion(2224), 0, px, py, 1, -1.0f, layer,
                                      false, 0, 0.0f, 1.0f, 0.0f, 0.5f, 1, false);
    } else if (kind == 4391110 || kind == 4316012) {
        const float px = x + plat::Rand() % 160 - 90;
        const float py = y - plat::Rand() % 80;
        g_pParticleManager->AddEffect(1010, GetEffectSprite(2224), GetEffectMotion(2224), 0, px, py, 5, -1.0f, layer,
                                      false, 0, 0.0f, 0.0f, 0.0f, 0.5f, 1, false);
    } else if (kind == 4314052) {
        const int rx = plat::Rand() % 80;
        // This is integer division: 1-49 gives 0, 50-99 gives 1 and 100 gives 2, so vx is -1, 0 or
        // 1. In the same way vy is a whole number from 0 to 4.
        const float vx = (plat::Rand() % 100 + 1) / 50 - 1;
        const float vy = (plat::Rand() % 200 + 1) / 50;
        const int ry = plat::Rand() % 50;
        g_pParticleManager->AddEffect(1029, GetEffectSprite(2905), GetEffectMotion(2905), 0, x + rx - 40,
                                      y - 50 - ry, 1, 0.5f, layer, false, 0, vx, vy, 0.0f, 4.0f, 1, false);
    }
}

// One of three outcomes applies per draw: a faded colour, an action, or plain white. The action
// kinds return before the last line, so their stored colour is not touched here.
void EventLook(jObject_NPC& npc) {
    if (npc.m_nKind == 4300121) {
        // Only the low eight bits survive the shift: a value of 255 gives 0xFFFFFFFF, while 256
        // would give 0x00FFFFFF.
        npc.m_dwColor = static_cast<uint32_t>(g_wWorldEventAlpha) << 24 | 0xFFFFFF;
        return;
    }
    if (IsOneOf(npc.m_nKind, {4300105, 4300120, 4300134, 4300137, 4314054, 4300149, 4300150, 4300153, 4300154,
                              4300156, 4300157, 4300158, 4300161, 4300162, 4300163, 4300172})) {
        // A gauge of 999 still asks for action 0; from 1000 on it is action 1.
        if (g_nEventGauge < 1000)
            npc.ChangeAction(0);
        else
            npc.SetAction(1);
        return;
    }
    npc.m_dwColor = kWhiteNpcDraw;
}

bool Visible(jObject* o) { return o && o->m_bShow; }

}  // namespace

void jProject::DrawNPC(jObject_NPC* npc, int layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    if (!npc || !npc->m_bActive || npc->m_byLayer != layer) return;
    const RECT view = ViewOf(*this);
    if (!npc->IsInView(view) || g_MyStage.m_bWatchMarkedOnly) return;
    // These two kinds stand in for each other: 4318001 is left out while any phase is 3, and
    // 4318026 is drawn only then.
    if (npc->m_nKind == 4318001 && g_EventPhases.AnyPhaseIs(3)) return;
    if (npc->m_nKind == 4318026 && !g_EventPhases.AnyPhaseIs(3)) return;
    AmbientParticles(*npc);
    EventLook(*npc);
    npc->Draw(view, Argb(alpha, red, green, blue));
    int sx, sy;
    ScreenPos(*npc, view, sx, sy);
    // The name-plate flag of an NPC is its shown flag.
    if (npc->m_nKind >= 4200001 && npc->m_nKind <= 4899999 && npc->m_bShow && g_pFontManager) {
        // A kind without a name, or a missing name table, falls back to empty text, and the plate
        // is still drawn.
        const char16_t* name = g_pNPCNameTbl ? g_pNPCNameTbl->GetName(npc->m_nKind) : nullptr;
        // The text comes first because the plate needs its returned width: a width of 60 gives a
        // plate of 64.
        const int w = g_pFontManager->DrawText(sx, sy + 5, name ? name : u"", 0x1001, 1.0f, kWhiteNpcDraw, 255, 0xFF000000);
        g_sprFill.DrawStretchCenter(0, sx, sy + 10, w + 4, 15, 1, 0x96004600);
        g_pFontManager->Flush();
    }
    if (npc->m_nChatTime > 0) DrawSpeechBalloon(npc, 255, 10, 11, 37);
    const double x = npc->GetX(), y = npc->GetY();
    // Kinds not listed here keep the attached object's own position; the colour is reset and the
    // object drawn for all of them.
    if (jObject* attached = npc->m_pMarker) {
        if (IsOneOf(npc->m_nKind, {4391112, 4391113, 4300152}))
            attached->SetPos(x, y - 280);
        else if (npc->m_nKind == 4300145)
            attached->SetPos(x, y - 180);
        attached->m_dwColor = kWhiteNpcDraw;
        attached->Draw(view, kWhiteNpcDraw);
    }
    if (npc->m_nKind == 4300129 && g_nOperatorEvent >= 1 && Visible(g_pEventMarker)) {
        g_pEventMarker->SetPos(x - 6, y - 110);
        g_pEventMarker->Draw(view, kWhiteNpcDraw);
    }
    // Kind 4314058 counts as clickable except in marker mode 2; the other three do not depend on
    // the mode.
    const bool clickKind = IsOneOf(npc->m_nKind, {4314023, 4318020, 4392001}) ||
                           (npc->m_nKind == 4314058 && g_nMarkerMode != 2);
    if (clickKind && Visible(g_pClickMarker)) {
        if (g_pNpcIconSprite) g_pNpcIconSprite->DrawCenter(27, sx + 6, sy - 106);
        // The marker is drawn unfiltered; the saved filter comes back after it.
        plat::gfx::Device* dev = g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr;
        // The Linear fallback is only a placeholder value, since the filter is put back only when
        // there is a device.
        const plat::gfx::Filter saved = dev ? dev->CurrentFilter() : plat::gfx::Filter::Linear;
        if (g_pD3DDevice) g_pD3DDevice->SetTextureFilter(0);
        g_pClickMarker->SetPos(x - 6, y - 130);
        g_pClickMarker->Draw(view, kWhiteNpcDraw);
        if (dev) dev->SetFilter(saved);
    }
}
