// What an effect does after it hit a player or a monster: stop, switch to its impact action,
// fade, fly on past the victim, end its timer, record the victim. One sequence of rules read
// from lists that carry the places (contexts) where each entry applies.
#include <cmath>

#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "stage/StageHitBonus.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

constexpr uint8_t kAll = kHitT | kHitP | kHitM1 | kHitM2;
constexpr uint8_t kNotT = kHitP | kHitM1 | kHitM2;
constexpr uint8_t kNotM1 = kHitT | kHitP | kHitM2;
constexpr uint8_t kNotM2 = kHitT | kHitP | kHitM1;
// The same bits as kNotM1 under the name rule 1 uses; SkillReactionsWhenSpent turns kHitM1 away by
// itself as well.
constexpr uint8_t kSpent = kHitT | kHitP | kHitM2;

// An entry covers every step-th kind from first to last: {1166, 1182, 2} takes 1166 and 1168 but
// not 1167. The step is a divisor, so it must not be 0.
struct KindRule {
    int32_t first, last, step;
    uint8_t contexts;
};

template <size_t N>
bool Applies(const KindRule (&rules)[N], int32_t kind, HitContext ctx) {
    for (const KindRule& r : rules)
        if ((r.contexts & ctx) && kind >= r.first && kind <= r.last && (kind - r.first) % r.step == 0) return true;
    return false;
}

// Rule 1: skills that switch action when their hits ran out.
struct SkillRule {
    int32_t skill;
    uint8_t contexts;
    int action;
    bool always;  // switch even when already in that action
};
// The first row matching both skill and context decides, so a second row for the same pair would
// never be read.
constexpr SkillRule kSpentSkills[] = {
    {8, kSpent, 1, false},      {9, kSpent, 1, false},      {10, kSpent, 1, false},    {10312, kSpent, 1, false},
    {11312, kSpent, 1, false},  {13311, kSpent, 1, false},  {14311, kSpent, 1, false}, {33207, kSpent, 1, false},
    {10406, kHitM2, 1, false},  {11206, kHitM2, 1, false},  {13407, kHitM2, 1, false}, {14207, kHitM2, 1, false},
    {31305, kHitM2, 1, false},  {31501, kHitM2, 1, false},  {32501, kHitM2, 1, false}, {32307, kSpent, 2, false},
    {32209, kSpent, 2, true},
};

// Rule 2: projectiles that stop and are freed.
constexpr KindRule kStopAndFree[] = {
    {1121, 1134, 1, kAll}, {1160, 1162, 1, kAll}, {1166, 1182, 2, kAll}, {1184, 1186, 2, kNotT},
    {1188, 1200, 2, kAll}, {1403, 1403, 1, kAll}, {1917, 1917, 1, kAll}, {1925, 1925, 1, kAll},
    {10001, 10999, 2, kAll},
};
// Rules 3 and 7: kinds whose timer ends.
constexpr KindRule kTimerEnds[] = {
    {1421, 1421, 1, kAll}, {1423, 1423, 1, kAll}, {1426, 1426, 1, kAll}, {1428, 1428, 1, kAll},
    {1450, 1450, 1, kAll}, {1453, 1454, 1, kAll}, {1631, 1631, 1, kAll}, {1635, 1635, 1, kAll},
    {1641, 1641, 1, kAll}, {1645, 1645, 1, kAll}, {1664, 1664, 1, kAll}, {1671, 1671, 1, kAll},
    {1675, 1676, 1, kAll}, {1678, 1678, 1, kAll}, {1682, 1683, 1, kAll}, {1746, 1746, 1, kAll},
    {1820, 1822, 1, kAll}, {1828, 1828, 1, kAll}, {1835, 1835, 1, kNotM2}, {1836, 1836, 1, kAll},
    {1844, 1844, 1, kNotM2}, {1845, 1845, 1, kAll}, {1847, 1847, 1, kNotM2}, {1849, 1849, 1, kAll},
    {1855, 1855, 1, kAll}, {1112, 1112, 1, kHitM1},
};
// The kinds marked kNotM1 keep their timer on a kHitM1 hit.
constexpr KindRule kTimerEndsLater[] = {
    {1494, 1495, 1, kAll}, {1533, 1534, 1, kAll}, {1782, 1783, 1, kAll}, {1568, 1570, 1, kNotM1},
    {1587, 1587, 1, kNotM1}, {1593, 1593, 1, kNotM1},
};
// Rule 13: kinds that stay active after reaching their aimed victim.
constexpr KindRule kStayAtTarget[] = {
    {1218, 1218, 1, kHitT | kHitP | kHitM2}, {1644, 1644, 1, kHitT | kHitP}, {1875, 1875, 1, kAll},
    {1882, 1882, 1, kAll}, {1232, 1232, 1, kHitM2}, {1341, 1341, 1, kHitM2}, {1720, 1721, 1, kHitM2},
    {1724, 1724, 1, kHitM2}, {1835, 1835, 1, kHitM2}, {1844, 1844, 1, kHitM2}, {1847, 1847, 1, kHitM2},
};

bool InReactions(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

// Spares an action already under way a second ChangeAction when further hits arrive.
void ActionUnlessIn(jObject_Effect& e, int action) {
    if (e.GetAction() != action) e.ChangeAction(action);
}

int VictimId(const jObject& v) { return v.m_nServerId; }

// The value -1 marks a free place, so the lists must be filled with it beforehand. Ids go in order
// of arrival, with no test for one already stored, and nothing is written once all six places are
// taken.
void Record(int16_t (&ids)[6], int id) {
    for (int16_t& v : ids)
        if (v == -1) {
            v = static_cast<int16_t>(id);
            return;
        }
}

// Skill 31209 flies on 101 pixels past the point 35 above the victim's feet.
void FlyOnPast(jObject_Effect& e, const jObject& victim) {
    const double ex = e.GetX(), ey = e.GetY();
    const double ahead = ex + 100.0 * e.GetDirection();
    // An effect without an aim, such as one that has been through here before, keeps flying level
    // and leaves m_nParam1 alone.
    if (e.m_byTargetKind == 0 && e.m_nTargetId == -1) {
        e.m_fTargetX = static_cast<float>(ahead);
        e.m_fTargetY = static_cast<float>(ey);
        return;
    }
    const double px = victim.GetX(), py = victim.GetY() - 35.0;
    const float d = static_cast<float>(std::sqrt((px - ex) * (px - ex) + (py - ey) * (py - ey)));
    // Also keeps the divisions below from dividing by zero.
    if (d < 0.001f) {
        // A victim on the effect gives no line to fly on: straight ahead.
        e.m_fTargetX = static_cast<float>(ahead);
        e.m_fTargetY = static_cast<float>(ey);
        e.m_nParam1 = 100;
    } else {
        // From (0, 0) to a victim with feet at (30, 75) the aim point is (30, 40) and d is 50.
        // m_nParam1 becomes 150 and the target about (90.6, 120.8), on the same line through the
        // victim.
        e.m_nParam1 = static_cast<int>(d + 100.0f);
        e.m_fTargetX = static_cast<float>(ex + (px - ex) / d * (d + 101.0f));
        e.m_fTargetY = static_cast<float>(ey + (py - ey) / d * (d + 101.0f));
    }
    // Dropping the aim also matters to AfterHitReactions: its test for a reached victim needs a
    // non-zero target kind, so the effect is not ended there and can fly on.
    e.m_byTargetKind = 0;
    e.m_nTargetId = -1;
}

}  // namespace

void SkillReactionsWhenSpent(jObject_Effect& e, jObject& victim, HitContext ctx) {
    // Nothing happens while hits are left, so the count must be lowered before this call.
    if (ctx == kHitM1 || e.m_byHitCount > 0) return;
    for (const SkillRule& r : kSpentSkills) {
        if (r.skill != e.m_nSkillId || !(r.contexts & ctx)) continue;
        if (r.always)
            e.ChangeAction(r.action);
        else
            ActionUnlessIn(e, r.action);
        return;
    }
    if (e.m_nSkillId == 31209) FlyOnPast(e, victim);
}

// The rules run in order and none returns early, so one hit can set off several, and later rules
// see the action, aim and timer left by earlier ones. Even an effect made inactive on the way
// still records its victim at the end.
void AfterHitReactions(MyStage& stage, jObject_Effect& e, jObject& victim, HitContext ctx) {
    const int32_t kind = e.m_nKind, skill = e.m_nSkillId;
    // Rule 1 runs where the hit was counted (the monster hits call it in their own order).
    if (ctx == kHitT || ctx == kHitP) SkillReactionsWhenSpent(e, victim, ctx);
    if (Applies(kStopAndFree, kind, ctx)) {
        if (skill == 33109) ActionUnlessIn(e, 1);
        // These skills go on after the hit. Skill 33109 does so except in kHitT, though its switch
        // to action 1 above applies in all contexts.
        const bool keeps = skill == 10503 || skill == 10511 || skill == 13502 || skill == 13509 ||
                           (skill == 33109 && ctx != kHitT);
        if (!keeps) {
            e.m_nParam1 = 0;
            e.m_bActive = false;
        }
    }
    if (Applies(kTimerEnds, kind, ctx)) e.m_nParam1 = 0;
    if (kind == 1428 || kind == 1454 || kind == 1822) {
        e.m_nParam1 = 0;
        e.ChangeAction(1);
    }
    // Only the first hit gets in, as action 1 then shuts the test. Movement and fading are stopped
    // and alpha put back to 255, so the impact shows in full even if the shot was already fading.
    if ((kind == 8001 || kind == 8017 || kind == 8019) && e.GetAction() == 0) {
        e.ChangeAction(1);
        e.m_nParam1 = 0;
        e.m_fSpeed = 0.0f;
        e.m_bFade = 0;
        e.m_fFadeStep = 0.0f;
        e.m_fAlpha = 255.0f;
        if (kind == 8001) e.SetPos(victim.GetX(), victim.GetY() - 12.0);
    }
    if (kind == 1496 || kind == 1497 || kind == 1632 || kind == 1636) {
        e.m_bFade = 1;
        e.m_fFadeStep = -30.0f;
    }
    if (Applies(kTimerEndsLater, kind, ctx)) e.m_nParam1 = 0;
    if (ctx != kHitM1 && (InReactions(kind, 1580, 1583) || InReactions(kind, 1606, 1611))) {
        e.m_nParam1 = 0;
        e.ChangeAction(1);
    }
    // Both kinds are left out of kTimerEnds for kHitM2 and end their timer here instead.
    // kStayAtTarget keeps them active in this context, so the impact action can play.
    if (ctx == kHitM2 && (kind == 1835 || kind == 1847)) {
        e.m_nParam1 = 0;
        if (e.GetAction() == 0) e.ChangeAction(1);
        e.m_fSpeed = 0.0f;
    }
    if (ctx != kHitM1 && InReactions(kind, 1470, 1475)) e.m_bActive = false;
    // A pending bonus is used up by one hit. Kinds 1470 to 1475 use it whoever owns them, 1457 to
    // 1462 only when they are the local player's.
    if ((ctx == kHitT || ctx == kHitP) && g_bHitBonusPending &&
        (InReactions(kind, 1470, 1475) || (e.m_nServerId == g_nMyPlayerIndex && InReactions(kind, 1457, 1462)))) {
        g_nHitBonusA = g_nHitBonusB = 0;
        g_bHitBonusPending = false;
    }
    if ((ctx == kHitT || ctx == kHitP) && (skill == 33504 || skill == 33511)) ActionUnlessIn(e, 1);
    // Applies only when the victim is the one aimed at; another victim hit on the way does not end
    // the effect here.
    if (ctx != kHitM1 && VictimId(victim) == e.m_nTargetId && e.m_byTargetKind != 0 && !e.IsLingeringSkillKind()) {
        e.m_bShow = false;
        if (ctx == kHitP && kind == 1776) {
            // Cast before the effect is made inactive, since the follow-up copies its place,
            // facing, skill and attack.
            CastFollowUp1777(stage, e);
            e.m_bActive = false;
        }
        // Kinds in the list are hidden but go on running.
        if (!Applies(kStayAtTarget, kind, ctx)) e.m_bActive = false;
    }
    // Players and monsters go into separate lists, so equal ids of the two do not mix. Kind 1849
    // enters neither list, 1245 is left out for kHitM2, and a kHitM1 hit is not recorded here.
    if ((ctx == kHitT || ctx == kHitP) && kind != 1849) Record(e.m_anHitPlayerIds, VictimId(victim));
    if (ctx == kHitM2 && kind != 1245 && kind != 1849) Record(e.m_anHitIds, VictimId(victim));
}

// Gives null when the owner is not found or nothing could be made.
jObject_Effect* CastFollowUp1777(MyStage& stage, jObject_Effect& e) {
    jObject_Effect* f = nullptr;
    if (e.m_nServerId == g_nMyPlayerIndex) {
        if (stage.m_pMyPlayer) f = stage.CreateMySkillEffect(stage.m_pMyPlayer, 1777, e.m_nAttack, 1, 0, 0);
    } else if (jObject_Player* p = jProject::FindPlayerOf(&e)) {
        f = stage.CreatePlayerSkillEffect(p, 1777, e.m_nAttack, 1);
    }
    if (!f) return nullptr;
    // Set again after creation, so the follow-up carries exactly this effect's attack.
    f->m_nAttack = e.m_nAttack;
    f->m_bFade = 0;
    f->m_fFadeStep = 0.0f;
    f->SetDirection(e.GetDirection());
    f->m_byTargetKind = e.m_byTargetKind;
    f->m_byHitCount = 2;
    f->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    f->m_fHitExtraValue = e.m_fHitExtraValue;
    // Starts 20 above the effect: from y 300 it begins at 280.
    f->SetPos(e.GetX(), e.GetY() - 20.0);
    return f;
}
