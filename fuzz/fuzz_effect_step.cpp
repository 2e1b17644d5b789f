// The effect step on effect and monster fields from arbitrary bytes (the fields of effects
// come from the network): up to 100 updates of Update and the stage's step (the input sets
// timers, lives and delays, so late states need no more), in a world with a map and the local
// player, its pet and remote players in player combat. The map is our effect tile map (ground on both layers, a wall column), which the
// monsters' rocks, boulders, drops and rollers move over.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzSeeds.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SafeState.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/fatewar/CFateWar.h"
#include "features/CWhisperOfMonster.h"
#include "core/AccountGrade.h"
#include "features/CItemProperty.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "protocol/LoginState.h"
#include "objects/EffectKindAdjust.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_PET.h"
#include "platform/Crt.h"
#include "protocol/MessengerGuild.h"
#include "protocol/FieldHandlers.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "support/EffectTileMap.h"
#include "support/PropertyRateWriter.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

struct World {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    fixture::EffectTileMap tiles;
    MyStage stage;
    jObject_MyPlayer me;
    fixture::EffectArt art = fixture::UniformEffectArt({4, 4, 2}, 2, 32);
    World() {
        project->m_pMap = &tiles.map;
        stage.m_bLoaded = true;
        stage.m_pMyPlayer = &me;
        me.m_bActive = true;
        me.m_nServerId = 7;
        // Drawn, so that effects touch the local player and the pet.
        me.SetSprite(art.sprite.get());
        me.m_pMotion = art.motion.get();
        me.ChangeAction(0);
    }
    ~World() { project->m_pMap = nullptr; }
};

class Bytes {
public:
    Bytes(const uint8_t* d, size_t n) : m_d(d), m_n(n) {}
    template <typename T>
    T Take() {
        T v{};
        const size_t k = m_n - m_at < sizeof(T) ? m_n - m_at : sizeof(T);
        if (k) std::memcpy(&v, m_d + m_at, k);
        m_at += k;
        return v;
    }
    // x, then y: two reads in the order the seeds write them (the order in which a call's
    // arguments are evaluated is not fixed).
    std::pair<int16_t, int16_t> Point() {
        const int16_t x = Take<int16_t>();
        return {x, Take<int16_t>()};
    }
    bool Left() const { return m_at < m_n; }

private:
    const uint8_t* m_d;
    size_t m_n, m_at = 0;
};

// Kinds that reach every part of the step: projectiles of each end, walkers, the paths, the
// effects that stay on their owner or on what they struck, and the flights: on targets, by skill
// id, shots and waves, budgets, bolts, turning shots, straight flights, throws and fireworks.
constexpr int32_t kKinds[] = {1101, 1111, 1112, 1254, 1276, 1283, 1338, 1428, 1470, 1475, 1500, 1601, 1606,
                              1675, 1682, 1725, 1726, 1776, 1828, 1849, 2608, 3000, 4001, 8001, 8017, 10000,
                              1231, 1242, 1245, 1285, 1288, 1298, 1339, 1841, 1868, 1241, 1295, 1325, 1330,
                              1303, 1305, 1307, 1308, 1309, 1310, 1311, 1796, 1457, 1490, 1872, 1918, 1958,
                              2505, 1258, 1543, 1873, 1965, 2102, 2201, 2245, 1001, 1233, 1584, 1753, 1764,
                              1806, 2728, 178, 2509, 2516, 2595, 2590, 2588, 2629, 2745, 2507, 2510, 2625,
                              2646, 2677, 2751, 1568, 1663, 1667, 1673, 1680, 1820, 1847, 1917, 1121, 10001,
                              1203, 1218, 1222, 1234, 1250, 1297, 1331, 1864, 1403, 1634, 1722, 1946, 1494,
                              1533, 1782, 1228, 1286, 1293, 1296, 1482, 1492, 1496, 1545, 1875, 1882, 1885,
                              1911, 1925, 1962, 1266, 1928, 101, 130, 185,
                              // monster missiles, Seance attacks, timed objects and short kinds
                              3002, 3060, 3088, 3140, 3484, 3488, 3509, 3512, 3874, 3875, 3880, 6401, 6422,
                              6426, 6513, 6528, 6529, 8002, 8004, 8005, 8020, 14407, 53403, 2605, 2606, 2739,
                              2740, 2616, 2801, 1486, 1891, 1590, 2578, 2579, 2628, 2684, 6463,
                              // monster attacks on the local player and pet, and player skills on them
                              3092, 3401, 3454, 3467, 3472, 3489, 3496, 3800, 3836, 6408, 6415, 6499, 1248,
                              3300, 3424,
                              // aimed jumps and the companions round their caster
                              1789, 1941, 1956, 1791, 1794, 1795,
                              // chains held ahead of a player, stepping explosions, stages over their target
                              1713, 1715, 1718, 1720, 1727, 1731, 1732, 1736,
                              // spawners and charged follow-ups
                              1535, 1884, 1531, 2726, 2638, 2654, 2632, 2566,
                              // volleys through the owner, four-follow-up parents and chain links
                              1240, 1252, 1235, 1251, 2572, 2575, 2596, 2597,
                              // stages that hand over to the next, and the casts at ticks and markers
                              1748, 1742, 1863, 1778, 1829, 1247, 1960, 1589, 1710, 1711, 2670, 2680};
// Monster attack kinds: every group of the blows on their monster, the slides, the rocks,
// boulders, drops and sweeps, and the small monster effects (picked after the kinds above).
constexpr int32_t kMonsterKinds[] = {3003, 3009, 3145, 6428, 3147, 3485, 3487, 3491, 3482, 3507, 3508, 3295, 6407,
                                     3450, 3452, 3459, 3460, 3461, 3489, 3510, 3058, 3250, 3258, 3493, 3494, 3498,
                                     6450, 6451, 6499, 3092, 3095, 3401, 3438, 3440, 3446, 3472, 3836, 6500, 6501};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];
constexpr int kMonsterKindCount = sizeof kMonsterKinds / sizeof kMonsterKinds[0];
// The bytes the Seance and the timed objects' countdowns take after the players.
constexpr int kTimedBytes = 1 + 4 + MyInfoState::kPlacedObjects + MyInfoState::kZoneObjectTimes + 1 + kEventObjectAlphas + 1;
// A pick byte chooses a kind of the two lists, 255 adding the next byte for the kinds past the
// first 255; a pick past both lists takes a kind of the input's own.
constexpr int kPickedKinds = kKindCount + kMonsterKindCount;
static_assert(kPickedKinds < 255 + 255);
int32_t PickedKind(int pick) { return pick < kKindCount ? kKinds[pick] : kMonsterKinds[pick - kKindCount]; }
// The pick bytes of a listed kind (its first place, for a kind listed twice).
void AddPick(std::vector<uint8_t>& seed, int32_t kind) {
    int pick = 0;
    while (pick < kPickedKinds && PickedKind(pick) != kind) ++pick;
    if (pick == kPickedKinds) std::abort();  // a seed names a kind no list holds
    if (pick < 255) {
        seed.push_back(static_cast<uint8_t>(pick));
        return;
    }
    seed.push_back(255);
    seed.push_back(static_cast<uint8_t>(pick - 255));
}
// The pick bytes of a kind of the seed's own, outside the lists.
void AddRawKind(std::vector<uint8_t>& seed, int32_t kind) {
    seed.push_back(255);
    seed.push_back(255);
    for (int i = 0; i < 4; ++i) seed.push_back(static_cast<uint8_t>(static_cast<uint32_t>(kind) >> (8 * i)));
}
// Skill ids that pick a flight or a rule of one.
constexpr int32_t kSkills[] = {10505, 10503, 13502, 13506, 32508, 13207, 10209, 0, 31501};

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    g_pProject = w.project.get();
    g_nMyPlayerIndex = 7;
    // Only the slots an earlier input used are reset: a reset of all of them costs more than a step.
    for (jObject_Effect& e : w.project->m_Effects)
        if (e.m_bActive || e.m_nKind != 0) e.Reset();
    for (jObject_Monster& m : w.project->m_Monsters)
        if (m.m_bActive || m.m_nKind != 0) m.Reset();
    // The players and shadows an earlier input set up, whether or not it made them active.
    static std::vector<jObject*> s_touched;
    for (jObject* o : s_touched) o->Reset();
    s_touched.clear();
    w.me.ClearAttachedEffects();
    Bytes b(data, size);
    plat::Srand(b.Take<uint32_t>());
    g_nSafeState = b.Take<uint8_t>() % 4;
    g_MyInfoState.m_nGuildWarState = b.Take<uint8_t>() % 4;
    // The owners: the local player's state, other players and shadows, present or not.
    const uint8_t mine = b.Take<uint8_t>();
    w.stage.m_pMyPlayer = mine & 1 ? nullptr : &w.me;
    w.me.m_bActive = !(mine & 2);
    w.me.SetDirection(mine & 4 ? -1 : 1);
    w.me.m_bStealth = mine & 8;
    w.me.m_nCastSkillId = mine & 16;
    w.me.m_bStance31105 = w.me.m_bStance32105 = (mine >> 5) & 1;
    w.me.m_bAura2677 = w.me.m_bAura2751 = (mine >> 6) & 1;
    w.me.m_chCharClass = b.Take<uint8_t>() % 8;
    w.me.m_chSkillTargetKind = b.Take<int8_t>();
    w.me.m_asSkillTargetId[1] = b.Take<int16_t>();
    const int players = b.Take<uint8_t>() % 6;
    for (int i = 0; i < players; ++i) {
        jObject_Player* p = w.project->GetPlayer(b.Take<uint8_t>() % jProject::kPlayers);
        jObject_PlayerShadow* s = w.project->m_Shadows.Get(b.Take<uint8_t>() % jProject::kShadows);
        s_touched.push_back(p);
        s_touched.push_back(s);
        const uint8_t bits = b.Take<uint8_t>();
        p->m_bActive = bits & 1;
        p->m_bShow = bits & 2;
        p->m_bStealth = bits & 4;
        p->m_nCastSkillId = bits & 8;
        p->m_bAura2677 = p->m_bStance32606 = bits & 16;
        s->m_bActive = bits & 32;
        p->m_nServerId = s->m_nServerId = bits & 64 ? 7 : b.Take<int16_t>();
        const auto [px, py] = b.Point();
        p->SetPos(px % 2400, py % 1200);
        s->SetPos(p->GetX() + 40, p->GetY());
        s->m_chSkillTargetKind = b.Take<int8_t>();
        s->m_asSkillTargetId[1] = b.Take<int16_t>();
        s->m_byChargeLevel = b.Take<uint8_t>();
    }
    const int monsters = b.Take<uint8_t>() % 8;
    for (int i = 0; i < monsters; ++i) {
        jObject_Monster* m = w.project->GetMonster(b.Take<uint8_t>() % 60);
        m->SetSprite(w.art.sprite.get());
        m->m_pMotion = w.art.motion.get();
        m->ChangeAction(0);
        m->m_bActive = m->m_bShow = true;
        m->m_nServerId = b.Take<int16_t>();
        m->m_nKind = 1000000 + b.Take<uint8_t>() % 64;
        m->m_nType = b.Take<uint8_t>() % 8;
        m->m_bHitGuard = b.Take<uint8_t>() & 1;
        m->m_nHitState = b.Take<uint8_t>() % 4;
        const auto [mx, my] = b.Point();
        m->SetPos(mx % 2400, my % 1200);
    }
    const int effects = 1 + b.Take<uint8_t>() % 8;
    for (int i = 0; i < effects && b.Left(); ++i) {
        jObject_Effect* e = w.project->GetFreeEffect();
        if (!e) break;
        int pick = b.Take<uint8_t>();
        if (pick == 255) pick += b.Take<uint8_t>();
        e->m_nKind = pick < kPickedKinds ? PickedKind(pick) : b.Take<int32_t>();
        e->SetSprite(w.art.sprite.get());
        e->m_pMotion = w.art.motion.get();
        e->ChangeAction(b.Take<uint8_t>() % 3);
        e->SetLoop(b.Take<uint8_t>() & 1);
        e->m_bActive = true;
        e->m_bShow = b.Take<uint8_t>() & 1;
        e->m_nServerId = b.Take<uint8_t>() & 1 ? 7 : b.Take<int16_t>();
        const auto [ex, ey] = b.Point();
        e->SetPos(ex, ey);
        e->SetDirection(b.Take<uint8_t>() & 1 ? 1 : -1);
        e->Timer() = b.Take<int16_t>();
        e->m_nLife = b.Take<int16_t>();
        e->m_nSide = static_cast<uint8_t>(e->m_nLife & 0xFF) % 3;  // the side of a monster's mirrored pair
        e->m_fSpeed = static_cast<float>(b.Take<uint8_t>() % 64);
        e->m_fAccel = static_cast<float>(b.Take<int8_t>()) / 8.0f;
        e->m_byHitCount = b.Take<int8_t>();
        e->m_byTargetKind = b.Take<uint8_t>() % 5;
        e->m_nTargetId = b.Take<int16_t>();
        e->m_nSkillId = b.Take<int32_t>();
        e->m_bySkillLevel = b.Take<uint8_t>();
        e->m_byVariant = b.Take<int8_t>();
        e->m_bVariantHitPending = b.Take<uint8_t>() & 1;
        e->m_bFade = b.Take<uint8_t>() & 1;
        e->m_fFadeStep = static_cast<float>(b.Take<int8_t>());
        e->m_bGrow = b.Take<uint8_t>() & 1;
        e->m_fGrowStep = static_cast<float>(b.Take<int8_t>()) / 16.0f;
        e->m_bDelayed = b.Take<uint8_t>() & 1;
        e->m_nDelay = b.Take<uint8_t>();
        e->m_bFlag4 = b.Take<uint8_t>() & 1;
        for (int16_t& id : e->m_anHitIds) id = b.Take<int16_t>();
        e->m_byOwnerKind = b.Take<uint8_t>() & 1;
        e->m_byOwnerType = b.Take<uint8_t>() % 3;
        e->m_nMoveAngle = b.Take<int16_t>();
        e->m_fAlpha = static_cast<float>(b.Take<uint8_t>());
        e->SetScale(static_cast<float>(b.Take<uint8_t>()) / 64.0f);
        if (b.Take<uint8_t>() & 1) AttachCharacterEffect(e, w.art.sprite.get(), w.art.motion.get(), kFixedChildKind, 1);
        // Flight points, states and skills that choose a flight.
        e->m_fTargetX = static_cast<float>(b.Take<int16_t>());
        e->m_fTargetY = static_cast<float>(b.Take<int16_t>());
        if (b.Take<uint8_t>() & 1) e->SetTarget(e->m_fTargetX, e->m_fTargetY, 0.0f);
        e->m_nState = b.Take<int8_t>();
        e->SetMoveDirection(static_cast<float>(b.Take<int8_t>()) / 127.0f, static_cast<float>(b.Take<int8_t>()) / 127.0f,
                            0.0f);
        e->SetAngle(static_cast<float>(b.Take<int16_t>() % 720));
        const uint8_t skill = b.Take<uint8_t>();
        if (skill < 128) e->m_nSkillId = kSkills[skill % (sizeof kSkills / sizeof kSkills[0])];
    }
    // Players to aim at.
    const int aimed = b.Take<uint8_t>() % 6;
    for (int i = 0; i < aimed; ++i) {
        jObject_Player* p = w.project->GetPlayer(b.Take<uint8_t>() % jProject::kPlayers);
        s_touched.push_back(p);
        p->m_bActive = true;
        p->m_nServerId = b.Take<int16_t>();
        const auto [px, py] = b.Point();
        p->SetPos(px % 2400, py % 1200);
    }
    // The local player's Seance and the countdowns of the timed objects.
    const uint8_t timed = b.Take<uint8_t>();
    w.me.m_bSeanceOut = timed & 1;
    jObject_Seance* seance = w.project->m_Seances.Get(0);
    seance->m_bActive = timed & 2;
    seance->m_pOwner = &w.me;
    const auto [sx, sy] = b.Point();
    seance->SetPos(sx % 2400, sy % 1200);
    for (auto& t : g_MyInfoState.m_anPlacedObjectTime) t.Set(b.Take<int8_t>());
    for (auto& t : g_MyInfoState.m_anZoneObjectTime) t.Set(b.Take<int8_t>());
    g_MyInfoState.m_nWalkerObjectTime.Set(b.Take<int8_t>());
    for (float& a : g_afEventObjectAlpha) a = b.Take<uint8_t>();
    g_fWalkerObjectAlpha = b.Take<uint8_t>();
    // Player combat: the combat flag, the war, event and map states the player hits read, the
    // local player's guard, party, teams, sides and states, the local pet, and remote players
    // drawn with boxes, of mixed hostility, parties, teams and sides.
    const uint8_t combat = b.Take<uint8_t>();
    w.stage.m_bPlayerCombat = combat & 1;
    g_ChaosWar.m_nState = (combat >> 2) & 1;
    g_ChaosServerWar.m_nState = (combat >> 4) & 1;
    g_FateWar.m_nState = (combat >> 5) & 1;
    g_MiniGame.m_nMode = (combat >> 7) ? 1 : -1;
    g_MiniGame.m_nPhase = (combat >> 7) ? 2 : -1;
    g_nMyTeamId = b.Take<int8_t>();
    g_MyInfoState.m_nEnemyGuildId = b.Take<int8_t>();
    g_GuildValues.nGuildId = b.Take<int8_t>();
    static const int kMaps[][2] = {{1, 1}, {10, 21}, {15, 28}, {103, 11}, {1961, 1}};
    const int map = b.Take<uint8_t>() % 5;
    g_nTheme = kMaps[map][0];
    g_nStage = kMaps[map][1];
    // The two wars' fields.
    if (combat & 2) g_nTheme = 10, g_nStage = 43;
    else if (combat & 8) g_nTheme = 301, g_nStage = 2;
    g_WhisperOfMonster.m_nPhase = b.Take<uint8_t>() % 4;
    const uint8_t myBits = b.Take<uint8_t>();
    w.me.SetSprite(w.art.sprite.get());
    w.me.m_pMotion = w.art.motion.get();
    w.me.jObject::SetAction(0);
    w.me.m_nHitState = myBits % 3;
    w.me.m_byFishingMode = (myBits >> 2) & 1;
    w.me.m_byActivityState = (myBits >> 3) & 1;
    w.me.m_bySpecialState = (myBits >> 4) & 1;
    w.me.m_nPartyId = b.Take<int8_t>();
    w.me.m_byMatchTeam = b.Take<int8_t>();
    w.me.m_chWarSide = b.Take<int8_t>();
    w.me.m_WomForm.Set(static_cast<char>(b.Take<uint8_t>() % 8));
    w.me.m_byWomSide = b.Take<uint8_t>() % 5;
    const auto [mx, my] = b.Point();
    w.me.SetPos(mx % 2400, my % 1200);
    jObject_PET* pet = w.project->GetPet(0);
    s_touched.push_back(pet);
    const uint8_t petBits = b.Take<uint8_t>();
    pet->SetSprite(w.art.sprite.get());
    pet->m_pMotion = w.art.motion.get();
    pet->jObject::SetAction(0);
    pet->m_bActive = pet->m_bShow = petBits & 1;
    pet->m_cMode.Set(static_cast<uint8_t>((petBits >> 1) % 4));
    pet->m_bShielding = (petBits >> 3) & 1;
    pet->m_nServerId = 7;
    pet->SetPos(w.me.GetX() + (petBits >> 4), w.me.GetY());
    const int fighters = b.Take<uint8_t>() % 8;
    for (int i = 0; i < fighters; ++i) {
        jObject_Player* p = w.project->GetPlayer(b.Take<uint8_t>() % jProject::kPlayers);
        s_touched.push_back(p);
        p->SetSprite(w.art.sprite.get());
        p->m_pMotion = w.art.motion.get();
        p->jObject::SetAction(0);
        const uint8_t bits = b.Take<uint8_t>();
        p->m_bActive = bits & 1;
        p->m_bShow = true;
        p->m_bHostile = (bits >> 1) & 1;
        p->m_bHitGuard = (bits >> 2) & 1;
        p->m_bNoWarHits = (bits >> 3) & 1;
        p->m_byStateA = (bits >> 4) & 1;
        p->m_bSeanceOut = (bits >> 5) & 1;
        p->m_nServerId = bits & 64 ? 7 : b.Take<int16_t>();
        p->m_nPartyId = b.Take<int8_t>();
        p->m_nTeamId = b.Take<int8_t>();
        p->m_nSideId = b.Take<int8_t>();
        p->m_nGuildId = b.Take<int8_t>();
        p->m_byMatchTeam = b.Take<int8_t>();
        p->m_byWomForm = b.Take<uint8_t>() % 8;
        p->m_byWomSide = b.Take<uint8_t>() % 5;
        p->m_byWomMark = b.Take<uint8_t>() & 1;
        p->SetCountdown(b.Take<uint8_t>() % 2);
        const auto [fx, fy] = b.Point();
        p->SetPos(fx % 2400, fy % 1200);
    }
    // The local player's and the pet's side of the character hits: guard, states, levels,
    // conditions, the maps with rules of their own, the mini-game and its placeholder player.
    {
        jObject_MyPlayer& me = w.me;
        me.m_nShopKind = b.Take<uint8_t>() & 1 ? 0 : -1;
        const auto [hx, hy] = b.Point();
        me.SetPos(hx % 2400, hy % 1200);
        me.m_nHitState = b.Take<uint8_t>() % 3;
        me.m_byServerEffectState = b.Take<uint8_t>() % 4;
        me.m_nServerEffectValue = b.Take<int8_t>();
        me.m_nGuard10110Level = b.Take<int8_t>();
        me.m_nGuard11110Level = b.Take<int8_t>();
        me.m_nConditionGuard = b.Take<int16_t>();
        me.m_nSkillHitBonus = b.Take<int8_t>();
        me.m_chCondition = b.Take<uint8_t>() % 40;
        me.m_bPulled = b.Take<uint8_t>() & 1;
        me.m_bProcArmed1 = me.m_bProcArmed2 = me.m_bProcArmed3 = b.Take<uint8_t>() & 1;
        me.SetCountdown(b.Take<uint8_t>() % 3);
        g_MyInfoState.m_nEvasion = b.Take<int8_t>();
        g_MyInfoState.m_byLevel = b.Take<uint8_t>();
        g_MyInfoState.m_nDefence = b.Take<int16_t>();
        g_MyInfoState.m_AilmentResist = {{b.Take<uint8_t>() % 40, b.Take<int16_t>()}};
        g_MyInfoState.m_nMaxHP = b.Take<int32_t>();
        const uint8_t maps = b.Take<uint8_t>();
        static const int kMaps[][2] = {{2, 1}, {1, 1}, {1961, 2}, {103, 11}};
        g_nTheme = kMaps[maps % 4][0];
        g_nStage = kMaps[maps % 4][1];
        g_MiniGame.m_nMode = (maps & 4) ? 1 : -1;
        g_MiniGame.m_nPhase = (maps & 4) ? 2 : -1;
        g_nAccountGrade = maps & 8 ? 1 : 0;
        g_bDevNoHit = maps & 16;
        g_bConditionRollOff = maps & 32;
        // The element rolls of the hits: every one takes hold, or none does.
        static CItemProperty property;
        g_pItemProperty = &property;
        const auto rates = fixture::PropertyRateFile(fixture::UniformPropertyRates(maps & 128 ? 10000 : 0));
        property.m_Rates.LoadBytes(rates.data(), rates.size());
        w.stage.m_bPlayerCombat = maps & 64;
        jObject_PET* pet = w.project->GetPet(0);
        s_touched.push_back(pet);
        const uint8_t bits = b.Take<uint8_t>();
        pet->SetSprite(w.art.sprite.get());
        pet->m_pMotion = w.art.motion.get();
        pet->SetAction(0);
        pet->m_bActive = bits & 1;
        pet->m_bShow = bits & 2;
        pet->m_cMode.Set(bits & 4 ? 3 : 1);
        pet->m_nOwnerId = pet->m_nServerId = 7;
        pet->m_pRider = bits & 8 ? &w.me : nullptr;
        pet->SetCountdown(bits & 16 ? 2 : 0);
        pet->m_cLevel.Set(b.Take<uint8_t>());
        pet->m_nStatN.Set(b.Take<int16_t>());
        pet->m_nEvasion.Set(b.Take<int8_t>());
        const auto [qx, qy] = b.Point();
        pet->SetPos(qx % 2400, qy % 1200);
        if (bits & 32) {
            jObject_Player* stand = w.project->GetPlayer(b.Take<uint8_t>() % jProject::kPlayers);
            s_touched.push_back(stand);
            stand->m_bActive = true;
            stand->m_nServerId = 99999999;
        }
        for (jObject_Monster& m : w.project->m_Monsters) m.m_bHitFlag = bits & 64;
    }
    // The targets the chain links remember (read and cleared by the links).
    g_nLinkTargetA = b.Take<int16_t>();
    g_nLinkTargetB = b.Take<int16_t>();
    // A step without a live effect does nothing, so the steps stop with the last effect; the
    // search ends at the first live slot, and effects take the lowest free slots.
    auto& pool = w.project->m_Effects;
    auto anyLive = [&] { return pool.NextInUse(pool.begin()) != pool.end(); };
    for (int step = 0; step < 100 && anyLive(); ++step) {
        g_MyInfoState.UpdateTimedObjects();
        w.stage.UpdateObjects();
    }
    g_pProject = nullptr;
    g_nTheme = g_nStage = 0;
    g_MiniGame.m_nMode = -1;
    g_MiniGame.m_nPhase = -1;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    std::vector<uint8_t> seed(256);
    for (size_t i = 0; i < seed.size(); ++i) seed[i] = static_cast<uint8_t>(i * 37 + 11);
    out->push_back(seed);
    // Two monsters beside three projectiles of the local player.
    std::vector<uint8_t> near = {1, 0, 0, 0, 0, 0, 2, 3, 12, 0, 5, 0, 1, 3, 0xF4, 1, 0xF4, 1,
                                 4, 13, 0, 7, 0, 3, 0, 0, 0, 8, 0, 0, 0, 0, 0};
    out->push_back(near);
    // Kinds that stay on their owner, with the local player, two other players and shadows.
    std::vector<uint8_t> owners = {3, 0, 0, 0, 0, 0, 0x35, 2, 4, 0x13, 0x27, 2, 9, 40, 0x7F, 0x2C, 1, 0x90, 1,
                                   4, 0x13, 0x27, 3, 0, 1, 3, 17, 0x51, 21, 1, 0x20, 0, 60, 0, 40, 2, 7};
    for (int i = 0; i < 64; ++i) owners.push_back(static_cast<uint8_t>(26 + i * 7));
    out->push_back(owners);
    // Flights on the local player and a remote one: a rocket, a bolt, a homing shot, a shot
    // by skill id, a turning shot and a firework, beside a monster and the remote player.
    std::vector<uint8_t> flights;
    auto put = [&flights](auto v, int n) {
        for (int i = 0; i < n; ++i) flights.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
    };
    put(2, 4), put(0, 1), put(0, 1);                        // seed, safe state, war state
    put(0, 1), put(0, 1), put(0, 1), put(-1, 2), put(0, 1);  // the local player present, no other owners
    put(1, 1);                                              // one monster:
    put(9, 1), put(40, 2), put(1, 1), put(1, 1), put(0, 1), put(0, 1), put(600, 2), put(500, 2);
    struct Flight {
        uint8_t pick, targetKind;
        int16_t targetId;
        uint8_t skill;
    };
    const Flight list[] = {{101, 2, 40, 0}, {103, 4, 7, 0}, {6, 1, 7, 0}, {89, 0, -1, 4}, {106, 1, 55, 0}, {122, 0, -1, 0}};
    put(sizeof list / sizeof list[0] - 1, 1);
    for (const Flight& f : list) {
        put(f.pick, 1), put(0, 1), put(1, 1), put(1, 1), put(1, 1);  // action 0, loop, hit flag, local owner
        put(400, 2), put(500, 2), put(1, 1);                         // position, facing right
        put(320, 2), put(3, 2), put(20, 1), put(8, 1), put(1, 1);    // distance, life, speed, acceleration, hits
        put(f.targetKind, 1), put(f.targetId, 2), put(0, 4), put(1, 1), put(-1, 1);
        for (int i = 0; i < 9; ++i) put(0, 1);  // fades, growth, delay, ground walk
        for (int i = 0; i < 6; ++i) put(-1, 2);
        put(0, 1), put(0, 1), put(0, 2), put(255, 1), put(64, 1), put(0, 1);  // owner, angle, alpha, scale
        put(700, 2), put(300, 2), put(1, 1), put(0, 1), put(90, 1), put(90, 1), put(0, 2), put(f.skill, 1);
    }
    put(1, 1), put(5, 1), put(55, 2), put(800, 2), put(535, 2);  // the remote player
    out->push_back(flights);
    // Monster effects owned by two monsters over the tile map: a blow, a slide, a rock above the
    // floor, a boulder rolling at the wall, a thrown boulder, a drop, a sweep, a lobbed shot, a
    // roller and two shared attack sounds.
    struct Mover {
        int32_t kind;
        int16_t x, y, timer, life;
        uint8_t speed;
    };
    auto monsterSeed = [](std::initializer_list<Mover> movers) {
        std::vector<uint8_t> seed;
        auto add = [&seed](auto v, int n) {
            for (int i = 0; i < n; ++i) seed.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
        };
        add(3, 4), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(-1, 2), add(0, 1);
        add(2, 1);  // two monsters
        for (int m = 0; m < 2; ++m)
            add(3 + m, 1), add(40 + m, 2), add(m, 1), add(0, 1), add(0, 1), add(0, 1), add(600 + 500 * m, 2), add(639, 2);
        add(movers.size() - 1, 1);
        for (const Mover& v : movers) {
            AddPick(seed, v.kind), add(0, 1), add(0, 1), add(1, 1), add(0, 1), add(40, 2);  // action 0, shown, monster 40
            add(v.x, 2), add(v.y, 2), add(1, 1), add(v.timer, 2), add(v.life, 2), add(v.speed, 1), add(0, 1), add(1, 1);
            add(1, 1), add(7, 2), add(0, 4), add(1, 1), add(-1, 1);
            for (int i = 0; i < 8; ++i) add(0, 1);  // no fade, growth or delay, no ground walk
            for (int i = 0; i < 6; ++i) add(-1, 2);
            add(0, 1), add(1, 1), add(0, 2), add(255, 1), add(64, 1), add(0, 1);  // a monster's, alpha, scale
            add(v.x + 300, 2), add(v.y + 35, 2), add(1, 1), add(0, 1), add(0, 1), add(0, 1), add(0, 2), add(200, 1);
        }
        add(0, 1);
        return seed;
    };
    // Monster effects owned by two monsters over the tile map: a blow, a slide, a rock above the
    // floor, a boulder rolling at the wall, a drop and a sweep; then a thrown boulder, a lobbed
    // shot, a roller and two shared attack sounds.
    out->push_back(monsterSeed({{3003, 0, 0, 0, 0, 0},
                                {3452, 900, 400, 100, 1, 0},
                                {3058, 700, 560, 0, 0, 0},
                                {3258, 1240, 639, 100, 0, 2},
                                {6499, 500, 600, 0, 0, 0},
                                {3494, 100, 300, 0, 0, 0}}));
    out->push_back(monsterSeed({{3250, 300, 400, 150, 0, 0},
                                {3092, 400, 400, 1000, 0, 10},
                                {3401, 800, 500, 0, 0, 4},
                                {6500, 1000, 500, 0, 0, 0},
                                {6500, 1010, 500, 0, 0, 0}}));
    // Monster missiles aimed at the local player, Seance attacks beside its Seance, and timed
    // objects whose countdowns run out early.
    std::vector<uint8_t> timed;
    auto add = [&timed](auto v, int n) {
        for (int i = 0; i < n; ++i) timed.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
    };
    add(3, 4), add(0, 1), add(0, 1);                      // seed, safe state, war state
    add(0, 1), add(0, 1), add(0, 1), add(-1, 2), add(0, 1);  // the local player present
    add(1, 1);                                            // the casting monster:
    add(2, 1), add(900, 2), add(1, 1), add(1, 1), add(0, 1), add(0, 1), add(700, 2), add(500, 2);
    uint8_t first = 0;  // the pick of the first kind of the block
    while (kKinds[first] != 3002) ++first;
    const struct {
        uint8_t index;
        uint8_t targetKind;
        int16_t owner;
    } kinds[] = {{0, 1, 900}, {15, 0, 900}, {10, 1, 900}, {18, 0, 7}, {20, 0, 7}, {24, 0, 7}, {26, 0, 7}, {36, 0, 7}};
    add(sizeof kinds / sizeof kinds[0] - 1, 1);
    for (const auto& k : kinds) {
        AddPick(timed, kKinds[first + k.index]), add(0, 1), add(1, 1), add(1, 1), add(0, 1), add(k.owner, 2);
        add(600, 2), add(500, 2), add(1, 1);                        // position, facing right
        add(2000, 2), add(0, 2), add(12, 1), add(0, 1), add(1, 1);  // budget, life, speed, acceleration, hits
        add(k.targetKind, 1), add(7, 2), add(0, 4), add(1, 1), add(-1, 1);
        for (int i = 0; i < 9; ++i) add(0, 1);
        for (int i = 0; i < 6; ++i) add(-1, 2);
        add(0, 1), add(1, 1), add(0, 2), add(255, 1), add(64, 1), add(0, 1);
        add(1000, 2), add(535, 2), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(0, 2), add(200, 1);
    }
    add(0, 1);                                            // no players to aim at
    add(3, 1), add(650, 2), add(450, 2);                  // the Seance out at (650, 450)
    for (int i = 0; i < 10; ++i) add(i * 5, 1);           // the countdowns
    for (int i = 0; i < 8; ++i) add(200, 1);              // the opacities
    out->push_back(timed);
    {
        // Player combat: the flights above before the local player, its pet and hostile players of
        // two teams, parties and sides.
        std::vector<uint8_t> combat = flights;
        auto add = [&combat](auto v, int n) {
            for (int i = 0; i < n; ++i) combat.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
        };
        for (int i = 0; i < kTimedBytes; ++i) add(0, 1);                    // no Seance, no countdowns
        add(1, 1), add(2, 1), add(3, 1), add(4, 1), add(0, 1), add(3, 1);  // combat; teams; guilds; map; event
        add(1, 1), add(3, 1), add(0, 1), add(1, 1), add(6, 1), add(2, 1), add(400, 2), add(500, 2);  // me
        add(0x37, 1);                                                                            // the pet
        add(3, 1);
        for (int i = 0; i < 3; ++i) {
            add(10 + i, 1), add(0x03, 1), add(50 + i, 2), add(i == 1 ? 3 : -1, 1), add(i, 1), add(i % 2, 1);
            add(i, 1), add(i % 2, 1), add(6, 1), add(i + 1, 1), add(i & 1, 1), add(0, 1), add(400 + 10 * i, 2), add(500, 2);
        }
        out->push_back(combat);
        // Monster attacks of a monster (id 500) on the drawn local player and its pet, which stand
        // on them: reactions, overrides, fixed conditions, the always-rolling kinds and 6463.
        std::vector<uint8_t> attacks;
        auto addA = [&attacks](auto v, int n) {
            for (int i = 0; i < n; ++i) attacks.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
        };
        addA(5, 4), addA(0, 1), addA(0, 1), addA(0, 1), addA(0, 1), addA(0, 1), addA(-1, 2);  // the local player present
        addA(0, 1), addA(0, 1);                                                           // no players, no monsters
        const int32_t kinds[] = {3401, 3472, 3454, 6463, 3300, 3092, 6408, 1248};
        addA(sizeof kinds / sizeof kinds[0] - 1, 1);
        for (int32_t kind : kinds) {
            AddPick(attacks, kind), addA(0, 1), addA(1, 1), addA(1, 1), addA(0, 1), addA(500, 2);  // shown, monster-owned
            addA(1000, 2), addA(500, 2), addA(1, 1), addA(40, 2), addA(40, 2), addA(0, 1), addA(0, 1), addA(1, 1);
            addA(0, 1), addA(-1, 2), addA(33205, 4), addA(1, 1), addA(-1, 1);
            for (int i = 0; i < 9; ++i) addA(0, 1);
            for (int i = 0; i < 6; ++i) addA(-1, 2);
            addA(0, 1), addA(0, 1), addA(0, 2), addA(255, 1), addA(64, 1), addA(0, 1);
            addA(0, 2), addA(0, 2), addA(0, 1), addA(0, 1), addA(0, 1), addA(0, 1), addA(0, 2), addA(200, 1);
        }
        addA(0, 1);                                                      // nobody aimed at
        for (int i = 0; i < kTimedBytes; ++i) addA(0, 1);                // no Seance, no countdowns
        for (int i = 0; i < 18; ++i) addA(0, 1);  // the player-combat block left at rest
        addA(1, 1), addA(1000, 2), addA(500, 2), addA(1, 1), addA(2, 1), addA(1, 1);  // hittable, guarding, state 2
        addA(1, 1), addA(1, 1), addA(40, 2), addA(2, 1), addA(0, 1), addA(0, 1), addA(1, 1), addA(0, 1);
        addA(10, 1), addA(5, 1), addA(3, 2), addA(7, 1), addA(300, 2), addA(999, 4);  // evasion, level, defence, HP
        addA(1 | 64, 1);                                                 // map (1, 1), player combat
        addA(1 | 2 | 4 | 8 | 32 | 64, 1), addA(3, 1), addA(1, 2), addA(5, 1), addA(1000, 2), addA(500, 2), addA(9, 1);
        out->push_back(attacks);
    }
    {
        // Aimed jumps at a remote player, at a player and a monster of one id, at the local player
        // and at no monster id, a jump its creator aimed, and companions of the local player, of
        // a remote one and of an owner out of the slots.
        std::vector<uint8_t> jumps;
        auto add = [&jumps](auto v, int n) {
            for (int i = 0; i < n; ++i) jumps.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
        };
        add(4, 4), add(0, 1), add(0, 1);                        // seed, safe state, war state
        add(0, 1), add(0, 1), add(0, 1), add(-1, 2);            // the local player present
        add(2, 1);                                              // two other players: the owner 33 and the target 55
        for (const int16_t id : {33, 55}) add(id / 3, 1), add(id / 3, 1), add(3, 1), add(id, 2), add(600 + 5 * id, 2), add(500, 2), add(0, 1), add(-1, 2), add(0, 1);
        add(1, 1), add(5, 1), add(55, 2), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(300, 2), add(520, 2);  // monster 55
        const struct {
            int32_t kind;
            int16_t owner;  // 7: the local player
            uint8_t action, targetKind;
            int16_t targetId, timer, life;
            uint8_t speed;
        } list[] = {{1941, 7, 0, 1, 55, 0, 0, 20},     {1956, 33, 0, 4, 55, 0, 0, 20}, {1789, 7, 0, 0, -1, 120, 120, 24},
                    {1941, 7, 0, 2, -1, 0, 0, 20},     {1956, 7, 0, 1, 7, 0, 0, 32},   {1791, 7, 0, 0, -1, 40, 0, 0},
                    {1794, 33, 0, 0, -1, 12, 0, 0},    {1795, 99, 1, 0, -1, 5, 0, 0}};
        add(sizeof list / sizeof list[0] - 1, 1);
        for (const auto& j : list) {
            AddPick(jumps, j.kind), add(j.action, 1), add(0, 1), add(1, 1);  // not looping, hit flag
            if (j.owner == 7)
                add(1, 1);
            else
                add(0, 1), add(j.owner, 2);
            add(500, 2), add(500, 2), add(1, 1);                                       // position, facing right
            add(j.timer, 2), add(j.life, 2), add(j.speed, 1), add(0, 1), add(2, 1);    // timer, life, speed, hits
            add(j.targetKind, 1), add(j.targetId, 2), add(31702, 4), add(2, 1), add(-1, 1);
            for (int i = 0; i < 8; ++i) add(0, 1);  // no fade, growth or delay, no ground walk
            for (int i = 0; i < 6; ++i) add(-1, 2);
            add(0, 1), add(0, 1), add(0, 2), add(255, 1), add(64, 1), add(0, 1);  // owner kinds, angle, alpha, scale
            // The landing point and a move direction that heads right whichever of its two
            // bytes is read first.
            add(620, 2), add(500, 2), add(0, 1), add(0, 1), add(127, 1), add(127, 1), add(0, 2), add(200, 1);
        }
        add(0, 1);  // nobody else aimed at
        out->push_back(jumps);
    }
    {
        // Chains of kinds, local and of player 20 (present) or 21 (absent), beside monster 40:
        // the chains held ahead of a player, the opacity kind, stepping explosions through both
        // gates of target kind 4, and the stages over a monster and over the local player.
        std::vector<uint8_t> chains;
        auto add = [&chains](auto v, int n) {
            for (int i = 0; i < n; ++i) chains.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
        };
        add(6, 4), add(0, 1), add(0, 1);                           // seed, safe state, war state
        add(0, 1), add(0, 1), add(0, 1), add(-1, 2);               // the local player present
        add(2, 1);                                                 // two players:
        add(3, 1), add(3, 1), add(1 | 2, 1), add(20, 2), add(600, 2), add(500, 2), add(0, 1), add(-1, 2), add(0, 1);
        add(9, 1), add(9, 1), add(0, 1), add(21, 2), add(700, 2), add(500, 2), add(0, 1), add(-1, 2), add(0, 1);
        add(1, 1);                                                 // monster 40
        add(5, 1), add(40, 2), add(1, 1), add(0, 1), add(0, 1), add(0, 1), add(900, 2), add(500, 2);
        const struct {
            int32_t kind;
            int16_t owner;
            uint8_t targetKind;
            int16_t targetId;
        } list[] = {{1715, 7, 0, 7},   {1715, 20, 0, 20}, {1718, 7, 1, 21}, {1720, 20, 0, -1},
                    {1727, 7, 0, 7},   {1727, 20, 4, 40}, {1732, 20, 2, 40}, {1736, 7, 1, 21}};
        add(sizeof list / sizeof list[0] - 1, 1);
        for (const auto& c : list) {
            AddPick(chains, c.kind), add(0, 1), add(0, 1), add(1, 1), add(0, 1), add(c.owner, 2);  // no loop
            add(500, 2), add(500, 2), add(1, 1);                       // position, facing right
            add(0, 2), add(0, 2), add(0, 1), add(0, 1), add(1, 1);     // timer, life, speed, acceleration, hits
            add(c.targetKind, 1), add(c.targetId, 2), add(31201, 4), add(2, 1), add(-1, 1);
            for (int i = 0; i < 8; ++i) add(0, 1);                    // no fade, growth or delay
            for (int i = 0; i < 6; ++i) add(-1, 2);
            add(0, 1), add(0, 1), add(0, 2), add(255, 1), add(64, 1), add(0, 1);  // owner kind, angle, alpha, scale
            add(0, 2), add(0, 2), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(0, 2), add(200, 1);
        }
        out->push_back(chains);
    }
    {
        // Spawners and charged follow-ups of the local player, of another player (55) who is
        // there and of one (56) who has left, beside a monster: a combo, a charge release, a
        // cast ending in a second effect, a held-kind cast, the launcher aimed in nearest-target
        // mode at 10007, charge and release from a spent timer, a drop and a slow follow-up.
        std::vector<uint8_t> seed;
        auto add = [&seed](auto v, int n) {
            for (int i = 0; i < n; ++i) seed.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
        };
        add(11, 4), add(0, 1), add(0, 1);                    // seed, safe state, war state
        add(0, 1), add(0, 1), add(0, 1), add(-1, 2);         // the local player present
        add(1, 1);                                           // player 55 with its shadow:
        add(3, 1), add(3, 1), add(3, 1), add(55, 2), add(700, 2), add(500, 2), add(0, 1), add(-1, 2), add(2, 1);
        add(1, 1);                                           // one monster:
        add(9, 1), add(40, 2), add(1, 1), add(1, 1), add(0, 1), add(0, 1), add(900, 2), add(500, 2);
        const struct {
            int32_t kind;
            int16_t owner;
            uint8_t targetKind;
            int16_t targetId;
        } list[] = {{1535, 7, 2, 40}, {1884, 55, 1, 7},   {1531, 7, 1, 55}, {2726, 56, 2, 10040},
                    {2638, 7, 4, 10007}, {2654, 55, 2, 40}, {2632, 7, 1, 55}, {2566, 56, 0, -1}};
        add(sizeof list / sizeof list[0] - 1, 1);
        for (const auto& e : list) {
            AddPick(seed, e.kind), add(0, 1), add(0, 1), add(1, 1);  // action 0, no loop, shown
            if (e.owner == 7)
                add(1, 1);
            else
                add(0, 1), add(e.owner, 2);
            add(880, 2), add(500, 2), add(1, 1);                      // position, facing right
            add(1, 2), add(0, 2), add(0, 1), add(0, 1), add(2, 1);    // timer, life, speed, acceleration, hits
            add(e.targetKind, 1), add(e.targetId, 2), add(0, 4), add(3, 1), add(-1, 1);
            for (int i = 0; i < 8; ++i) add(0, 1);  // no fade, growth or delay, no ground walk
            for (int i = 0; i < 6; ++i) add(-1, 2);
            add(0, 1), add(0, 1), add(0, 2), add(255, 1), add(64, 1), add(0, 1);
            add(0, 2), add(0, 2), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(0, 2), add(200, 1);
        }
        add(0, 1);  // nobody aimed at
        out->push_back(seed);
    }
    {
        // Volleys, four-follow-up parents and chain links of the local player and of a remote
        // one (id 20, held twice, each with a shadow), beside a monster, with both chain targets.
        std::vector<uint8_t> v;
        auto add = [&v](auto x, int n) {
            for (int i = 0; i < n; ++i) v.push_back(static_cast<uint8_t>(static_cast<int64_t>(x) >> (8 * i)));
        };
        add(6, 4), add(0, 1), add(0, 1);                         // seed, safe state, war state
        add(0, 1), add(0, 1), add(4, 1), add(10040, 2);          // the local player, nearest mode
        add(2, 1);                                               // two players with their shadows:
        add(3, 1), add(3, 1), add(0x23, 1), add(20, 2), add(700, 2), add(500, 2), add(0, 1), add(-1, 2), add(3, 1);
        add(4, 1), add(0, 1), add(0x23, 1), add(20, 2), add(760, 2), add(500, 2), add(0, 1), add(-1, 2), add(2, 1);
        add(1, 1), add(2, 1), add(40, 2), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(900, 2), add(500, 2);
        struct Cast {
            int32_t kind;
            bool local;
            uint8_t targetKind;
            int16_t targetId;
        };
        const Cast casts[] = {{1240, true, 0, -1},  {1252, true, 0, -1}, {1235, false, 0, -1}, {1251, true, 2, 40},
                              {2572, true, 2, 40},  {2575, false, 0, -1}, {2596, true, 1, 7},  {2597, false, 2, 20}};
        add(sizeof casts / sizeof casts[0] - 1, 1);
        for (const Cast& c : casts) {
            AddPick(v, c.kind), add(0, 1), add(0, 1), add(1, 1);  // action 0, no loop, shown
            if (c.local)
                add(1, 1);
            else
                add(0, 1), add(20, 2);
            add(1000, 2), add(500, 2), add(1, 1);                     // position, facing right
            add(4, 2), add(0, 2), add(0, 1), add(0, 1), add(2, 1);    // timer, life, speed, acceleration, hits
            add(c.targetKind, 1), add(c.targetId, 2), add(0, 4), add(1, 1), add(-1, 1);
            for (int i = 0; i < 8; ++i) add(0, 1);  // no fade, growth or delay, no ground walk
            for (int i = 0; i < 6; ++i) add(-1, 2);
            add(0, 1), add(0, 1), add(0, 2), add(255, 1), add(64, 1), add(0, 1);
            add(0, 2), add(0, 2), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(0, 2), add(200, 1);
        }
        add(0, 1);                                         // nobody aimed at
        for (int i = 0; i < kTimedBytes; ++i) add(0, 1);   // no Seance, no countdowns
        for (int i = 0; i < 12; ++i) add(0, 1);            // the player-combat block at rest,
        add(1000, 2), add(500, 2), add(0, 1), add(0, 1);   // the local player kept in place
        add(0, 1), add(1000, 2), add(500, 2);              // the character hits at rest
        for (int i = 0; i < 29; ++i) add(i == 23 ? 1 : 0, 1);  // map (1, 1)
        add(1000, 2), add(500, 2);
        add(20, 2), add(40, 2);                            // the chain targets
        out->push_back(v);
    }
    {
        // Stages that hand over and effects that cast for their owner: form E with two remote
        // holders of one id, the local player's chains, a seeker on its point, a flight that
        // bursts, a chain its target carries on and the owner casts, with the local player
        // present, missing and inactive.
        auto handOver = [](uint8_t mine) {
            std::vector<uint8_t> seed;
            auto add = [&seed](auto v, int n) {
                for (int i = 0; i < n; ++i) seed.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
            };
            add(11, 4), add(0, 1), add(0, 1), add(mine, 1), add(0, 1), add(4, 1), add(10005, 2);
            add(3, 1);  // three remote players: two holding id 20, one holding the local id
            const struct {
                uint8_t slot, bits;
                int16_t id, x, y;
            } players[] = {{3, 0x09, 20, 600, 400}, {9, 0x01, 20, 640, 420}, {12, 0x41, 7, 300, 300}};
            for (const auto& p : players) {
                add(p.slot, 1), add(p.slot, 1), add(p.bits, 1);
                if (!(p.bits & 64)) add(p.id, 2);
                add(p.x, 2), add(p.y, 2), add(4, 1), add(10005, 2), add(2, 1);
            }
            add(0, 1);  // no monsters
            const struct {
                int32_t kind;
                int16_t owner;  // -1: the local player
                uint8_t targetKind;
                int16_t targetId, timer;
                uint8_t setTarget;
            } effects[] = {{1748, 20, 0, -1, 0, 0},   {1742, -1, 2, 12, 0, 0},  {1863, -1, 0, -1, 0, 0},
                           {1247, 20, 2, 40, 0, 1},   {1960, -1, 1, 20, 0, 0},  {1589, -1, 0, -1, 90, 1},
                           {1710, 20, 1, 20, 0, 0},   {2680, -1, 0, -1, 0, 0}};
            add(sizeof effects / sizeof effects[0] - 1, 1);
            for (const auto& e : effects) {
                AddPick(seed, e.kind), add(0, 1), add(0, 1), add(1, 1);  // action 0, not looping, shown
                if (e.owner < 0)
                    add(1, 1);
                else
                    add(0, 1), add(e.owner, 2);
                add(500, 2), add(400, 2), add(1, 1);                              // position, facing right
                add(e.timer, 2), add(0, 2), add(32, 1), add(0, 1), add(2, 1);      // timer, life, speed, hits
                add(e.targetKind, 1), add(e.targetId, 2), add(33504, 4), add(3, 1), add(-1, 1);
                for (int i = 0; i < 8; ++i) add(0, 1);  // no fades, growth, delay or ground walk
                for (int i = 0; i < 6; ++i) add(-1, 2);
                add(0, 1), add(0, 1), add(0, 2), add(255, 1), add(64, 1), add(0, 1);  // owner, angle, alpha, scale
                add(564, 2), add(400, 2), add(e.setTarget, 1), add(0, 1), add(0, 1), add(0, 1), add(0, 2), add(200, 1);
            }
            return seed;
        };
        out->push_back(handOver(0));
        out->push_back(handOver(1));
        out->push_back(handOver(2));
        // The casts of kinds outside the pick list, by their own kind number.
        std::vector<uint8_t> casts = handOver(0);
        casts.resize(4 + 1 + 1 + 1 + 1 + 1 + 2);
        auto add = [&casts](auto v, int n) {
            for (int i = 0; i < n; ++i) casts.push_back(static_cast<uint8_t>(static_cast<int64_t>(v) >> (8 * i)));
        };
        add(1, 1), add(3, 1), add(3, 1), add(0x09, 1), add(20, 2), add(600, 2), add(400, 2), add(0, 1), add(-1, 2), add(1, 1);
        add(0, 1);
        const int32_t kinds[] = {2665, 2681, 2682, 2687, 2688, 2689, 2690, 1737};
        add(sizeof kinds / sizeof kinds[0] - 1, 1);
        for (size_t i = 0; i < sizeof kinds / sizeof kinds[0]; ++i) {
            AddRawKind(casts, kinds[i]), add(0, 1), add(1, 1), add(1, 1);
            if (i % 2)
                add(0, 1), add(20, 2);
            else
                add(1, 1);
            add(500, 2), add(400, 2), add(0, 1), add(0, 2), add(0, 2), add(0, 1), add(0, 1), add(1, 1);
            add(2, 1), add(10005, 2), add(33504, 4), add(2, 1), add(-1, 1);
            for (int k = 0; k < 8; ++k) add(0, 1);
            for (int k = 0; k < 6; ++k) add(-1, 2);
            add(0, 1), add(0, 1), add(0, 2), add(255, 1), add(64, 1), add(0, 1);
            add(0, 2), add(0, 2), add(0, 1), add(0, 1), add(0, 1), add(0, 1), add(0, 2), add(200, 1);
        }
        out->push_back(casts);
    }
}
