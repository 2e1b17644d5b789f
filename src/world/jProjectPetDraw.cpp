// What a pet of the first pet pool shows besides its body: its extra layers, the glow while it
// is raised, the balloon, the name plate and, for the local pet, the gauge under the name.
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/CPvpLeague.h"
#include "media/FillSprite.h"
#include "media/PackLookup.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "stage/WorldDrawState.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

using namespace worlddraw;

namespace {

// Draws a pet's body and glow, then its plate, through one path for the local pet in slot 0 and
// another for pets of other players. Both refuse the same cases first and take their vertical
// offsets from one table. The body belongs to the pass of the pet's own layer, but a balloon is
// drawn in the pass of layer 1, so a pet on another layer still gets its balloon there. Text is
// flushed at the end of each path, after the plate.
constexpr uint32_t kWhitePetDraw = 0xFFFFFFFF;
// The plates draw the pet in the first pass of its accessory's layers, with no facing forced.
constexpr int kPetPass = 0;

// Distances below the pet's screen position; the gauge value is added to sy directly, the other
// two go to DrawNamePlate.
struct PetOffsets {
    int text, plate, gauge;  // plate -1: none
};

bool InGroup(int32_t kind, int32_t first, int32_t last) { return kind >= first && kind <= last; }

// The order of the tests matters, since kinds that match no earlier line fall to the last one. For
// the local pet, kind 9210131 at level 5 gets {20, 25, 35} and at level 6 {50, 55, 65}; the range
// from 9210121 goes the other way and loses its own offsets at level 6.
PetOffsets OffsetsOf(const jObject_PET& pet, bool local, bool hideOthers) {
    const int32_t k = pet.m_nKind;
    const bool a = InGroup(k, 9210101, 9210108), b = InGroup(k, 9210131, 9210136), c = InGroup(k, 9210121, 9210127);
    const bool grown = pet.m_cLevel.Get() >= 6;
    const bool others = !local && hideOthers;
    if ((a || b) && grown) return {50, others ? 60 : 55, 65};
    if (a) return {30, others ? -1 : 35, 45};
    if (c && !grown) return {40, 45, 55};
    return local ? PetOffsets{20, 25, 35} : PetOffsets{15, 20, 35};
}

// The null test comes first, so callers can pass a slot's content unchecked and use the pet once
// this returns false.
bool Refused(const jObject_PET* pet) {
    if (!pet || !pet->m_bActive || !pet->m_bShow || g_nTheme == 101) return true;
    return InLeagueArena(g_nTheme, g_nStage);
}

void DrawGlow(jObject_PET& pet, const RECT& view) {
    const int v = pet.m_nGlow;
    jSprite* glow = GetEffectSprite(4005);
    if (v <= 0 || !glow || glow->GetFrameCount() < 1) return;
    uint32_t colour;
    float scale;
    PetGlowLook(v, colour, scale);
    int dx, dy, ox = 0, oy = 0;
    // Nothing is drawn when the pet has no draw position for this view. The frame offset is then
    // taken off again, and the glow sits 20 higher.
    if (!pet.GetDrawPos(view, &dx, &dy)) return;
    pet.GetFrameOffset(&ox, &oy);
    if (jSpriteFrame* f = glow->GetFrame(0)) f->DrawCenterEx(dx - ox, dy - oy - 20, 1, scale, 0.0f, colour, 0, 0);
}

}  // namespace

// As v falls from 30 to 0 the glow grows from scale 1.0 to 2.2. At 5 the alpha is 42 (42.5 cut
// off) and the scale 2.0.
void worlddraw::PetGlowLook(int v, uint32_t& colour, float& scale) {
    // The fixed alpha above 25 also keeps the product within a byte: 31 * 8.5 would already be
    // 263.
    colour = v > 25 ? 0xC8FFFFFFu : static_cast<uint32_t>(v * 8.5f) << 24 | 0xFFFFFF;
    scale = (30 - v) / 25.0f + 1.0f;
}

void jProject::DrawMyPetPlate(int layer) {
    jObject_PET* pet = m_Pets.Get(0);
    if (Refused(pet) || (g_byPetMode == 1 && g_byPetPlateBlock == 0)) return;
    const RECT view = ViewOf(*this);
    if (pet->m_byLayer != layer) {
        if (layer == 1 && pet->m_nSayTime > 0 && pet->IsInView(view)) DrawPetBalloon(pet, 255, 10, 11, 37);
        return;
    }
    if (!pet->IsInView(view)) return;
    // A stopped pet loses body, glow and balloon here, but its name and gauge still follow.
    if (!pet->m_nStop) {
        pet->DrawPet(view, kPetPass, 0);
        DrawGlow(*pet, view);
        if (pet->m_nSayTime > 0 && layer == 1) DrawPetBalloon(pet, 255, 10, 11, 37);
    }
    if (!g_pFontManager) return;
    int sx, sy;
    ScreenPos(*pet, view, sx, sy);
    const PetOffsets off = OffsetsOf(*pet, true, false);
    const PetItemRec* rec = g_ItemManager.FindItem9210000(pet->m_nKind);
    const bool named = !pet->m_szName.IsEmpty() && !pet->m_bRide.Get() && g_nDisplayMode != 2;
    const bool gauge = g_nPetGaugeSwitch == 0 && pet->m_cBehaviour != 2 && pet->m_nGauge > 0 &&
                       pet->GetGaugeBase() > 0;
    // These values serve a gauge without a name plate: 74 wide, centred by half of that, 30 below
    // the pet. With a plate the gauge takes the plate's width and offset instead.
    int w = 74, gx = sx - 37, gy = sy + 30;
    if (named && rec && !g_byPetPlateBlock) {
        w = DrawNamePlate(pet->m_szName.c_str(), sx, sy, off.text, off.plate);
        gx = sx - w / 2 - 2;
        gy = sy + off.gauge;
    }
    if (gauge && rec) {
        // One maximum per grade 1-10: the first value of the grade's line group.
        const int grade = pet->m_cLevel.Get() < 1 ? 0 : pet->m_cLevel.Get() > 10 ? 9 : pet->m_cLevel.Get() - 1;
        const ItemRec9220011* bonus = g_ItemManager.FindItem9220011(pet->m_nAccessoryId);
        const uint32_t max = static_cast<uint32_t>(rec->lines[grade].j) + (bonus ? bonus->w2[0] : 0u);
        // The test protects the division below. With a gauge of 50, a width of 74 and a maximum of
        // 200 the bar is 3700 / 200 = 18 long.
        if (max > 0) {
            const uint32_t length = static_cast<uint32_t>(pet->m_nGauge) * static_cast<uint32_t>(w) / max;
            if (jSprite* bar = g_pPetGaugeSprite) bar->DrawStretch(0, gx, gy, static_cast<int>(length), 3, 1, kWhitePetDraw);
        }
    }
    g_pFontManager->Flush();
}

bool jProject::DrawPetPlate(jObject_PET* pet, int layer, jObject_MyPlayer* me) {
    if (Refused(pet) || !me) return false;
    // An owner that is null or not a player gives null here, and the pet is then not drawn.
    jObject_Player* owner = dynamic_cast<jObject_Player*>(pet->m_pOwner);
    const bool hideOthers = me->m_bHideOthers;
    // A hidden owner hides the pet too. While the local player hides others, only pets of marked
    // owners remain.
    const bool ownerShown = owner && !owner->m_byHidden && (!hideOthers || owner->m_byMarked);
    if (!ownerShown) return false;
    const RECT view = ViewOf(*this);
    if (pet->m_byLayer != layer) {
        if (layer == 1 && pet->m_nSayTime > 0 && pet->IsInView(view)) DrawPetBalloon(pet, 255, 10, 11, 37);
        return false;
    }
    if (!pet->IsInView(view) || pet->m_nStop) return false;
    const int countdown = pet->GetCountdown();
    // The body blinks during a countdown: it is left out at odd values such as 5 and drawn at 4 or
    // 0. Glow, balloon and plate do not blink.
    if (!(countdown > 0 && countdown % 2 == 1)) pet->DrawPet(view, kPetPass, 0);
    DrawGlow(*pet, view);
    if (pet->m_nSayTime > 0 && layer == 1) DrawPetBalloon(pet, 255, 10, 11, 37);
    if (g_pFontManager && !pet->m_szName.IsEmpty() && !pet->m_bRide.Get() && g_nDisplayMode != 2) {
        int sx, sy;
        ScreenPos(*pet, view, sx, sy);
        const PetOffsets off = OffsetsOf(*pet, false, hideOthers);
        DrawNamePlate(pet->m_szName.c_str(), sx, sy, off.text, off.plate);
    }
    if (g_pFontManager) g_pFontManager->Flush();
    return false;
}
