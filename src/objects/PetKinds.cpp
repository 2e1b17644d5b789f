/*
 * Turns a pet's id, action, frame and size into sounds, and answers the pet logic's questions
 * about its owner. Once per step a family's Run function finds the pet's kind, walks that family's
 * table and lets RunRule test each row that matches the action and kind. Periodic rows share the
 * pet's per-action timers: a zero timer lets the row fire, and firing sets it again. The petowner
 * functions read the same facts from either player class, trying the local one first.
 */
#include "objects/PetKinds.h"

#include <cstdlib>
#include <iterator>

#include "media/sound/EffectSound.h"
#include "media/jMotion.h"
#include "data/PetData.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PET.h"

namespace {

// Both ends are inclusive, and a kind may own several ranges.
struct KindRange {
    PetKind kind;
    int32_t first, last;
};

// Ids in the gaps belong to no kind: 9210093 is D and 9210911 is D again, but 9210100 falls
// between D and HT and gives None.
constexpr KindRange kFlyingKinds[] = {
    {PetKind::E, 9210021, 9210023},   {PetKind::J, 9210051, 9210054},   {PetKind::B, 9210071, 9210076},
    {PetKind::D, 9210091, 9210099},   {PetKind::D, 9210911, 9210911},   {PetKind::HT, 9210101, 9210108},
    {PetKind::GRF, 9210121, 9210127}, {PetKind::FEL, 9210131, 9210136}, {PetKind::M01, 9212011, 9212014},
    {PetKind::M01, 9212031, 9212031}, {PetKind::M01, 9212041, 9212041}, {PetKind::M01, 9212061, 9212061},
};

constexpr KindRange kGroundKinds[] = {
    {PetKind::W, 9210011, 9210013}, {PetKind::P, 9210031, 9210033},     {PetKind::T, 9210041, 9210046},
    {PetKind::H, 9210061, 9210064}, {PetKind::K, 9210081, 9210084},     {PetKind::Salra, 9210111, 9210116},
    {PetKind::M02, 9212021, 9212024},
};

// The first range that holds the id wins, so ranges within one table must not overlap.
template <size_t N>
PetKind FindKind(const KindRange (&table)[N], int32_t id) {
    for (const KindRange& r : table)
        if (id >= r.first && id <= r.last) return r.kind;
    return PetKind::None;
}

enum class TriggerPetKinds : uint8_t {
    Periodic,    // frame 0 with the action's timer at 0; the timer then takes the period
    Frame,       // the last step (frame delay 1) of one of the named frames
    Entry,       // the first step of frame 0
    EntryTimer,  // the first step of frame 0 while the action's timer is 0
    JumpEntry,   // the first step of frame 0; the file by the jump kind (1 or 2)
};

// One bit per action, so a row can name several: Act(4) | Act(10) is 16 + 1024 = 1040. The mask
// has 16 bits, so a must stay within 0-15.
constexpr uint16_t Act(int a) { return static_cast<uint16_t>(1u << a); }

// One row of a family's sound table. A size without a file plays nothing; it still arms the
// timer when its period is above 0.
struct SoundRule {
    // None in a row matches every pet run through that table, including one whose id has no kind.
    PetKind kind;
    uint16_t actions;
    TriggerPetKinds trigger;
    int16_t period[2];  // small, large
    int8_t frames[2];   // for Frame; -1 unused
    const char16_t* file[2];
    // Indexed by size like file and period, except in JumpEntry rows, where file and slot are
    // indexed by the jump kind less 1.
    int16_t slot[2];
    bool ridden = false;     // only while the owner rides the pet
    bool wide = false;       // heard 249 up or down
    // Both ends are inclusive; idLast 0 means no limit.
    int32_t idFirst = 0, idLast = 0;  // further limited to these ids when idLast is set
};

// Adjacent literals join at compile time, so f must be a string literal and not a variable.
#define PET_SND(f) u"sound/PET_Effect/" f

// The null file in the first row keeps a small J silent in action 0, yet its timer still takes
// 200. The B row for action 2 covers only ids 9210071-9210074, so 9210075 and 9210076 make no
// sound there although they are of kind B.
constexpr SoundRule kFlyingSounds[] = {
    {PetKind::J, Act(0), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {nullptr, PET_SND(u"LJ_KRR01.wav")}, {0, 81}},
    {PetKind::E, Act(1), TriggerPetKinds::Periodic, {400, 400}, {-1, -1}, {PET_SND(u"SE_KRR01.wav"), PET_SND(u"LE_KRR01.wav")}, {35, 40}},
    {PetKind::J, Act(1), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"SJ_KRR01.wav"), PET_SND(u"LJ_Howling01.wav")}, {76, 82}},
    {PetKind::B, Act(1), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"SB_KRR01.wav"), PET_SND(u"LB_KRR01.wav")}, {802, 807}},
    {PetKind::D, Act(1), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"SD_howling02.wav"), PET_SND(u"LD_howling02.wav")}, {823, 828}},
    {PetKind::HT, Act(1), TriggerPetKinds::Periodic, {120, 120}, {-1, -1}, {PET_SND(u"SHT_KRR01.wav"), PET_SND(u"LHT_KRR01.wav")}, {833, 838}},
    {PetKind::GRF, Act(1), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"SGRF_KRR01.wav"), PET_SND(u"LGRF_KRR01.wav")}, {853, 858}},
    {PetKind::FEL, Act(1), TriggerPetKinds::Periodic, {120, 120}, {-1, -1}, {PET_SND(u"SFEL_Stay2.wav"), PET_SND(u"LFEL_Stay2.wav")}, {863, 868}},
    {PetKind::M01, Act(1), TriggerPetKinds::Periodic, {400, 400}, {-1, -1}, {PET_SND(u"LM0101.wav"), PET_SND(u"LM0101.wav")}, {43, 43}},
    {PetKind::E, Act(2), TriggerPetKinds::Periodic, {400, 400}, {-1, -1}, {PET_SND(u"SE_Howling01.wav"), PET_SND(u"LE_Howling01.wav")}, {36, 41}},
    {PetKind::J, Act(2), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"SJ_Howling01.wav"), PET_SND(u"LJ_Howling02.wav")}, {77, 83}},
    {PetKind::B, Act(2), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"SB_Howling01.wav"), PET_SND(u"LB_Howling01.wav")}, {803, 808},
     false, false, 9210071, 9210074},
    {PetKind::D, Act(2), TriggerPetKinds::Periodic, {320, 320}, {-1, -1}, {PET_SND(u"SD_howling03.wav"), PET_SND(u"LD_howling03.wav")}, {824, 829}},
    {PetKind::HT, Act(2), TriggerPetKinds::Periodic, {80, 40}, {-1, -1}, {PET_SND(u"SHT_Howling01.wav"), PET_SND(u"LHT_Howling01.wav")}, {834, 839}},
    {PetKind::GRF, Act(2), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"SGRF_Howling01.wav"), PET_SND(u"LGRF_Howling01.wav")}, {854, 859}},
    {PetKind::FEL, Act(2), TriggerPetKinds::Periodic, {120, 120}, {-1, -1}, {PET_SND(u"SFEL_Stay3.wav"), PET_SND(u"LFEL_Stay3.wav")}, {864, 869}},
    {PetKind::M01, Act(2), TriggerPetKinds::Periodic, {400, 400}, {-1, -1}, {PET_SND(u"LM0102.wav"), PET_SND(u"LM0102.wav")}, {44, 44}},
    {PetKind::E, Act(4) | Act(10), TriggerPetKinds::Frame, {0, 0}, {0, -1}, {PET_SND(u"hawk_fly.wav"), PET_SND(u"hawk_fly.wav")}, {60, 60},
     false, true},
    {PetKind::E, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SE_Die1.wav"), PET_SND(u"LE_Die1.wav")}, {37, 42}},
    {PetKind::J, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SJ_Die1.wav"), PET_SND(u"LJ_Die1.wav")}, {78, 84}},
    {PetKind::B, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SB_Die1.wav"), PET_SND(u"LB_Die1.wav")}, {804, 809}},
    {PetKind::D, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SD_Die01.wav"), PET_SND(u"LD_Die01.wav")}, {825, 830}},
    {PetKind::HT, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SHT_Die1.wav"), PET_SND(u"LHT_Die1.wav")}, {835, 840}},
    {PetKind::GRF, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SGRF_Die1.wav"), PET_SND(u"LGRF_Die1.wav")}, {855, 860}},
    {PetKind::FEL, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SFEL_Die1.wav"), PET_SND(u"LFEL_Die1.wav")}, {865, 870}},
    {PetKind::M01, Act(12), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"LM0103.wav"), PET_SND(u"LM0103.wav")}, {45, 45}},
};

// P and T split their howl by size: the large pet has it in action 1 and the small one in action
// 2. The other size has neither a file nor a period there, so its timer is left alone. The None
// row gives the jump sound to any ridden ground pet.
constexpr SoundRule kGroundSounds[] = {
    {PetKind::W, Act(0), TriggerPetKinds::Periodic, {600, 600}, {-1, -1}, {PET_SND(u"SW_KRR01.wav"), PET_SND(u"LW_KRR01.wav")}, {25, 30}},
    {PetKind::P, Act(0), TriggerPetKinds::Periodic, {600, 600}, {-1, -1}, {PET_SND(u"SP_KRR01.wav"), PET_SND(u"LP_KRR01.wav")}, {51, 56}},
    {PetKind::T, Act(0), TriggerPetKinds::Periodic, {600, 600}, {-1, -1}, {PET_SND(u"ST_KRR01.wav"), PET_SND(u"LT_KRR01.wav")}, {66, 71}},
    {PetKind::P, Act(1), TriggerPetKinds::Periodic, {0, 400}, {-1, -1}, {nullptr, PET_SND(u"LP_Howling01.wav")}, {0, 57}},
    {PetKind::T, Act(1), TriggerPetKinds::Periodic, {0, 400}, {-1, -1}, {nullptr, PET_SND(u"LT_Howling01.wav")}, {0, 72}},
    {PetKind::M02, Act(1), TriggerPetKinds::Periodic, {40, 40}, {-1, -1}, {PET_SND(u"LM0201.wav"), PET_SND(u"LM0201.wav")}, {46, 46}},
    {PetKind::H, Act(1), TriggerPetKinds::Frame, {0, 0}, {2, -1}, {PET_SND(u"SH_KRR01.wav"), PET_SND(u"LH_KRR01.wav")}, {87, 92}},
    {PetKind::K, Act(1), TriggerPetKinds::Frame, {0, 0}, {2, -1}, {PET_SND(u"SK_KRR01.wav"), PET_SND(u"LK_KRR01.wav")}, {813, 818}},
    {PetKind::Salra, Act(1), TriggerPetKinds::Frame, {0, 0}, {2, -1}, {PET_SND(u"salra_s_wait02.wav"), PET_SND(u"salra_l_wait02.wav")}, {843, 848}},
    {PetKind::W, Act(2), TriggerPetKinds::Periodic, {200, 200}, {-1, -1}, {PET_SND(u"SW_Howling01.wav"), PET_SND(u"LW_Howling01.wav")}, {26, 31}},
    {PetKind::P, Act(2), TriggerPetKinds::Periodic, {400, 0}, {-1, -1}, {PET_SND(u"SP_Howling01.wav"), nullptr}, {52, 0}},
    {PetKind::T, Act(2), TriggerPetKinds::Periodic, {400, 0}, {-1, -1}, {PET_SND(u"ST_Howling01.wav"), nullptr}, {67, 0}},
    {PetKind::H, Act(2), TriggerPetKinds::Frame, {0, 0}, {3, -1}, {PET_SND(u"SH_Howling01.wav"), PET_SND(u"LH_Howling01.wav")}, {88, 93}},
    {PetKind::K, Act(2), TriggerPetKinds::Frame, {0, 0}, {3, -1}, {PET_SND(u"SK_Howling01.wav"), PET_SND(u"LK_Howling01.wav")}, {814, 819}},
    {PetKind::Salra, Act(2), TriggerPetKinds::Frame, {0, 0}, {3, -1}, {PET_SND(u"salra_s_wait03.wav"), PET_SND(u"salra_l_wait03.wav")}, {813, 818}},
    {PetKind::M02, Act(2), TriggerPetKinds::EntryTimer, {0, 0}, {-1, -1}, {PET_SND(u"LM0202.wav"), PET_SND(u"LM0202.wav")}, {47, 47}},
    {PetKind::W, Act(4) | Act(10), TriggerPetKinds::Frame, {0, 0}, {0, -1}, {PET_SND(u"wolf_run.wav"), PET_SND(u"wolf_run.wav")}, {59, 59}, true},
    {PetKind::P, Act(4) | Act(10), TriggerPetKinds::Frame, {0, 0}, {0, 2}, {PET_SND(u"panda_run.wav"), PET_SND(u"panda_run.wav")}, {61, 61}, true},
    {PetKind::W, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SW_Die1.wav"), PET_SND(u"LW_Die1.wav")}, {27, 32}},
    {PetKind::P, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SP_Die1.wav"), PET_SND(u"LP_Die1.wav")}, {53, 58}},
    {PetKind::T, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"ST_Die1.wav"), PET_SND(u"LT_Die1.wav")}, {68, 73}},
    {PetKind::H, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SH_Die1.wav"), PET_SND(u"LH_Die1.wav")}, {89, 94}},
    {PetKind::K, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"SK_Die1.wav"), PET_SND(u"LK_Die1.wav")}, {815, 820}},
    {PetKind::Salra, Act(8), TriggerPetKinds::Entry, {0, 0}, {-1, -1}, {PET_SND(u"salra_s_Die1.wav"), PET_SND(u"salra_l_Die1.wav")}, {815, 820}},
    {PetKind::None, Act(9), TriggerPetKinds::JumpEntry, {0, 0}, {-1, -1}, {PET_SND(u"Pet_Jump01.wav"), PET_SND(u"Pet_Jump02.wav")}, {62, 63},
     true, true},
    {PetKind::M02, Act(12), TriggerPetKinds::Periodic, {600, 600}, {-1, -1}, {PET_SND(u"LM0203.wav"), PET_SND(u"LM0203.wav")}, {48, 48}},
};

#undef PET_SND

// The delay counts the ticks left, so a frame of duration 6 shows 5 on its first step. Without
// frame data there is no entry step.
bool IsEntryStep(jObject& pet) {
    const jMotionFrame* f = pet.GetFrameData();
    return pet.GetFrame() == 0 && f && pet.GetFrameDelay() == f->sDuration - 1;
}

// Frame 0 can last several steps, so a Periodic row relies on the timer set after the first hit to
// stay quiet on the next ones. A Frame row with frames {0, 2} can fire twice in one run of the
// action, once at the end of each frame.
bool Fires(const SoundRule& r, jObject_PET& pet) {
    switch (r.trigger) {
    case TriggerPetKinds::Periodic: return pet.GetFrame() == 0 && pet.GetActionTimer() == 0;
    case TriggerPetKinds::Frame:
        return pet.GetFrameDelay() == 1 && (pet.GetFrame() == r.frames[0] || pet.GetFrame() == r.frames[1]);
    case TriggerPetKinds::Entry:
    case TriggerPetKinds::JumpEntry: return IsEntryStep(pet);
    case TriggerPetKinds::EntryTimer: return IsEntryStep(pet) && pet.GetActionTimer() == 0;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

// The row's rules for the pet's current action; the kind was found in the row's family.
void RunRule(const SoundRule& r, jObject_PET& pet) {
    // The gates come before Fires and the timer, so a rejected row changes nothing and can still
    // fire on a later step.
    if (r.ridden && !pet.m_bCarry.Get()) return;
    if (r.idLast && (pet.m_nKind < r.idFirst || pet.m_nKind > r.idLast)) return;
    if (!IsPetNearLocalPlayer(pet, r.wide ? kPetSoundWideReachY : kPetSoundReachY)) return;
    if (!Fires(r, pet)) return;
    // Handled before the size is looked up, because the two files here stand for jump kinds: kind
    // 1 plays slot 62, kind 2 slot 63, and any other value is silent.
    if (r.trigger == TriggerPetKinds::JumpEntry) {
        const int jump = pet.m_nJumpKind;
        if (jump == 1 || jump == 2) pet.PlayPetSound(r.slot[jump - 1], r.file[jump - 1]);
        return;
    }
    // Level 5 gives index 0 and level 6 gives index 1.
    const int size = IsLargePet(pet.m_cLevel.Get()) ? 1 : 0;
    if (r.file[size]) pet.PlayPetSound(r.slot[size], r.file[size]);
    // The period also depends on size: HT in action 2 waits 80 when small and 40 when large. The
    // timer is set whether or not a file was played.
    if (r.trigger == TriggerPetKinds::Periodic && r.period[size] > 0) pet.SetActionTimer(r.period[size]);
}

// Does not stop at the first match, so several rows may serve one kind and action.
template <size_t N>
void RunSounds(const SoundRule (&table)[N], PetKind kind, jObject_PET& pet) {
    const int action = pet.GetAction();
    // Keeps the shift in Act defined and its bit inside the 16-bit mask.
    if (action < 0 || action > 15) return;
    for (const SoundRule& r : table)
        if ((r.actions & Act(action)) && (r.kind == kind || r.kind == PetKind::None))
            RunRule(r, pet);
}

}  // namespace

// An id of the other family gives None: 9210011 is W in the ground table but unknown here.
PetKind FindFlyingPetKind(int32_t id) { return FindKind(kFlyingKinds, id); }
PetKind FindGroundPetKind(int32_t id) { return FindKind(kGroundKinds, id); }

// Without a local player nothing is near, which silences the tables altogether. The casts cut
// toward zero, so a difference of 499.9 counts as 499 and is still heard, while 500.0 is not; the
// same holds on the negative side.
bool IsPetNearLocalPlayer(const jObject& pet, int yReach) {
    if (!g_pMyPlayer) return false;
    const int dx = static_cast<int>(g_pMyPlayer->GetX() - pet.GetX());
    const int dy = static_cast<int>(g_pMyPlayer->GetY() - pet.GetY());
    return dx >= -kPetSoundReachX && dx <= kPetSoundReachX && dy >= -yReach && dy <= yReach;
}

// The local player is the listener and the pet the source, so both positions are passed. The null
// check is needed here too, since this method can be called without the distance test.
void jObject_PET::PlayPetSound(int slot, const char16_t* file) {
    if (!g_pMyPlayer) return;
    PlayEffectSoundAt(slot, file, static_cast<float>(g_pMyPlayer->GetX()), static_cast<float>(g_pMyPlayer->GetY()),
                      static_cast<float>(GetX()), static_cast<float>(GetY()), 0);
}

namespace petowner {

namespace {
// The local player is ruled out by pointer before the cast, so it never counts as a remote one.
const jObject_Player* Remote(const jObject* owner) {
    return owner && owner != g_pMyPlayer ? dynamic_cast<const jObject_Player*>(owner) : nullptr;
}
// Decided by the object's class and not by comparing it with g_pMyPlayer.
const jObject_MyPlayer* Local(const jObject* owner) {
    return owner ? dynamic_cast<const jObject_MyPlayer*>(owner) : nullptr;
}
}  // namespace

// Both player classes feed the same three locals, so one test serves both. On false, kind and id
// are left untouched, so the caller must check the result before reading them.
bool GetTarget(const jObject* owner, uint8_t* kind, int16_t* id) {
    int k = 0, count = 0, target = -1;
    if (const jObject_MyPlayer* me = Local(owner)) {
        k = me->m_chSkillTargetKind, count = me->m_chSkillTargetCount, target = me->m_asSkillTargetId[0];
    } else if (const jObject_Player* p = Remote(owner)) {
        k = p->m_chSkillTargetKind, count = p->m_chSkillTargetCount, target = p->m_asSkillTargetId[0];
    }
    // k stays 0 for a null owner or one of another class, so this covers them as well. Only entry
    // 0 is looked at: -1 there means no target even when the count is 2.
    if (k == 0 || count <= 0 || target == -1) return false;
    *kind = static_cast<uint8_t>(k);
    *id = static_cast<int16_t>(target);
    return true;
}

// An owner that is neither kind of player counts as not mounted.
bool IsMounted(const jObject* owner) {
    if (const jObject_MyPlayer* me = Local(owner)) return me->m_bRiding;
    if (const jObject_Player* p = Remote(owner)) return p->m_bRiding;
    return false;
}

// The two classes keep this state in different fields: the hold time for the local player, the
// rush hold for another one.
bool IsBusy(const jObject* owner) {
    if (const jObject_MyPlayer* me = Local(owner)) return me->m_nHoldTime > 0;
    if (const jObject_Player* p = Remote(owner)) return p->m_nRushHold > 0;
    return false;
}

bool IsDown(const jObject* owner) {
    if (const jObject_MyPlayer* me = Local(owner)) return me->m_bDead != 0;
    if (const jObject_Player* p = Remote(owner)) return p->m_bDead != 0;
    return false;
}

}  // namespace petowner

// Returns the zero defaults for a null record or a level outside 1-10. Levels start at 1 and lines
// at 0, so level 1 reads lines[0] and level 10 reads lines[9].
PetLevelValues GetPetLevelValues(const PetItemRec* record, int level) {
    PetLevelValues v;
    if (!record || level < 1 || level > 10) return v;
    // Columns Q, R, S and T of the level's line.
    const PetLineGroup& g = record->lines[level - 1];
    v.attackRange = g.mu[4];
    v.searchRadius = g.mu[5];
    v.pickupReach = g.mu[6];
    v.attackSpeedClass = g.mu[7];
    return v;
}

// The kind is looked up from the id on each call, so a changed m_nKind takes effect at the next
// step.
void RunFlyingPetSounds(jObject_PET& pet) { RunSounds(kFlyingSounds, FindFlyingPetKind(pet.m_nKind), pet); }
// A pet of unknown kind can still get the jump sound here, through the row marked None.
void RunGroundPetSounds(jObject_PET& pet) { RunSounds(kGroundSounds, FindGroundPetKind(pet.m_nKind), pet); }

// Writes the slot of the current action only, so other actions keep their timers. There are slots
// for actions 0-13; for others the call does nothing. A negative n is stored as 0, which means
// ready.
void jObject_PET::SetActionTimer(int n) {
    const int a = GetAction();
    if (a >= 0 && a < 14) m_anActionTimer[a] = n < 0 ? 0 : n;
}

// Actions without a slot report 1, never 0. Periodic and EntryTimer rows therefore cannot fire for
// them; a 0 would let them repeat, since SetActionTimer could not hold them back.
int jObject_PET::GetActionTimer() {
    const int a = GetAction();
    return a >= 0 && a < 14 ? m_anActionTimer[a] : 1;
}

bool jObject_PET::IsNearLocalPlayer(int yReach) const { return IsPetNearLocalPlayer(*this, yReach); }
