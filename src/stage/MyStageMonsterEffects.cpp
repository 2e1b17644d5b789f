// The attack and state effects of monsters, pets and Seances: the stage finds the companion,
// makes the effect at it, marks who cast it and plays the companion's attack sound when the
// local player is close enough to hear it.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "media/PackLookup.h"
#include "media/sound/EffectSound.h"
#include "objects/PetKinds.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Creates the effects that monsters, pets and Seances cast, and picks the attack sounds of the
// last two. The monster, pet attack and Seance attack methods follow one path: check the map, find
// the caster by server id, check the effect kind's range, spawn the effect at the caster, then
// stamp it with id, layer, attack value and one of these caster marks. They return null when a
// step fails. For pets and Seances the companion's kind and current action then select a sound
// from a sorted table, and PlayCompanionSound decides whether it is heard. The tables are searched
// by halving, so their order is checked at compile time.
constexpr uint8_t kCastByMonster = 1, kCastByPet = 4, kCastBySeance = 5;

// Guards the uses of g_pProject and its map further down: once this holds, the creating methods
// and PlayCompanionSound use both without testing them again.
bool HasMapMonsterEffects() { return g_pProject && g_pProject->GetMap(); }

// Joins adjacent literals at compile time, so the argument must itself be a u"" literal.
#define PET_ATTACK(f) u"sound/PET_Effect/" f

// The attack sounds of a pet kind range: the attack (action 6) and the special attack
// (action 7) of the small form (levels below 6), then of the large form; null plays nothing.
// Sorted, without overlaps.
struct PetAttackSounds {
    // Both ends belong to the range.
    int32_t first, last;
    // Indexed by column: 2 for the large form plus 1 for action 7. The slots run parallel; where a
    // file is null its slot is 0 and is not used.
    const char16_t* file[4];
    int16_t slot[4];
};

// Kinds between the ranges have no sounds. 9210105 stands in a row of its own because its large
// form is silent, unlike that of its neighbours on both sides.
constexpr PetAttackSounds kPetAttackSounds[] = {
    {9210011, 9210013, {PET_ATTACK(u"SW_Attack01.wav"), PET_ATTACK(u"SW_AttackS01.wav"), PET_ATTACK(u"LW_Attack01.wav"), PET_ATTACK(u"LW_AttackS01.wav")}, {23, 24, 28, 29}},
    {9210021, 9210023, {PET_ATTACK(u"SE_Attack01.wav"), PET_ATTACK(u"SE_AttackS01.wav"), PET_ATTACK(u"LE_Attack01.wav"), PET_ATTACK(u"LE_AttackS01.wav")}, {33, 34, 38, 39}},
    {9210031, 9210033, {PET_ATTACK(u"SP_Attack01.wav"), PET_ATTACK(u"SP_AttackS01.wav"), nullptr, PET_ATTACK(u"LP_AttackS01.wav")}, {49, 50, 0, 55}},
    {9210041, 9210046, {PET_ATTACK(u"ST_Attack01.wav"), PET_ATTACK(u"ST_AttackS01.wav"), PET_ATTACK(u"LT_Attack01.wav"), PET_ATTACK(u"LT_AttackS01.wav")}, {64, 65, 69, 70}},
    {9210051, 9210054, {PET_ATTACK(u"SJ_Attack01.wav"), PET_ATTACK(u"SJ_AttackS01.wav"), PET_ATTACK(u"LJ_Attack01.wav"), PET_ATTACK(u"LJ_AttackS01.wav")}, {74, 75, 79, 80}},
    {9210061, 9210064, {PET_ATTACK(u"SH_Attack01.wav"), PET_ATTACK(u"SH_AttackS01.wav"), PET_ATTACK(u"LH_Attack01.wav"), PET_ATTACK(u"LH_AttackS01.wav")}, {85, 86, 90, 91}},
    {9210071, 9210076, {PET_ATTACK(u"SB_Attack01.wav"), PET_ATTACK(u"SB_AttackS01.wav"), PET_ATTACK(u"LB_Attack01.wav"), PET_ATTACK(u"LB_AttackS01.wav")}, {800, 801, 805, 806}},
    {9210081, 9210084, {PET_ATTACK(u"SK_Attack01.wav"), PET_ATTACK(u"SK_AttackS01.wav"), PET_ATTACK(u"LK_Attack01.wav"), PET_ATTACK(u"LK_AttackS01.wav")}, {811, 812, 816, 817}},
    {9210091, 9210099, {PET_ATTACK(u"SD_Attack01.wav"), PET_ATTACK(u"SD_Attack02.wav"), PET_ATTACK(u"LD_Attack01.wav"), PET_ATTACK(u"LD_Attack02.wav")}, {821, 822, 826, 827}},
    {9210101, 9210104, {PET_ATTACK(u"SHT_Attack01.wav"), PET_ATTACK(u"SHT_AttackS01.wav"), PET_ATTACK(u"LHT_Attack01.wav"), PET_ATTACK(u"LHT_AttackS01.wav")}, {831, 832, 836, 837}},
    {9210105, 9210105, {PET_ATTACK(u"SHT_Attack01.wav"), PET_ATTACK(u"SHT_AttackS01.wav"), nullptr, nullptr}, {831, 832, 0, 0}},
    {9210106, 9210108, {PET_ATTACK(u"SHT_Attack01.wav"), PET_ATTACK(u"SHT_AttackS01.wav"), PET_ATTACK(u"LHT_Attack01.wav"), PET_ATTACK(u"LHT_AttackS01.wav")}, {831, 832, 836, 837}},
    {9210111, 9210116, {PET_ATTACK(u"salra_s_Attack01.wav"), PET_ATTACK(u"salra_s_Attack02.wav"), PET_ATTACK(u"salra_l_Attack01.wav"), PET_ATTACK(u"salra_l_Attack02.wav")}, {841, 842, 846, 847}},
    {9210121, 9210127, {PET_ATTACK(u"SGRF_Attack01.wav"), PET_ATTACK(u"SGRF_AttackS01.wav"), PET_ATTACK(u"LGRF_Attack01.wav"), PET_ATTACK(u"LGRF_AttackS01.wav")}, {851, 852, 856, 857}},
    {9210131, 9210136, {PET_ATTACK(u"SFEL_Attack1.wav"), PET_ATTACK(u"SFEL_Attack2.wav"), PET_ATTACK(u"LFEL_Attack1.wav"), PET_ATTACK(u"LFEL_Attack2.wav")}, {861, 862, 866, 867}},
    {9210911, 9210911, {PET_ATTACK(u"SD_Attack01.wav"), PET_ATTACK(u"SD_Attack02.wav"), PET_ATTACK(u"LD_Attack01.wav"), PET_ATTACK(u"LD_Attack02.wav")}, {821, 822, 826, 827}},
    {9212031, 9212031, {nullptr, nullptr, PET_ATTACK(u"LHT_Attack01.wav"), PET_ATTACK(u"LHT_AttackS01.wav")}, {0, 0, 836, 837}},
};

#undef PET_ATTACK

// Runs at compile time over the whole table, so a row added out of order stops the build instead
// of making FindPetSounds miss kinds.
constexpr bool PetRowsSorted() {
    for (size_t i = 0; i < std::size(kPetAttackSounds); ++i) {
        if (kPetAttackSounds[i].first > kPetAttackSounds[i].last) return false;
        // Equality counts as an overlap, since both ends of a range are inclusive.
        if (i > 0 && kPetAttackSounds[i - 1].last >= kPetAttackSounds[i].first) return false;
    }
    return true;
}
static_assert(PetRowsSorted());

const PetAttackSounds* FindPetSounds(int kind) {
    const PetAttackSounds* end = std::end(kPetAttackSounds);
    // Finds the first row that starts above the kind; only the row before it can contain the kind.
    // For 9210105 that is the row starting at 9210106, and one step back gives 9210105-9210105, a
    // match.
    const PetAttackSounds* it = std::upper_bound(std::begin(kPetAttackSounds), end, kind,
                                                 [](int k, const PetAttackSounds& r) { return k < r.first; });
    // A kind below 9210011 has no row before it, and stepping back would leave the table.
    if (it == std::begin(kPetAttackSounds)) return nullptr;
    --it;
    // Sorts out the gaps: 9210030 steps back to the row 9210021-9210023, lies above its last kind
    // and gets null.
    return kind <= it->last ? it : nullptr;
}

#define SEANCE_ATTACK(n) u"sound/Sean_Effect/GE_Attack_" n ".wav"

// The attack sounds of a Seance kind: in its action 2, then in its action 3; null plays nothing.
struct SeanceAttackSounds {
    // One exact kind per row, not a range as in the pet table.
    int32_t kind;
    // Indexed by action - 2; slot runs parallel to it.
    const char16_t* file[2];
    int16_t slot[2];
};

// Kinds may share files and still have their own slots: 6810004 and 6820004 both use files 05 and
// 06, in slots 2304 and 2305 and in slots 2314 and 2315.
constexpr SeanceAttackSounds kSeanceAttackSounds[] = {
    {6810001, {SEANCE_ATTACK(u"01"), nullptr}, {2300, 0}},
    {6810002, {SEANCE_ATTACK(u"02"), SEANCE_ATTACK(u"03")}, {2301, 2302}},
    {6810003, {SEANCE_ATTACK(u"04"), nullptr}, {2303, 0}},
    {6810004, {SEANCE_ATTACK(u"05"), SEANCE_ATTACK(u"06")}, {2304, 2305}},
    {6810005, {SEANCE_ATTACK(u"07"), nullptr}, {2306, 0}},
    {6810006, {SEANCE_ATTACK(u"08"), nullptr}, {2307, 0}},
    {6810007, {SEANCE_ATTACK(u"09"), nullptr}, {2308, 0}},
    {6810008, {SEANCE_ATTACK(u"10"), nullptr}, {2309, 0}},
    {6820001, {SEANCE_ATTACK(u"17"), SEANCE_ATTACK(u"18")}, {2310, 2311}},
    {6820002, {SEANCE_ATTACK(u"12"), nullptr}, {2312, 0}},
    {6820003, {SEANCE_ATTACK(u"11"), nullptr}, {2313, 0}},
    {6820004, {SEANCE_ATTACK(u"05"), SEANCE_ATTACK(u"06")}, {2314, 2315}},
    {6820005, {SEANCE_ATTACK(u"15"), nullptr}, {2316, 0}},
    {6820006, {SEANCE_ATTACK(u"16"), nullptr}, {2317, 0}},
    {6820007, {SEANCE_ATTACK(u"19"), nullptr}, {2318, 0}},
    {6820008, {SEANCE_ATTACK(u"13"), SEANCE_ATTACK(u"14")}, {2319, 2320}},
    {6830001, {SEANCE_ATTACK(u"20"), SEANCE_ATTACK(u"21")}, {2321, 2322}},
    {6830002, {SEANCE_ATTACK(u"22"), SEANCE_ATTACK(u"23")}, {2323, 2324}},
};

#undef SEANCE_ATTACK

// The halving search in FindSeanceSounds needs this order. The check lets equal neighbours pass,
// so a kind entered twice would build, and the search would find its first row.
static_assert(std::is_sorted(std::begin(kSeanceAttackSounds), std::end(kSeanceAttackSounds),
                             [](const SeanceAttackSounds& a, const SeanceAttackSounds& b) { return a.kind < b.kind; }));

const SeanceAttackSounds* FindSeanceSounds(int kind) {
    const SeanceAttackSounds* end = std::end(kSeanceAttackSounds);
    const SeanceAttackSounds* it = std::lower_bound(std::begin(kSeanceAttackSounds), end, kind,
                                                    [](const SeanceAttackSounds& r, int k) { return r.kind < k; });
    // The search stops at the first kind not below the wanted one, so equality must still be
    // tested: 6810009 stops at 6820001 and gives null. The end is tested first, because a kind
    // above 6830002 stops there and has no row to read.
    return it != end && it->kind == kind ? it : nullptr;
}

// A companion's attack sound at its effect: only in view, with a local player standing within
// 499 px across and 199 px up or down of the companion.
void PlayCompanionSound(const jObject_MyPlayer* me, jObject& companion, jObject_Effect& e, int slot,
                        const char16_t* file) {
    // Callers may pass a null file or player, but must have checked the project and its map, which
    // are used here untested.
    if (!file || !me || !e.IsInView(g_pProject->GetMap()->GetViewRect())) return;
    // The distance is taken to the companion, while the view test and the sound's place use the
    // effect. The cast drops the fraction, so 499.9 px counts as 499 and is still within reach.
    const int dx = static_cast<int>(me->GetX() - companion.GetX());
    const int dy = static_cast<int>(me->GetY() - companion.GetY());
    if (dx < -kPetSoundReachX || dx > kPetSoundReachX || dy < -kPetSoundReachY || dy > kPetSoundReachY) return;
    PlayEffectSoundAt(slot, file, static_cast<float>(me->GetX()), static_cast<float>(me->GetY()),
                      static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 0);
}

// Returns the first active companion whose owner has the id. The owner is tested here, so the
// callers can read m_pOwner without a test of their own.
template <typename Pool>
auto* FindCompanionOf(Pool& pool, int ownerId) {
    for (auto& c : pool)
        if (c.m_bActive && c.m_pOwner && c.m_pOwner->m_nServerId == ownerId) return &c;
    // The null needs the element's pointer type: both returns must deduce the same type, and a
    // plain nullptr would not.
    return static_cast<decltype(&*pool.begin())>(nullptr);
}

}  // namespace

jObject_Effect* MyStage::CreateMonsterEffect(int monsterId, int kind, int value) {
    if (!HasMapMonsterEffects() || kind == 0) return nullptr;
    // Monster effects have two ranges of kinds, both inclusive; for any other kind no monster is
    // looked up.
    if (!((kind >= 3001 && kind <= 4000) || (kind >= 6001 && kind <= 7000))) return nullptr;
    jObject_Monster* m = nullptr;
    for (jObject_Monster& slot : g_pProject->m_Monsters)
        if (slot.m_nServerId == monsterId) {
            m = &slot;
            break;
        }
    if (!m) return nullptr;
    double x = m->GetX(), y = m->GetY();
    // Kinds 3418 and 3424 turn the monster itself, before the spawn, so that the effect takes the
    // new direction. 3418 also leaves the monster's place for the fixed point 0, 1000.
    if (kind == 3418) {
        m->SetDirection(1);
        x = 0.0, y = 1000.0;
    } else if (kind == 3424) {
        // Half of the map's right edge: with an edge of 2000, a monster at x 1000 gets direction 1
        // and one at 999 gets -1.
        const int half = g_pProject->GetMap()->GetBounds().right >> 1;
        m->SetDirection(m->GetX() >= half ? 1 : -1);
    }
    jObject_Effect* e = SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, x, y, 0, m->GetDirection());
    if (!e) return nullptr;
    e->m_nServerId = m->m_nServerId;
    e->SetMapLayer(m->m_byLayer);
    e->m_nAttack = value;
    e->m_byOwnerType = kCastByMonster;
    return e;
}

jObject_Effect* MyStage::CreatePetAttackEffect(int ownerId, int kind, int value) {
    if (!HasMapMonsterEffects() || kind == 0) return nullptr;
    jObject_PET* pet = FindCompanionOf(g_pProject->m_Pets, ownerId);
    if (!pet || kind < 4001 || kind > 4500) return nullptr;
    jObject_Effect* e = SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, pet->GetX(), pet->GetY(), 0,
                                    pet->GetDirection());
    if (!e) return nullptr;
    // The effect carries the owner's server id; the mark kCastByPet is what tells it from an
    // effect of the owner's own.
    e->m_nServerId = pet->m_pOwner->m_nServerId;
    e->SetMapLayer(pet->m_byLayer);
    e->m_nAttack = value;
    e->m_byOwnerType = kCastByPet;
    const int action = pet->GetAction();
    const PetAttackSounds* row = FindPetSounds(pet->m_nKind);
    // In an action other than 6 or 7, or with a kind that has no row, the effect is still made,
    // without a sound.
    if (row && (action == 6 || action == 7)) {
        // The large form in action 7 gives 2 + 1 = 3, the small form in action 6 gives 0. Kind
        // 9210031 in its large form and action 6 reaches column 2, whose null file plays nothing.
        const int column = (IsLargePet(pet->GetLevel()) ? 2 : 0) + (action == 7 ? 1 : 0);
        PlayCompanionSound(m_pMyPlayer, *pet, *e, row->slot[column], row->file[column]);
    }
    return e;
}

jObject_Effect* MyStage::CreateSeanceAttackEffect(int ownerId, int kind, int value) {
    if (!HasMapMonsterEffects() || kind == 0) return nullptr;
    jObject_Seance* s = FindCompanionOf(g_pProject->m_Seances, ownerId);
    if (!s || kind < 8000 || kind > 8999) return nullptr;
    // The place goes through RoundTenth here; the pet and monster effects take theirs as it is.
    jObject_Effect* e = SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, RoundTenth(s->GetX()),
                                    RoundTenth(s->GetY()), 0, s->GetDirection());
    if (!e) return nullptr;
    e->m_nServerId = s->m_pOwner->m_nServerId;
    e->m_nAttack = value;
    e->SetMapLayer(s->m_byLayer);
    e->m_byOwnerType = kCastBySeance;
    // The Seance's copies of its owner's combat values, where the owner's own skill effects
    // carry them; the signed byte is widened.
    e->m_nCasterGuildId = s->m_nOwnerValue1;
    e->m_nCasterPartyId = s->m_anLookValue[0];
    e->m_nCasterTeamId = s->m_anLookValue[1];
    e->m_byCasterWarSide = s->m_nOwnerValue2;
    e->m_byCasterSnapA = s->m_abyLookValue[0];
    e->m_byCasterSnapB = s->m_abyLookValue[1];
    // The cast reads the byte as signed before it is widened, so 255 arrives as -1.
    e->m_nCasterMatchMode = static_cast<int8_t>(s->m_abyLookValue[2]);
    e->m_szName.Set(s->m_pOwner->m_szName.c_str());
    const int action = s->GetAction();
    const SeanceAttackSounds* row = FindSeanceSounds(s->m_nKind);
    // The action test also keeps the index in range: 2 reads entry 0, 3 reads entry 1.
    if (row && (action == 2 || action == 3))
        PlayCompanionSound(m_pMyPlayer, *s, *e, row->slot[action - 2], row->file[action - 2]);
    return e;
}

// Looks up no companion: the effect is spawned at 0, 0 with direction 0, and no caster id, mark,
// layer or attack value is set here.
jObject_Effect* MyStage::CreatePetOtherEffect(int kind) {
    if (kind == 0 || kind < 5001 || kind > 5200) return nullptr;
    return SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, 0.0, 0.0, 0, 0);
}
