// A monster starts an attack (record kinds 3 and 11, the basic attacks, and 14-21, the special
// attacks 3-10): its charge effects end, the attack action and number are chosen, developers
// are told which attack came, the rotating boss's spin is set and the attack sound plays.
#include "core/AccountGrade.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "protocol/MonsterAction.h"
#include "world/jProject.h"

using namespace monster_action;

namespace {

// Monsters whose special attacks, record kinds 14 to 21, have an action of their own; ChooseAttack
// treats 1013003 the same way.
bool IsMultiAttackMonster(int32_t kind) {
    return InSpans(kind, {1007002, 1010001, {1010201, 1010203}, {1015003, 1015004}, {1015006, 1015008}, 1016005,
                          1018511, 1018512, 1018521});
}

bool IsChargeEffect(int kind) {
    return InSpans(kind, {{3433, 3437}, 6428, 6429, 6474, 6475, 6479, 6480, 6484, 6485});
}

// Ends just the charge effects that carry this monster's server id, so other monsters go on
// charging.
void CancelChargeEffects(const jObject_Monster& m) {
    for (int i = 0; i < jProject::kEffects; ++i) {
        jObject_Effect* e = g_pProject->GetEffect(i);
        if (!e || !e->m_bActive || !IsChargeEffect(e->m_nKind) || e->m_nServerId != m.m_nServerId) continue;
        e->m_bActive = false;
        e->Timer() = 0;
    }
}

void DeveloperLine(const char16_t* format, int recordKind) {
    // Account grades other than 1 and 2 see no line.
    if (g_nAccountGrade != 1 && g_nAccountGrade != 2) return;
    g_SystemMsg.AddGMMsg(FormatSafe(format, {int64_t{recordKind}}).c_str(), 250, 50, 50, 1000);
}

// The spin step of kind 1013003's special attacks by record kind 14-21.
constexpr int kSpinByKind[8] = {6, 6, 0, 2, 0, 2, 2, 2};

// Sets the action and the attack number from the record kind, or for ordinary monsters from the
// variant byte. Where a branch sets no number, the one ApplyCommon read from the record stays.
void ChooseAttack(jObject_Monster& m, int rk, uint8_t variant) {
    const int32_t k = m.m_nKind;
    const bool special = rk >= 14 && rk <= 21;
    if (IsMultiAttackMonster(k) || k == 1013003) {
        if (special) {
            // Record kind 14 gives action 11 and attack number 3; kind 21 gives action 18 and
            // number 10. Basic attacks of these monsters do not change the action here.
            m.ChangeAction(rk - 3);
            m.m_nAttackNo = rk - 11;
            // special keeps rk within 14 to 21, so the index stays within the eight entries: kind
            // 17 reads entry 3, a step of 2.
            if (k == 1013003) g_nSpinStep = kSpinByKind[rk - 14];
        }
        DeveloperLine(k == 1013003 ? u"MSG_TECH : %d" : u"mi->msg : %d", rk);
    } else if (k == 1013004 || InSpans(k, {1060041, 1060042, {1016006, 1016009}})) {
        // These monsters react to record kind 3 alone; others leave action, number and spin
        // untouched.
        if (rk != 3) return;
        m.ChangeAction(2);
        m.m_nAttackNo = 1;
        if (k != 1013004) g_nSpinStep = 0;
        DeveloperLine(u"mi->msg : %d", rk);
    } else {
        // The record kind plays no part here: variant 2 gives action 7 and number 2, any other
        // variant action 2 and number 1.
        m.ChangeAction(variant == 2 ? 7 : 2);
        m.m_nAttackNo = variant == 2 ? 2 : 1;
    }
}

// The sound heard everywhere of the bosses that have one; null for none.
const MonsterSound* EverywhereSound(int32_t kind, int n) {
    static constexpr MonsterSound k1013003[] = {
        {1095, u"sound/Mob_Effect/130_2_Attack1.wav"}, {1096, u"sound/Mob_Effect/130_2_Attack2.wav"},
        {1097, u"sound/Mob_Effect/130_2_Attack3.wav"}, {1098, u"sound/Mob_Effect/130_2_Attack4.wav"},
        {1099, u"sound/Mob_Effect/130_2_Attack5.wav"}, {1100, u"sound/Mob_Effect/130_2_Attack6.wav"}};
    static constexpr MonsterSound k1013004 = {1101, u"sound/Mob_Effect/130_3_Attack1.wav"};
    static constexpr MonsterSound k1060041 = {1102, u"sound/Mob_Effect/60_41_Attack1.wav"};
    static constexpr MonsterSound k1016005[] = {
        {1142, u"sound/Mob_Effect/160_5_Attack1.wav"}, {1143, u"sound/Mob_Effect/160_5_Attack2.wav"},
        {1144, u"sound/Mob_Effect/160_5_Attack3.wav"}, {1145, u"sound/Mob_Effect/160_5_Attack4.wav"},
        {1146, u"sound/Mob_Effect/160_5_Attack5.wav"}, {1147, u"sound/Mob_Effect/160_5_Attack6.wav"},
        {1148, u"sound/Mob_Effect/160_5_Attack7.wav"}, {1149, u"sound/Mob_Effect/160_5_Attack8.wav"}};
    switch (kind) {
        case 1013003:
            // Numbers 3 and 4 share the first sound and 5 has none; 6 to 10 map to entries 1 to 5,
            // so 6 plays the second sound.
            if (n == 3 || n == 4) return &k1013003[0];
            return n >= 6 && n <= 10 ? &k1013003[n - 5] : nullptr;
        case 1013004: return &k1013004;
        case 1060041: case 1060042: return &k1060041;
        // Numbers count from 1 and entries from 0; numbers 9 and 10, which record kinds 20 and 21
        // give, have no sound.
        case 1016005: return n >= 1 && n <= 8 ? &k1016005[n - 1] : nullptr;
        default: return nullptr;
    }
}

}  // namespace

// ChooseAttack has to run before the sounds are looked up, because both lookups go by the attack
// number it settles.
void monster_action::StartAttack(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    CancelChargeEffects(m);
    m.m_nAttackPattern = r.Get<int32_t>(44);
    ChooseAttack(m, r.Get<int8_t>(12), r.Get<uint8_t>(41));
    const MonsterSound* everywhere = EverywhereSound(m.m_nKind, m.m_nAttackNo);
    if (everywhere) PlayEffectSound(everywhere->slot, everywhere->path, 0, 0);
    if (InView(m)) {
        if (m.m_nKind == 1016005) {
            if (everywhere) PlayEffectSound(everywhere->slot, everywhere->path, 0, 0);
        } else if (const MonsterSound* s = FindAttackSound(m.m_nKind, m.m_nAttackNo)) {
            // Played in addition to a sound heard everywhere, if the monster has both.
            PlaySoundAt(s->slot, s->path, m);
        }
    }
    // Starting an attack ends a knock-back still under way.
    ClearPush(m);
}
