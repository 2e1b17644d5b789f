// The conditions a player takes from another player's hit or condition message: the time each
// code lasts, the effect it shows on the player, the pushes of codes 6, 38 and 66.
#include <cmath>

#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PeerHits.h"
#include "protocol/PeerPlayers.h"
#include "stage/MyStage.h"

using namespace peer;

namespace {

constexpr int kDefence = PeerCondition::kDefence, kCondition = PeerCondition::kCondition,
              kBoth = kDefence | kCondition;
constexpr int kSkillTime = -1;      // the time of the condition's skill (codes 16-18)
constexpr int kMessageTime = -2;    // the condition message's duration (code 5)

struct ConditionRow {
    int code;
    int columns;
    int time;
    int effect;
    int alt;      // used with bit 7 of the condition word, scaled 1.3; 0 none
    int altColumns;
    float scale;
};

constexpr ConditionRow kConditionRows[] = {
    {1, kBoth, 200, 2107, 0, 0, 1.0f},          {2, kBoth, 800, 2108, 0, 0, 1.0f},
    {3, kBoth, 200, 2106, 0, 0, 1.0f},          {67, kCondition, 200, 2106, 0, 0, 1.0f},
    {4, kBoth, 200, 2110, 2547, kBoth, 1.0f},   {5, kBoth, 200, 2109, 2546, kDefence, 1.0f},
    {8, kBoth, 400, 2910, 0, 0, 1.0f},          {9, kBoth, 800, 2909, 0, 0, 1.0f},
    {11, kBoth, 200, 2911, 2545, kDefence, 1.0f}, {12, kBoth, 400, 2912, 0, 0, 1.33f},
    {16, kBoth, kSkillTime, 2112, 0, 0, 1.0f},  {17, kBoth, kSkillTime, 2111, 0, 0, 1.0f},
    {18, kBoth, kSkillTime, 2113, 0, 0, 1.0f},  {19, kBoth, 800, 2913, 0, 0, 1.0f},
    {25, kBoth, 400, 2615, 0, 0, 1.0f},         {26, kBoth, 200, 2113, 0, 0, 1.0f},
    {28, kBoth, 400, 2914, 0, 0, 1.0f},         {35, kBoth, 200, 2915, 0, 0, 1.0f},
    {39, kCondition, 40, 2916, 0, 0, 1.0f},
};

bool SkillIs(int32_t skill, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
        if (id == skill) return true;
    return false;
}

// The time of codes 16-18: value row 4 of the code's skills at level 1-39, whole, x 40; 0 when
// the skill is another, has no data, or the level is out of range.
int SkillTime(int code, int32_t skill, int level) {
    const bool ours = (code == 16 && SkillIs(skill, {31404, 32312})) || (code == 17 && SkillIs(skill, {32404, 32411})) ||
                      (code == 18 && SkillIs(skill, {31405, 32405, 61203, 63203, 33407}));
    if (!ours || level < 1 || level > 39 || !g_M000011Tbl.Find(skill)) return 0;
    const int t = static_cast<int>(std::trunc(SkillRowValue(skill, 4, level))) * 40;
    return t >= 1 ? t : 0;
}

// The push of code 6 by the condition's skill, in update-step speed; false when none is made.
bool PushOf(int32_t skill, int level, float* push) {
    struct Row {
        std::initializer_list<int32_t> skills;
        int32_t from;  // the skill whose data holds the value (0: the condition's own)
        int row, maxLevel;
    };
    const Row rows[] = {
        {{31207, 53305, 51403, 13310, 14310}, 0, 4, 39},
        {{10405, 11405, 31406, 10110, 11110, 31411}, 0, 3, 39},
        {{10212, 13210, 11112, 14110}, 0, 5, 39},
        {{3022, 3026, 3031, 3035}, 0, 5, 8},
        {{91015, 91016}, 92004, 1, 10},
    };
    for (const Row& r : rows) {
        if (!SkillIs(skill, r.skills)) continue;
        const int32_t data = r.from ? r.from : skill;
        if (level < 1 || level > r.maxLevel || !g_M000011Tbl.Find(data)) return false;
        *push = SkillRowValue(data, r.row, level) * 2.5f;
        return true;
    }
    *push = 15.0f;
    return true;
}

template <typename P>
void Push(P& p, float speed) {
    p.m_bSliding = 1;
    p.m_fAccel = speed;
}

jObject_Effect* Attach(jObject_MyPlayer& me, int kind) {
    return g_MyStage.AttachMyPlayerEffect(&me, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, false);
}
jObject_Effect* Attach(jObject_Player& p, int kind) {
    return g_MyStage.AttachPlayerEffect(&p, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, false);
}

template <typename P>
void Condition(P& p, const PeerCondition& c, bool remote) {
    const int code = c.code;
    if (code == 6) {
        float push = 0.0f;
        if (c.column == kCondition && PushOf(c.skill, c.level, &push)) Push(p, push);
        return;
    }
    if (code == 38) {
        if (c.column == kCondition && SkillIs(c.skill, {31603, 32603}) && c.level >= 1 && c.level <= 39) {
            Push(p, 15.0f);
            p.m_bCondition38 = 1;
        }
        return;
    }
    if (code == 66) {
        if (c.column == kCondition) p.m_fAccel = 15.0f;
        return;
    }
    for (const ConditionRow& row : kConditionRows) {
        if (row.code != code || !(row.columns & c.column)) continue;
        int time = row.time, kind = row.effect;
        bool alt = row.alt != 0 && (row.altColumns & c.column) && (p.m_sConditionWord & 0x80);
        if (time == kSkillTime) {
            time = SkillTime(code, c.skill, c.level);
            if (c.column == kDefence && ((code == 16 && c.skill == -978) || (code == 17 && c.skill == -979))) {
                time = 400;
                kind = code == 16 ? 2548 : 2549;
                alt = false;
            }
            if (time == 0) return;  // the code stays stored, without time or effect
        }
        if (code == 5 && c.column == kCondition) time = c.duration;
        if (code == 35 && c.column == kDefence && remote) time = 400;
        if (code == 11) p.m_nConditionValue = c.value > 25 ? c.value : 25;
        p.m_sConditionTicks = static_cast<int16_t>(time);
        const int shown = alt ? row.alt : kind;
        if (jObject_Effect* e = Attach(p, shown)) {
            if (alt) e->SetScale(1.3f);
            else if (row.scale != 1.0f) e->SetScale(row.scale);
        }
        return;
    }
}

}  // namespace

void MyStage::ApplyCondition(jObject* player, const PeerCondition& c) {
    if (!player) return;
    if (player == g_pMyPlayer)
        Condition(*g_pMyPlayer, c, false);
    else
        Condition(*static_cast<jObject_Player*>(player), c, true);
}

void MyStage::ApplyPlayerCondition(const uint8_t* d) {
    const int32_t index = PeerField<int32_t>(d, 12);
    const int code = PeerField<int16_t>(d, 16);
    if (code < 1 || code > 67) return;
    PeerTarget t = SelectPeerTarget(DatagramId(d), index, true);
    PeerCondition c;
    c.column = kCondition;
    c.code = code & 0xFF;
    c.duration = PeerField<int16_t>(d, 20);
    c.value = PeerField<int32_t>(d, 24);
    c.skill = PeerField<int32_t>(d, 28);
    c.level = static_cast<int8_t>(d[32]);
    // A locked player takes no condition: the code stored and applied is 0.
    if (jObject_MyPlayer* me = t.me) {
        me->m_chCondition = me->m_nLockState > 0 ? 0 : static_cast<uint8_t>(c.code);
        c.code = me->m_chCondition;
        ApplyCondition(me, c);
        MirrorCondition(*me);
    } else if (jObject_Player* p = t.other) {
        p->m_chCondition = p->m_nLockState > 0 ? 0 : static_cast<uint8_t>(c.code);
        c.code = p->m_chCondition;
        ApplyCondition(p, c);
    }
}
