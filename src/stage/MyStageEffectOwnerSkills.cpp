// Skill and character effects that stand on the character who cast them while their animation
// plays. Three bodies: A stands one pixel ahead of its owner, B stays where it was made, C
// stands on its owner and drifts by its speed. A few kinds tested in the bodies fade, copy
// skill values, cast a follow-up or leave an attached effect on the owner.
#include <initializer_list>

#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// A kind listed neither here nor in kBodyBKinds runs body C, so taking one out of a table does not
// stop it but changes how it moves and ends. This table is asked first and would win for a kind
// listed in both.
constexpr EffectKindRange kBodyAKinds[] = {
    {1233, 1233, 1}, {1244, 1244, 1}, {1255, 1255, 1}, {1257, 1257, 1}, {1259, 1259, 1}, {1262, 1262, 1},
    {1269, 1270, 1}, {1272, 1272, 1}, {1275, 1275, 1}, {1277, 1277, 1}, {1323, 1323, 1}, {1340, 1340, 1},
    {1401, 1401, 1}, {1406, 1408, 1}, {1422, 1422, 1}, {1427, 1427, 1}, {1430, 1432, 1}, {1455, 1456, 1},
    {1566, 1566, 1}, {1574, 1574, 1}, {1598, 1598, 1}, {1600, 1600, 1}, {1602, 1602, 1}, {1605, 1605, 1},
    {1620, 1620, 1}, {1622, 1622, 1}, {1624, 1624, 1}, {1626, 1626, 1}, {1630, 1630, 1}, {1640, 1640, 1},
    {1650, 1650, 1}, {1660, 1660, 1}, {1668, 1668, 1}, {1677, 1677, 1}, {1770, 1770, 1}, {1800, 1803, 1},
    {1805, 1806, 1}, {1811, 1811, 1}, {1815, 1815, 1}, {1817, 1817, 1}, {1819, 1819, 1}, {1877, 1877, 1},
    {2728, 2728, 1}, {2733, 2734, 1}, {2736, 2736, 1},
};
// The kinds BodyB tests by number (1334, 1764, 2556, 2558 and 1878 to 1880) must stay covered
// here, or their branches are never reached.
constexpr EffectKindRange kBodyBKinds[] = {
    {1232, 1232, 1}, {1246, 1246, 1}, {1248, 1248, 1}, {1290, 1291, 1}, {1294, 1294, 1}, {1315, 1318, 1},
    {1333, 1335, 1}, {1341, 1341, 1}, {1603, 1603, 1}, {1623, 1623, 1}, {1627, 1627, 1}, {1633, 1633, 1},
    {1637, 1637, 1}, {1747, 1747, 1}, {1763, 1765, 1}, {1878, 1880, 1}, {2520, 2520, 1}, {2556, 2558, 1},
    {2669, 2669, 1},
};
// Body C's kinds freed as soon as their last frame shows.
constexpr EffectKindRange kLastFrameKinds[] = {
    {1319, 1321, 1}, {1558, 1558, 1}, {1573, 1573, 1}, {1575, 1578, 1}, {1586, 1586, 1}, {1592, 1596, 2},
    {1708, 1709, 1}, {1752, 1752, 1}, {1766, 1766, 1}, {2685, 2685, 1}, {2725, 2725, 1},
};

bool Is(int32_t kind, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds)
        if (k == kind) return true;
    return false;
}

// Value row k of a record at a level; 0 for a row or level the record does not hold.
float RowValue(const SkillDataRec* rec, int k, int level) {
    const SkillEffect* row = M000011Tbl::GetValueRow(rec, k);
    // Levels count from 1, so level 3 reads values[2]. The range test stands before the index,
    // which keeps level 0 from reading ahead of the array.
    return row && level >= 1 && level <= kSkillLevels ? row->values[level - 1] : 0.0f;
}

// A follow-up cast through the effect's owner: the local player while it is active, else the
// remote player with the effect's id; null when there is none or nothing was made.
struct Cast {
    jObject_Effect* f = nullptr;
    // Set even when nothing was made, so it tells only which kind of owner was asked; callers test
    // f first.
    bool local = false;
};
Cast CastThroughOwner(MyStage& stage, jObject_Effect& e, int kind) {
    Cast c;
    if (EffectOwnedLocally(stage, e)) {
        c.local = true;
        // The attack value comes from the caster, not from the effect: the local player's damage
        // is asked for now, while a remote player's is the value stored on it. Aim1585 later
        // replaces it with the effect's own for two character classes.
        c.f = stage.CreateMySkillEffect(g_pMyPlayer ? g_pMyPlayer : stage.m_pMyPlayer, kind,
                                        stage.m_pMyPlayer->GetAttackDamage(), 1, 0, 0);
    } else if (jObject_Player* p = jProject::FindPlayerOf(&e)) {
        c.f = stage.CreatePlayerSkillEffect(p, kind, p->m_nSkillAttackValue, 1);
    }
    return c;
}

// The facing is a parameter because the callers pass the owner's, which can differ from the
// effect's. Both of the target's counters start from the source's running timer; the source's own
// m_nParam2 is not read.
void CopySkillAndTimers(jObject_Effect& from, jObject_Effect& to, int8_t direction) {
    to.SetSkill(from.m_nSkillId, from.m_bySkillLevel);
    to.SetDirection(direction);
    to.Timer() = to.m_nParam2 = from.Timer();
}

// Kind 2728 leaves a kind-2735 effect on its owner as it ends.
void Leave2735(MyStage& stage, jObject_Effect& e) {
    if (EffectOwnedLocally(stage, e))
        AddMyPlayerEffect(stage.m_pMyPlayer, GetEffectSprite(2735), GetEffectMotion(2735), 2735, 0, 0);
    else if (jObject_Player* p = jProject::FindPlayerOf(&e))
        stage.AddPlayerEffect(p, GetEffectSprite(2735), GetEffectMotion(2735), 2735, 0, 0);
}

void BodyA(MyStage& stage, jObject_Effect& e) {
    StopLooping(e);
    // Written again on every step, so a value set at creation does not last once the record is
    // found. A missing row or level gives 0; without the record both fields stay as they were.
    if (e.m_nKind == 1877) {
        if (const SkillDataRec* rec = g_M000011Tbl.Find(e.m_nSkillId)) {
            e.m_fHitExtraValue = RowValue(rec, 2, e.m_bySkillLevel);
            e.m_byHitExtra = rec->byHitExtra;
        }
    }
    // This kind fades out from its last frame and is freed once invisible. It must stay out of the
    // branch below, which would free it at the end of that frame and cut the fade short.
    if (e.m_nKind == 1806) {
        FreeWhenInvisible(e);
        // A frame lasts several ticks, so the tick is tested along with the frame; the frame alone
        // would cast a follow-up on each step it is shown.
        if (AtFrameTick(e, 2, 1)) {
            if (jObject_Effect* f = CastThroughOwner(stage, e, 1807).f) {
                const int8_t d = e.GetDirection();
                // Uses the place set on the step before, as the owner is only looked up at the end
                // of this body. At x 1000 facing -1 the follow-up starts at 795.
                f->SetPos(e.GetX() + 205 * d, e.GetY());
                f->SetDirection(d);
                f->SetScale(1.0f);
                // Target kind 0 with id -1 means no aimed victim, so the follow-up does not end on
                // reaching one.
                f->m_byTargetKind = 0;
                f->SetTargetId(-1);
                f->m_byHitCount = 2;
                f->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
            }
        }
        FadeAtLastFrame(e, -20.0f);
    } else if (e.IsLastFrame() && e.GetFrameDelay() <= 0) {
        if (e.m_nKind == 2728) Leave2735(stage, e);
        Free(e);
    }
    double ox = 0, oy = 0;
    int8_t od = 1;
    stage.GetOwnerPlace(&e, &ox, &oy, &od);
    e.SetPos(ox + od, oy);
}

void BodyB(MyStage& stage, jObject_Effect& e) {
    StopLooping(e);
    FreeAtLastFrame(e);
    const int32_t kind = e.m_nKind;
    // The one kind of this body that moves with its caster: it is put on the character's exact
    // place each step, and stays where it is while no active character matches.
    if (kind == 1764) {
        if (IsLocalEffect(e)) {
            if (stage.m_pMyPlayer) e.SetPos(stage.m_pMyPlayer->GetX(), stage.m_pMyPlayer->GetY());
        } else {
            for (int i = 0; i < jProject::kPlayers; ++i) {
                jObject_Player* p = g_pProject->GetPlayer(i);
                if (p && p->m_bActive && p->m_nServerId == e.m_nServerId) e.SetPos(p->GetX(), p->GetY());
            }
        }
    }
    if (kind == 1334 && e.GetFrame() == 17) FadeOut(e, -20.0f);
    if (kind == 2556) FadeOut(e, -10.0f);
    if (kind == 2558) {
        e.SetScale(2.5f);
        FadeOut(e, -10.0f);
    }
    if (kind >= 1878 && kind <= 1880) FadeOut(e, 5.0f);
}

// What a character aims with: its target mode, its second target and its charge.
struct AimOwnerSkills {
    jObject* who = nullptr;
    // False for a shadow that is not active: the follow-up is still placed from it but takes no
    // target.
    bool copyTarget = false;
    int8_t mode = 0;
    int16_t target = -1;
    uint8_t charge = 0;
};
// A template because players and shadows are separate types that are read through the same member
// names.
template <typename T>
AimOwnerSkills AimOf(T* c, bool copyTarget) {
    AimOwnerSkills a;
    a.who = c;
    a.copyTarget = copyTarget;
    a.mode = c->m_chSkillTargetKind;
    a.target = c->m_asSkillTargetId[1];
    a.charge = c->m_byChargeLevel;
    return a;
}

// The character that aims a kind-1585 follow-up: the owner, or the owner's shadow for an
// effect of a shadow. Null when a remote shadow is not there.
AimOwnerSkills AimingCharacter(const Cast& cast, jObject_Effect& e) {
    // A non-zero owner kind means the effect belongs to a shadow, so the player's own target and
    // charge must not be used.
    if (e.m_byOwnerKind != 0) {
        if (cast.local) {
            jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(0);
            return s ? AimOf(s, s->m_bActive) : AimOwnerSkills{};
        }
        // The first active match decides here, while GetOwnerPlace lets the last one decide.
        for (int i = 0; i < jProject::kShadows; ++i) {
            jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(i);
            if (s && s->m_bActive && s->m_nServerId == e.m_nServerId) return AimOf(s, true);
        }
        return AimOwnerSkills{};
    }
    if (cast.local) return g_pMyPlayer ? AimOf(g_pMyPlayer, true) : AimOwnerSkills{};
    jObject_Player* p = jProject::FindPlayerOf(&e);
    return p ? AimOf(p, true) : AimOwnerSkills{};
}

// The target is written before the place is chosen, because FollowTarget is handed the follow-up
// itself. Hit count, attack, skill and timers come last and depend on the character's class.
void Aim1585(MyStage& stage, const Cast& cast, jObject_Effect& e, jObject_Effect& f, int8_t od) {
    f.m_byOwnerKind = e.m_byOwnerKind;
    const AimOwnerSkills c = AimingCharacter(cast, e);
    if (c.who && c.copyTarget) {
        if (c.mode == 4) {
            // In mode 4 ids from 10000 up carry an offset: 10007 becomes 7, while 42 stays 42. A
            // negative id leaves the target the follow-up was created with.
            if (c.target >= 10000) {
                f.m_byTargetKind = 4;
                f.SetTargetId(static_cast<int16_t>(c.target - 10000));
            } else if (c.target >= 0) {
                f.m_byTargetKind = 4;
                f.SetTargetId(c.target);
            }
        } else {
            f.m_byTargetKind = static_cast<uint8_t>(c.mode);
            f.SetTargetId(c.target);
        }
    }
    if (c.who) {
        const double cx = c.who->GetX(), cy = c.who->GetY();
        // Without a point to follow, the charge sets the distance: charge 1 lands on the
        // character, and charge 3 at x 600 facing -1 lands at 500. Charge 0 gives 50 behind, since
        // the subtraction is done in int.
        if (g_pProject->FollowTarget(static_cast<float>(cx), static_cast<float>(cy), &f))
            f.SetPos(f.m_fFollowX, f.m_fFollowY);
        else
            f.SetPos(cx + c.who->GetDirection() * (c.charge - 1) * 50, cy);
    }
    uint8_t charClass = 0;
    if (cast.local)
        charClass = stage.m_pMyPlayer->m_chCharClass;
    else if (jObject_Player* p = jProject::FindPlayerOf(&e))
        charClass = p->m_chCharClass;
    // Any other class, or no player found, leaves here with the attack and skill the cast gave.
    // The skill chosen only supplies the hit count; the id handed on is still the effect's own.
    const int skill = charClass == 2 ? 13206 : charClass == 7 ? 14206 : 0;
    if (skill == 0) return;
    if (const SkillDataRec* rec = g_M000011Tbl.Find(skill)) f.m_byHitCount = static_cast<int8_t>(rec->byHitCount);
    f.m_nAttack = e.m_nAttack;
    CopySkillAndTimers(e, f, od);
}

void BodyC(MyStage& stage, jObject_Effect& e) {
    const int32_t kind = e.m_nKind;
    FreeWhenInvisible(e);
    // Kinds outside that list are not freed by their animation here; they go once invisible.
    if (InKindRanges(kLastFrameKinds, kind)) FreeOnLastFrame(e);
    if ((kind == 1559 && e.GetFrame() == 1) || (kind >= 1075 && kind <= 1078)) FadeOut(e, -20.0f);
    double ox = 0, oy = 0;
    int8_t od = 1;
    stage.GetOwnerPlace(&e, &ox, &oy, &od);
    if (kind == 1326 && e.GetFrame() == 5) FadeOut(e, -20.0f);
    if (kind == 1766 && e.GetFrame() == 5) FadeOut(e, -10.0f);
    // The follow-up has a fixed count of 2 for the local player and the record's count for a
    // remote one. It is not moved here, so it stays where the cast put it.
    if (kind == 1753 && AtFrameTick(e, 4, 2)) {
        const Cast c = CastThroughOwner(stage, e, 1754);
        if (c.f) {
            if (c.local) {
                c.f->m_byHitCount = 2;
            } else if (const SkillDataRec* rec = g_M000011Tbl.Find(33204)) {
                c.f->m_byHitCount = static_cast<int8_t>(rec->byHitCount);
            }
            CopySkillAndTimers(e, *c.f, od);
        }
    }
    if (kind == 1584 && AtFrameTick(e, 5, 2)) {
        const Cast c = CastThroughOwner(stage, e, 1585);
        if (c.f) Aim1585(stage, c, e, *c.f, od);
    }
    if (Is(kind, {1324, 2685}) && e.GetFrame() == 9) FadeOut(e, -20.0f);
    // The owner's place is set first and the drift added to it; the other way round the drift
    // would be wiped. While an owner is found, earlier drift is not kept. Without one,
    // GetOwnerPlace gives back the effect's own place and the drift adds up.
    e.SetPos(ox, oy);
    DriftForward(e);
}

}  // namespace

void RunOwnerFollowingSkill(EffectStep& step) {
    const int32_t kind = step.e->m_nKind;
    if (InKindRanges(kBodyAKinds, kind))
        BodyA(*step.stage, *step.e);
    else if (InKindRanges(kBodyBKinds, kind))
        BodyB(*step.stage, *step.e);
    else
        BodyC(*step.stage, *step.e);
}
