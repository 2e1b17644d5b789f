// Character effects by kind: hit sparks, guard and level-up flashes, buff visuals and map
// markers. Each comes from the effect pool; the owner's side travels with it, and with extras a
// kind gets its small set-up and its sound, heard from the local player while it is on screen.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/PlayerIndex.h"
#include "media/PackLookup.h"
#include "media/sound/EffectSound.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "ui/ChatLine.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Creates effects from a kind number in three ways that share one path: check the map and kind,
// spawn with the kind's sprite and motion, give up on null, then store owner id and layer.
// CreateCharEffect adds the owner's war side and, when extras is not 0, the set-up by kind and the
// sound found in the sorted table. CreateCharEffectEx has one fixed set-up with its own sound, and
// CreatePlainEffect adds nothing. Sounds come last because they are tested against the position of
// the finished effect.
struct KindSound {
    int32_t kind;
    int16_t slot;
    const char16_t* file;
};

// Sorted by kind: one sound at most per kind; kinds that play the same file may share a slot.
constexpr KindSound kCharEffectSounds[] = {
    {178, 2600, u"sound/VLM_SND/vd_change.wav"},
    {179, 2600, u"sound/VLM_SND/vd_change.wav"},
    {180, 2600, u"sound/VLM_SND/vd_change.wav"},
    {181, 2600, u"sound/VLM_SND/vd_change.wav"},
    {2001, 453, u"sound/ETC/ETC_damage01.wav"},
    {2002, 454, u"sound/ETC/ETC_damage02.wav"},
    {2003, 455, u"sound/ETC/ETC_damage03.wav"},
    {2038, 119, u"sound/Skill_Effect/Skill_D_4.wav"},
    {2104, 8, u"sound/Cha_Effect/Cha_guard.wav"},
    {2105, 18, u"sound/Cha_Effect/Cha_lvup.wav"},
    {2114, 18, u"sound/Cha_Effect/Cha_lvup.wav"},
    {2204, 101, u"sound/Skill_Effect/Skill_M_2.wav"},
    {2205, 104, u"sound/Skill_Effect/Skill_M_5.wav"},
    {2206, 106, u"sound/Skill_Effect/Skill_M_7.wav"},
    {2207, 107, u"sound/Skill_Effect/Skill_M_8.wav"},
    {2208, 110, u"sound/Skill_Effect/Skill_J_3.wav"},
    {2209, 112, u"sound/Skill_Effect/Skill_J_5.wav"},
    {2211, 115, u"sound/Skill_Effect/Skill_J_8.wav"},
    {2212, 121, u"sound/Skill_Effect/Skill_D_6.wav"},
    {2213, 122, u"sound/Skill_Effect/Skill_D_7.wav"},
    {2214, 104, u"sound/Skill_Effect/Skill_M_5.wav"},
    {2215, 604, u"sound/Skill_Effect/Skill_2M_5.wav"},
    {2216, 622, u"sound/Skill_Effect/Skill_2J_5.wav"},
    {2217, 605, u"sound/Skill_Effect/Skill_2M_6.wav"},
    {2218, 623, u"sound/Skill_Effect/Skill_2J_6.wav"},
    {2505, 646, u"sound/Skill_Effect/Skill_2D_11.wav"},
    {2506, 647, u"sound/Skill_Effect/Skill_2D_13.wav"},
    {2507, 612, u"sound/Skill_Effect/Skill_2M_13.wav"},
    {2509, 650, u"sound/Skill_Effect/Skill_2D_15.wav"},
    {2510, 613, u"sound/Skill_Effect/Skill_2M_14.wav"},
    {2511, 651, u"sound/Skill_Effect/Skill_2D_16.wav"},
    {2512, 630, u"sound/Skill_Effect/Skill_2J_13.wav"},
    {2513, 631, u"sound/Skill_Effect/Skill_2J_14.wav"},
    {2514, 128, u"sound/Skill_Effect/Skill_B_5.wav"},
    {2515, 127, u"sound/Skill_Effect/Skill_B_4.wav"},
    {2516, 125, u"sound/Skill_Effect/Skill_B_2.wav"},
    {2517, 124, u"sound/Skill_Effect/Skill_B_1.wav"},
    {2518, 657, u"sound/Skill_Effect/Skill_2B_2.wav"},
    {2519, 666, u"sound/Skill_Effect/Skill_2B_11.wav"},
    {2530, 674, u"sound/Skill_Effect/Skill_2R_1.wav"},
    {2531, 689, u"sound/Skill_Effect/Skill_2R_16.wav"},
    {2532, 686, u"sound/Skill_Effect/Skill_2R_13.wav"},
    {2533, 676, u"sound/Skill_Effect/Skill_2R_3.wav"},
    {2534, 680, u"sound/Skill_Effect/Skill_2R_7.wav"},
    {2535, 683, u"sound/Skill_Effect/Skill_2R_10_1.wav"},
    {2536, 677, u"sound/Skill_Effect/Skill_2R_4.wav"},
    {2538, 142, u"sound/Skill_Effect/Skill_J_9_1.wav"},
    {2539, 145, u"sound/Skill_Effect/Skill_D_9.wav"},
    {2588, 1524, u"sound/Skill_Effect/Skill_LM3_1.wav"},
    {2589, 1529, u"sound/Skill_Effect/Skill_CM3_1.wav"},
    {2590, 1525, u"sound/Skill_Effect/Skill_LJ3_1.wav"},
    {2591, 1527, u"sound/Skill_Effect/Skill_LY3_1.wav"},
    {2592, 1532, u"sound/Skill_Effect/Skill_CY3_1.wav"},
    {2593, 1528, u"sound/Skill_Effect/Skill_LS3_1.wav"},
    {2594, 1533, u"sound/Skill_Effect/Skill_CS3_1.wav"},
    {2596, 1526, u"sound/Skill_Effect/Skill_LD3_1.wav"},
    {2597, 1531, u"sound/Skill_Effect/Skill_CD3_1.wav"},
    {2598, 1530, u"sound/Skill_Effect/Skill_CJ3_1.wav"},
    {2600, 2610, u"sound/VLM_SND/vda_06.wav"},
    {2601, 2611, u"sound/VLM_SND/vda_07.wav"},
    {2602, 2612, u"sound/VLM_SND/vda_08.wav"},
    {2611, 2600, u"sound/VLM_SND/vd_change.wav"},
    {2618, 2600, u"sound/VLM_SND/vd_change.wav"},
    {2630, 1564, u"sound/Skill_Effect/Skill_2MG_3.wav"},
    {2642, 1579, u"sound/Skill_Effect/Skill_GS_3.wav"},
    {2643, 1582, u"sound/Skill_Effect/Skill_GS_6.wav"},
    {2646, 1590, u"sound/Skill_Effect/SKILL_GS_JP_2_6.wav"},
    {2650, 1598, u"sound/Skill_Effect/SKILL_GS_SP_2_6.wav"},
    {2657, 1579, u"sound/Skill_Effect/Skill_GS_3.wav"},
    {2658, 1582, u"sound/Skill_Effect/Skill_GS_6.wav"},
    {2660, 1605, u"sound/Skill_Effect/Skill_3THM.wav"},
    {2665, 1623, u"sound/Skill_Effect/Skill_2JE_4.wav"},
    {2666, 1625, u"sound/Skill_Effect/Skill_2JE_6_1.wav"},
    {2667, 1629, u"sound/Skill_Effect/Skill_2JE_9.wav"},
    {2668, 1630, u"sound/Skill_Effect/Skill_2JE_10.wav"},
    {2669, 1634, u"sound/Skill_Effect/Skill_JE3_3.wav"},
    {2671, 1635, u"sound/Skill_Effect/Skill_4THS.wav"},
    {2672, 1636, u"sound/Skill_Effect/Skill_LM4_1.wav"},
    {2673, 1642, u"sound/Skill_Effect/Skill_LM4_1.wav"},
    {2675, 1652, u"sound/Skill_Effect/Skill_2ML_2.wav"},
    {2676, 1657, u"sound/Skill_Effect/Skill_2ML_7.wav"},
    {2680, 1663, u"sound/Skill_Effect/Skill_ML3_2.wav"},
    {2684, 1674, u"sound/Skill_Effect/Skill_2BK_3.wav"},
    {2686, 1677, u"sound/Skill_Effect/Skill_2BK_6.wav"},
    {2700, 152, u"sound/Skill_Effect/Skill_TH_M_1.wav"},
    {2701, 155, u"sound/Skill_Effect/Skill_TH_M_4.wav"},
    {2703, 190, u"sound/Skill_Effect/Skill_TH_M_10.wav"},
    {2704, 156, u"sound/Skill_Effect/Skill_TH_J_1.wav"},
    {2705, 159, u"sound/Skill_Effect/Skill_TH_J_4.wav"},
    {2706, 160, u"sound/Skill_Effect/Skill_TH_D_1.wav"},
    {2707, 163, u"sound/Skill_Effect/Skill_TH_D_4.wav"},
    {2708, 164, u"sound/Skill_Effect/Skill_TH_Y_1.wav"},
    {2709, 167, u"sound/Skill_Effect/Skill_TH_Y_4.wav"},
    {2710, 168, u"sound/Skill_Effect/Skill_TH_S_1.wav"},
    {2711, 171, u"sound/Skill_Effect/Skill_TH_S_4.wav"},
    {2714, 174, u"sound/Skill_Effect/Skill_TH_M_7.wav"},
    {2722, 183, u"sound/Skill_Effect/Skill_TH_Y_7.wav"},
    {2723, 186, u"sound/Skill_Effect/Skill_TH_S_7.wav"},
    {2725, 176, u"sound/Skill_Effect/Skill_TH_J_6.wav"},
    {2728, 199, u"sound/Skill_Effect/Skill_TH_Y_10.wav"},
    {2729, 192, u"sound/Skill_Effect/Skill_TH_J_9.wav"},
    {2730, 193, u"sound/Skill_Effect/Skill_TH_J_10.wav"},
    {2731, 194, u"sound/Skill_Effect/Skill_TH_D_8.wav"},
    {2732, 195, u"sound/Skill_Effect/Skill_TH_D_9.wav"},
    {2736, 1523, u"sound/Skill_Effect/Skill_TH_Y_11.wav"},
    {2751, 128, u"sound/Skill_Effect/Skill_B_5.wav"},
};

// The lookup is a binary search and would miss entries in a table out of order, so a misplaced
// line stops the build. Two equal kinds side by side would pass this test; the search would then
// find only the first.
static_assert(std::is_sorted(std::begin(kCharEffectSounds), std::end(kCharEffectSounds),
                             [](const KindSound& a, const KindSound& b) { return a.kind < b.kind; }));

// Finds the first entry not below the kind, then checks that it is the kind itself: 2210 lands on
// 2211 and gives null. A kind above the last entry, such as 3000, lands on the end, which is
// tested before it is read.
const KindSound* FindCharEffectSound(int kind) {
    const KindSound* end = std::end(kCharEffectSounds);
    const KindSound* it = std::lower_bound(std::begin(kCharEffectSounds), end, kind,
                                           [](const KindSound& s, int k) { return s.kind < k; });
    return it != end && it->kind == kind ? it : nullptr;
}

// Each creator asks this first; PlayInView and the player search use the project without testing
// it again.
bool HasMap() { return g_pProject && g_pProject->GetMap(); }

// Both ends belong to the range: 2001 and 3000 pass, 2000 and 3001 do not. Kinds 178 to 181 lie
// outside it and are let in by CreateCharEffect alone.
bool IsCharEffectKind(int kind) { return kind >= 2001 && kind <= 3000; }

// Where a kind's sound is heard from: the local player, or the effect's own place without one.
struct Listener {
    float x, y;
};
// The player's position is cut to whole numbers before it is used, so 120.7 is heard from 120.
// Without a player, listener and effect are given the same starting place.
Listener ListenerFor(const jObject_MyPlayer* me, int x, int y) {
    if (!me) return {static_cast<float>(x), static_cast<float>(y)};
    return {static_cast<float>(static_cast<int>(me->GetX())), static_cast<float>(static_cast<int>(me->GetY()))};
}

// The sound plays only while the new effect is on screen.
void PlayInView(jObject_Effect& e, int slot, const char16_t* file, Listener at) {
    // Needs an effect that is already spawned, as it is the effect that knows whether it lies in
    // the map's view. Out of view the sound is dropped, not delayed.
    if (!e.IsInView(g_pProject->GetMap()->GetViewRect())) return;
    PlayEffectSoundAt(slot, file, at.x, at.y, static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 0);
}

// Sets only what differs for a kind; one that is not listed keeps the values it got when spawned.
// It runs after the spawn and only when the caller asked for extras.
void ApplyCharEffectSetUp(jObject_Effect& e, int kind) {
    switch (kind) {
    case 178: case 179: case 180: case 181: case 2105: case 2114: case 2611: case 2618:
        e.SetScale(1.0f);
        break;
    case 2013: case 2560: case 2561: case 2562: case 2563: case 2564: case 2565:
        // Fade and growth each need their switch as well as their step, so the two are set in
        // pairs.
        e.m_bFade = 1;
        e.m_fFadeStep = -6.0f;
        e.m_bGrow = 1;
        e.m_fGrowStep = 0.03f;
        break;
    case 2102:
        // Starts at scale 0 and relies on the growth set below to become visible. The angle is
        // picked at random from two values, 45 or 135 degrees.
        e.SetScale(0.0f);
        e.m_bGrow = 1;
        e.m_fGrowStep = 0.06f;
        e.SetAngle(plat::Rand() % 2 == 0 ? 45.0f : 135.0f);
        break;
    case 2550: case 2551: case 2552: case 2553: case 2554: case 2559:
        // Only the scale is set on this path; CreateCharEffectEx gives kinds 2550 to 2554 growth
        // and a sound too.
        e.SetScale(1.3f);
        break;
    case 2712:
        // No scale is set here, so growth starts from the scale the effect was spawned with.
        e.m_bGrow = 1;
        e.m_fGrowStep = 0.05f;
        break;
    case 2745: case 2746: case 2754:
        e.SetLoop(true);
        e.Timer() = 200;
        break;
    default: break;
    }
}

}  // namespace

// Returns the new effect, or null when there is no map, the kind is 0 or outside the accepted
// ranges, effects are hidden, or the spawn fails. Callers must therefore test the result. Owner,
// layer and side are set with or without extras.
jObject_Effect* MyStage::CreateCharEffect(int ownerId, int kind, int x, int y, int8_t direction, uint8_t layer,
                                          int hostForm, uint8_t extras) {
    if (!HasMap() || kind == 0 || g_bEffectHide) return nullptr;
    const Listener at = ListenerFor(m_pMyPlayer, x, y);
    if (!IsCharEffectKind(kind) && !(kind >= 178 && kind <= 181)) return nullptr;
    // The host form is cut to its low 8 bits here, so 1 stays 1 but 256 would become 0.
    jObject_Effect* e = SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, x, y,
                                    static_cast<uint8_t>(hostForm), direction);
    if (!e) return nullptr;
    e->m_nServerId = ownerId;
    e->SetMapLayer(layer);
    // An owner of -1 (a map marker) is nobody: the side stays as the pool gave it.
    if (ownerId != -1 && ownerId == g_nMyPlayerIndex) {
        if (m_pMyPlayer) e->m_byCasterWarSide = m_pMyPlayer->m_chWarSide;
    } else if (ownerId != -1) {
        // The last active slot with the id counts: searched from the end, the first found.
        for (int i = jProject::kPlayers - 1; i >= 0; --i) {
            const jObject_Player* p = g_pProject->GetPlayer(i);
            if (p->m_nServerId == ownerId && p->m_bActive) {
                e->m_byCasterWarSide = p->m_nSideId;
                break;
            }
        }
    }
    // Callers passing 0 get the effect with its side, but without the scale, fade, loop or sound
    // of its kind.
    if (extras == 0) return e;
    ApplyCharEffectSetUp(*e, kind);
    // Set-up and sound are independent: 2013 has a set-up but no entry in the table and stays
    // silent, while 2001 has a sound and no set-up.
    if (const KindSound* s = FindCharEffectSound(kind)) PlayInView(*e, s->slot, s->file, at);
    return e;
}

// Differs from CreateCharEffect in its conditions: g_bEffectHide is not looked at, kinds 178 to
// 181 are refused, and no war side is copied. The direction is fixed at 1, and any host form flag
// other than 0 becomes 1.
jObject_Effect* MyStage::CreateCharEffectEx(int ownerId, int kind, int x, int y, uint8_t hostFormFlag,
                                            uint8_t layer) {
    if (!HasMap() || kind == 0) return nullptr;
    const Listener at = ListenerFor(m_pMyPlayer, x, y);
    if (!IsCharEffectKind(kind)) return nullptr;
    jObject_Effect* e = SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, x, y,
                                    hostFormFlag != 0 ? 1 : 0, 1);
    if (!e) return nullptr;
    e->m_nServerId = ownerId;
    e->SetMapLayer(layer);
    // These five kinds have no entry in the sound table, so slot and file are written out here.
    // They are the same as those of kind 2519, and the two places must be changed together to stay
    // alike.
    if (kind >= 2550 && kind <= 2554) {
        e->SetScale(1.3f);
        e->m_fGrowStep = 0.05f;
        e->m_bGrow = 1;
        PlayInView(*e, 666, u"sound/Skill_Effect/Skill_2B_11.wav", at);
    }
    return e;
}

// Takes any kind except 0, with no range test and no look at g_bEffectHide. The host form is 0 and
// the war side stays as spawned; a caller that wants another scale, a loop or a sound has to add
// it to the returned effect after testing it for null.
jObject_Effect* MyStage::CreatePlainEffect(int ownerId, int kind, int x, int y, int8_t direction, uint8_t layer) {
    if (!HasMap() || kind == 0) return nullptr;
    jObject_Effect* e = SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, x, y, 0, direction);
    if (!e) return nullptr;
    e->m_nServerId = ownerId;
    e->SetMapLayer(layer);
    return e;
}
