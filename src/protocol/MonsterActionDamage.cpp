// Damage on a monster (record kinds 6 heavy hit, 7 hit, 8 hit without flinch): the boss HP bar,
// the status effect the record names, the flinch unless super armour holds, the knock-back, and
// the damage numbers with their marker and spark.
#include <algorithm>

#include "features/boss/CBossHpBar.h"
#include "media/PackLookup.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "platform/Crt.h"
#include "protocol/MonsterAction.h"
#include "stage/MyStage.h"

using namespace monster_action;

namespace {

// A status id's effect: the status time it sets (kRecordTime: the record's), whether it halves
// the movement, the effect and its scale, and the larger form a status grade picks.
constexpr int kRecordTime = -1;
struct StatusRow {
    uint8_t id;
    int time;
    bool slows;
    int effect;
    float scale;
    // grade is compared with the record's field at 72; -1 means the row has no larger form, and
    // bigEffect is then never read.
    int grade, bigEffect;
};
// Ids absent here, such as 6 or 10, match no row, so ShowStatus leaves the monster's status time,
// slow-down and effect as they were.
constexpr StatusRow kStatusRows[] = {
    {1, 200, false, 2107, 1.0f, -1, 0},          {2, 800, false, 2108, 1.0f, -1, 0},
    {3, 200, false, 2106, 1.0f, -1, 0},          {4, 200, false, 2110, 1.0f, 3, 2547},
    {5, 200, false, 2109, 1.0f, 2, 2546},        {8, kRecordTime, true, 2910, 1.0f, -1, 0},
    {9, kRecordTime, false, 2909, 1.0f, -1, 0},  {11, 200, false, 2911, 1.0f, 1, 2545},
    {12, kRecordTime, true, 2912, 1.33f, -1, 0}, {16, kRecordTime, false, 2112, 1.0f, 4, 2548},
    {17, kRecordTime, false, 2111, 1.0f, 5, 2549}, {18, kRecordTime, false, 2113, 1.0f, -1, 0},
    {19, kRecordTime, false, 2913, 1.0f, -1, 0}, {25, 400, false, 2615, 1.0f, -1, 0},
    {26, kRecordTime, false, 2113, 1.0f, -1, 0}, {28, kRecordTime, true, 2914, 1.0f, -1, 0},
    {35, kRecordTime, false, 2915, 1.0f, -1, 0},
};

// Works from the status already stored on the monster, not from an id in the record, so m_nStatus
// must be set before ApplyDamage is called.
void ShowStatus(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    if (m.m_nStatus == 0) {
        // Status 0 takes down only effect 2110, the normal form of status 4; another attachment
        // stays, along with its status time.
        if (m.m_pAttached && m.m_pAttached->m_nKind == 2110) {
            m.m_nStatusTime = 0;
            m.DeleteAttachment();
        }
        return;
    }
    for (const StatusRow& row : kStatusRows) {
        if (row.id != m.m_nStatus) continue;
        m.m_nStatusTime = row.time == kRecordTime ? r.Get<int32_t>(68) : row.time;
        if (row.slows) m.m_nVelDivisor = 200;
        if (row.id == 11) m.m_nStatusValue2 = r.Get<int32_t>(52);
        // For status 4, a grade of 3 gives effect 2547 at scale 1.3, and another grade gives 2110
        // at its own size. Without the test for a negative grade, a record holding -1 would match
        // the rows that have no larger form.
        const bool big = row.grade >= 0 && r.Get<int32_t>(72) == row.grade;
        const int kind = big ? row.bigEffect : row.effect;
        jObject_Effect* e =
            g_MyStage.AttachMonsterStatusEffect(&m, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0);
        if (e && (big || row.scale != 1.0f)) e->SetScale(big ? 1.3f : row.scale);
        return;
    }
}

bool IsNeverKnockedBack(int32_t kind) {
    return InSpans(kind, {1000501, 1000801, 1003501, 1007002, 1007801, 1010003, 1010008, 1013501, 1015007, 1015008,
                          {1060005, 1060010}, 1060016, 1060017, 1060030, 1060038, {1090017, 1090022}});
}

bool IsStandingStatus(uint8_t status) { return status == 1 || status == 5 || status == 35 || status == 39; }

int ShownValue(const jObject_Monster& m) { return m.m_nKind == 1060061 ? plat::Rand() % 20001 + 10000 : m.m_nDamage; }

// Kinds 6 and 7: the flinch, the push, and the numbers 50 lower after a hit at the same x.
void Hit(jObject_Monster& m, const PKT_MONSTER_ACTION& r, bool heavy, bool flinch) {
    if (flinch) {
        // A monster already in action 3 is set to it again even under a standing status; otherwise
        // a standing status brings action 0 in place of the flinch.
        if (m.GetAction() == 3)
            m.SetAction(3);
        else
            m.ChangeAction(IsStandingStatus(m.m_nStatus) ? 0 : 3);
    }
    TakeKnockBack(m, IsNeverKnockedBack(m.m_nKind), r.Get<float>(28));
    // With y 300 in the record and a repeated x, y becomes 350: the marker goes to 290, the spark
    // to 320 and the numbers to 350.
    const int x = r.Get<uint16_t>(88), y = r.Get<uint16_t>(90) + (RepeatedHitX() ? 50 : 0);
    const bool marker = r.Get<uint8_t>(93) != 0;
    if (heavy)
        ShowCharEffect(m, marker ? 2712 : 2013, x, y - 60);
    else if (marker)
        ShowCharEffect(m, 2712, x, y - 60);
    ShowBlowNumbers(m, ShownValue(m), x, y, heavy ? 10.0f : 8.0f);
    ShowCharEffect(m, heavy || plat::Rand() % 2 != 0 ? 2003 : 2001, x, y - 30);
}

// Kind 8: no flinch and no push; only the marker moves down after a hit at the same x.
void HitWithoutFlinch(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    if (IsStandingStatus(m.m_nStatus)) m.ChangeAction(0);
    const int x = r.Get<uint16_t>(88), y = r.Get<uint16_t>(90);
    // A stored damage of -1 is cleared to 0 and passed to ShowDamageNumber with 3 as the first
    // argument; the marker, the spark and the blow numbers are skipped.
    if (m.m_nDamage == -1) {
        m.m_nDamage = 0;
        g_MyStage.ShowDamageNumber(3, -1, x, y - 32, m.m_byLayer, 0.0f, -10.0f, 0);
        return;
    }
    if (r.Get<uint8_t>(93) != 0) ShowCharEffect(m, 2712, x, y + (RepeatedHitX() ? 50 : 0) - 60);
    const int value = ShownValue(m);
    ShowCharEffect(m, plat::Rand() % 2 == 0 ? 2001 : 2002, x, y - 30);
    ShowBlowNumbers(m, value, x, y, 8.0f);
}

}  // namespace

void monster_action::ApplyDamage(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    const int kind = r.Get<int8_t>(12);
    if (m.IsFlier()) m.m_bHasTarget = false;
    if (IsHpBarMonster(m.m_nKind)) {
        g_MyStage.m_bBossHpBar = 1;
        g_BossHpBar.Show(static_cast<float>(m.m_nMaxHP), static_cast<float>(r.Get<int32_t>(64)),
                         static_cast<float>(r.Get<int32_t>(52)), m.m_byGaugeByte, r.Get<uint8_t>(92) == 3, 400, true);
    } else {
        // The flag follows the latest monster hit: striking one without a bar after a boss turns
        // it off.
        g_MyStage.m_bBossHpBar = 0;
    }
    ShowStatus(m, r);
    bool flinch = true;
    // Read before Hit or HitWithoutFlinch can change it, so the tests below see the action the
    // blow interrupted.
    const int action = m.GetAction();
    // flinch only governs the action change in Hit: the push and the numbers still follow under
    // super armour, and kind 8 does not look at it.
    if (InSpans(m.m_nKind, {1010001, 1010201, 1010202, 1015003, 1015004, 1015006}) && action >= 11 && action <= 17) {
        ShowSuperArmour(m, u"[GM]슈퍼아머발동");
        flinch = false;
    } else if (m.m_nKind == 1010003 && (action == 2 || action == 7)) {
        flinch = false;
    }
    if (m.m_nKind == 1000037) {
        TakeActionByte(m);
    } else {
        // The clamp keeps alpha within the top byte: 300 becomes 255 and gives 0xFFFF9696, while
        // 256 unclamped would shift out to 0.
        if (m.m_nKind >= 1000031 && m.m_nKind <= 1000036 && (kind == 6 || kind == 7))
            m.m_dwColor = static_cast<uint32_t>(std::clamp(static_cast<int>(m.GetAlpha()), 0, 255)) << 24 | 0xFF9696u;
        if (kind == 8)
            HitWithoutFlinch(m, r);
        else
            Hit(m, r, kind == 6, flinch);
    }
    ShowPendingHitEffect(m, static_cast<int>(m.GetX()), static_cast<int>(m.GetY()) - 60);
}
