// The monster action record applied to the stage: entry checks, the gauge feeds, the walk over
// the 60 monster slots with the steps every kind shares, and the small kinds (stand, walk, move
// to a point, one-shot action, mark, end effects).
#include "protocol/MonsterAction.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "features/CTutorial.h"
#include "media/PackLookup.h"
#include "media/misc/CSystemMsg.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "protocol/CBossGauge.h"
#include "platform/HeadlessHooks.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

int g_anRecentHitX[kRecentHits] = {};
// The slot the next record will fill, so the newest entry is the one before it.
int g_nRecentHitIndex = 0;

namespace monster_action {

bool InSpans(int32_t kind, std::initializer_list<KindSpan> spans) {
    for (const KindSpan& s : spans)
        if (kind >= s.lo && kind <= s.hi) return true;
    return false;
}

bool IsFixedFacingMonster(int32_t kind) {
    return InSpans(kind, {{1000031, 1000037}, 1015007, 1015008, 1018505, 1018511, 1018512, 1018517, 1018518,
                          {1018521, 1018523}, 1060061});
}

bool IsHpBarMonster(int32_t kind) {
    return InSpans(kind, {1007002, 1010001, {1010201, 1010203}, 1015004, {1015006, 1015008}});
}

// Relies on ApplyCommon having stored the record's action byte in m_nIdleAction. A monster without
// a motion, or whose motion has no actions, keeps its current action.
void TakeActionByte(jObject_Monster& m) {
    const int count = m.m_pMotion ? m.m_pMotion->m_nActionCount : 0;
    if (count <= 0) return;
    // The byte is unsigned on the wire.
    const int action = static_cast<uint8_t>(m.m_nIdleAction);
    // With 12 actions, a byte of 200 that was stored as -56 reads as 200 again here and is held at
    // 11.
    m.ChangeAction(action < count ? action : count - 1);
}

void ClearPush(jObject_Monster& m) {
    m.m_bHit = false;
    m.m_fAccel = 0.0f;
}

// False while there is no project or no map.
bool InView(jObject& o) {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    return map && o.IsInView(map->GetViewRect());
}

void PlaySoundAt(int slot, const char16_t* path, const jObject& source) {
    const jObject& ear = g_pMyPlayer ? static_cast<const jObject&>(*g_pMyPlayer) : source;
    const auto lx = static_cast<float>(static_cast<int>(ear.GetX()));
    const auto ly = static_cast<float>(static_cast<int>(ear.GetY()));
    PlayEffectSoundAt(slot, path, lx, ly, static_cast<float>(source.GetX()), static_cast<float>(source.GetY()), 0);
}

// The line is shown on each call, but the effect is not: an active 6460 anywhere in the pool, even
// one started for another monster, keeps a second from being spawned.
void ShowSuperArmour(jObject_Monster& m, const char16_t* line) {
    g_SystemMsg.AddGMMsg(line, 255, 255, 255, 1000);
    for (int i = 0; i < jProject::kEffects; ++i) {
        const jObject_Effect* e = g_pProject->GetEffect(i);
        if (e && e->m_bActive && e->m_nKind == 6460) return;
    }
    if (jObject_Effect* e = g_MyStage.SpawnEffect(GetEffectSprite(6460), GetEffectMotion(6460), 6460, 0, m.GetX(),
                                                  m.GetY(), 0, m.GetDirection()))
        e->SetMapLayer(6);
}

// Steps back by adding kRecentHits - 1 before the remainder, so the index never goes negative:
// with the write index at 0, newest is 9 and before is 8.
bool RepeatedHitX() {
    const int newest = (g_nRecentHitIndex + kRecentHits - 1) % kRecentHits;
    const int before = (newest + kRecentHits - 1) % kRecentHits;
    return g_anRecentHitX[newest] == g_anRecentHitX[before];
}

void ShowCharEffect(const jObject_Monster& m, int kind, int x, int y) {
    g_MyStage.CreateCharEffect(-1, kind, x, y, 1, m.m_byLayer, 0, 1);
}

void TakeKnockBack(jObject_Monster& m, bool neverPushed, float speed) {
    if (neverPushed) {
        ClearPush(m);
        m.m_fSpeed = 0.0f;
    } else {
        m.m_bHit = true;
        // The push speed lives in m_fAccel, apart from the walking speed in m_fSpeed; ClearPush
        // sets it back to 0.
        m.m_fAccel = speed;
    }
}

// For a monster at x 100 facing 1, the number starts at 80 and drifts by -v; for any other facing
// it starts at 120 and drifts by v.
void ShowBlowNumbers(jObject_Monster& m, int value, int x, int y, float v) {
    const bool right = m.GetDirection() == 1;
    g_MyStage.ShowDamageNumber(0, value, right ? x - 20 : x + 20, y - 32, m.m_byLayer, right ? -v : v, -v, 0);
    // The second number starts at x + 20 whatever the facing and has no sideways speed. A value of
    // 0 or less shows none.
    if (m.m_nDamage2 > 0)
        g_MyStage.ShowDamageNumber(m.m_nDamage2Kind, m.m_nDamage2, x + 20, y - 32, m.m_byLayer, 0.0f, -v, 0);
    // A script of the test hooks may wait for it: the server's answer to a swing.
    plat::win::headless::NoteMonsterHitShown();
}

// 0 is a valid pending effect (2560); a negative value means none. Resetting it to -1 keeps the
// next blow from showing it again.
void ShowPendingHitEffect(jObject_Monster& m, int x, int y) {
    if (m.m_nShowEffect < 0) return;
    ShowCharEffect(m, 2560 + m.m_nShowEffect, x, y);
    m.m_nShowEffect = -1;
}

}  // namespace monster_action

using namespace monster_action;

namespace {

bool IsDamageKind(int kind) { return kind >= 6 && kind <= 8; }
// The damage kinds plus the two death kinds, 9 and 13; these are the records that enter the
// recent-hit ring.
bool IsRecentHitKind(int kind) { return IsDamageKind(kind) || kind == 9 || kind == 13; }

// Works from the record alone, not from a monster slot, so the gauges follow the HP even when no
// slot holds that monster.
void FeedGauges(const PKT_MONSTER_ACTION& r, int kind) {
    const int32_t id = r.Get<int32_t>(16);
    const int32_t hp = r.Get<int32_t>(64);
    if (g_nTheme == 23 && (g_nStage == 16 || g_nStage == 17) && id == 0 && IsDamageKind(kind))
        FeedBossGauge(g_RaidGauge, hp);
    if (g_RaidDisplayB.m_bActive && g_nTheme == 35 && (g_nStage == 2 || g_nStage == 3) && IsDamageKind(kind)) {
        // Ids 0-2 are the second to fourth gauges, id 3 the first.
        static constexpr int kById[4] = {1, 2, 3, 0};
        if (id >= 0 && id <= 3) FeedBossGauge(g_RaidDisplayB.m_aGauges[kById[id]], hp);
    }
    // Unlike the two raid gauges above, this one is fed by death records too.
    if (g_MyStage.m_bBossGaugeShown && g_MyStage.m_nBossGaugeId == id && IsRecentHitKind(kind))
        FeedBossGauge(g_BossGauge, hp);
}

// The forced directions are tested before the fixed-facing list, and some kinds are in both:
// 1015008 is turned to 1 here rather than left as it stands. The record's facing counts just for
// kinds in none of the lists.
void TakeFacing(jObject_Monster& m, int8_t facing) {
    const int32_t k = m.m_nKind;
    if (InSpans(k, {{1016004, 1016013}, {1060071, 1060073}})) {
        m.SetDirection(-1);
    } else if (InSpans(k, {1000026,   {1006003, 1006012}, 1007002, 1007801, 1010003, 1010008, 1013004, 1013501,
                           1015008,   {1015010, 1015016}, {1015021, 1015026}, {1018511, 1018523},
                           {1060005, 1060010}, 1060016, 1060017, 1060030, 1060038, 1090043})) {
        m.SetDirection(1);
    } else if (!IsFixedFacingMonster(k)) {
        m.SetDirection(facing);
    }
}

void Stand(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    const int action = m.GetAction();
    // Action 9 is the one OneShot starts; a stand record leaves it running and changes nothing
    // more, the push included.
    if (action == 9) return;
    if (m.IsFlier()) m.m_bHasTarget = false;
    const int32_t k = m.m_nKind;
    if (k == 1010003) {
        if (action != 3 && action != 8) {
            // Two separate draws: action 5 comes up 1 time in 8, action 6 in 7 of 64 and action 0
            // in the other 49 of 64. Actions 3 and 8 are not interrupted.
            if (plat::Rand() % 8 == 1)
                m.ChangeAction(5);
            else
                m.ChangeAction(plat::Rand() % 8 == 1 ? 6 : 0);
        }
    } else if (InSpans(k, {{1000031, 1000036}, 1006008, 1006012, 1010008, 1015012, 1015013, 1015015, 1015016,
                           1015024, 1018505, 1018511, 1018512, 1018518, {1018521, 1018523}})) {
        if (action != 3 && action != 8) m.ChangeAction(0);
    } else if (k == 1000037) {
        TakeActionByte(m);
    } else {
        m.ChangeAction(0);
    }
    ClearPush(m);
    if (m.m_nStatus == 39) {
        m.m_nStatusTime = r.Get<int32_t>(68);
        g_MyStage.AttachMonsterStatusEffect(&m, GetEffectSprite(2916), GetEffectMotion(2916), 2916, 0);
    }
}

// The place in the record is a target to move to, so ApplyCommon does not set the position for
// this kind. A monster that is no flier gets no target here.
void MoveToPoint(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    const int32_t k = m.m_nKind;
    const int action = m.GetAction();
    // Actions 11 to 17 are those ChooseAttack starts for record kinds 14 to 20. During them a move
    // shows the line and leaves the attack's action and the target alone.
    if (InSpans(k, {1010001, 1010201, 1010202, 1015003, 1015004, 1015006}) && action >= 11 && action <= 17) {
        ShowSuperArmour(m, u"[GM]슈퍼아머발동[이동중]");
    } else if (m.IsFlier()) {
        m.m_bFlag4 = false;
        if (k == 1013004)
            m.SetTarget(0.0f, 0.0f, 0.0f);
        else
            m.SetTarget(r.Get<int16_t>(20), r.Get<int16_t>(22), 0.0f);
        m.ChangeAction(1);
        ClearPush(m);
    }
    if (k == 1000037) TakeActionByte(m);
}

// Starts action 9, which Stand will not replace.
void OneShot(jObject_Monster& m) {
    m.ChangeAction(9);
    ClearPush(m);
    if (m.m_nKind == 1060014 && InView(m)) PlaySoundAt(1050, u"sound/Mob_Effect/trap_1_start.wav", m);
}

// The mark's effect at the monster, with its sound when it is in view.
void ShowMark(jObject_Monster& m, int kind, float scale, int slot, const char16_t* sound, bool keepLoop) {
    jObject_Effect* e =
        g_MyStage.AttachMonsterOverlayEffect(&m, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, 0);
    if (!e) return;
    e->SetScale(scale);
    // keepLoop true leaves the effect's loop setting as it was attached; it does not switch
    // looping on.
    if (!keepLoop) e->SetLoop(false);
    if (InView(*e)) PlaySoundAt(slot, sound, *e);
}

// Mark 1 takes effect on kind 1015002 alone, mark 4 on any kind. Other values leave the monster's
// present mark in place.
void Mark(jObject_Monster& m, const PKT_MONSTER_ACTION& r) {
    const int32_t mark = r.Get<int32_t>(76);
    if (mark == 1 && m.m_nKind == 1015002) {
        m.m_nMark = 1;
        m.m_nMarkTime = 800;
        ShowMark(m, 2552, 1.0f, 666, u"sound/Skill_Effect/Skill_2B_11.wav", true);
    } else if (mark == 4) {
        m.m_nMark = 4;
        if (m.m_nKind == 1013003)
            ShowMark(m, 2617, 1.8f, 121, u"sound/Skill_Effect/Skill_D_6.wav", false);
        else
            ShowMark(m, 2212, 1.3f, 121, u"sound/Skill_Effect/Skill_D_6.wav", false);
    }
    if (m.m_nKind == 1000037) TakeActionByte(m);
}

// The monster's kind decides whether anything happens, but the effects are not matched to an
// owner: all active ones of kinds 6438 to 6441 in the pool end.
void EndEffects(const jObject_Monster& m) {
    if (m.m_nKind != 1007002 && m.m_nKind != 1015008) return;
    for (int i = 0; i < jProject::kEffects; ++i) {
        jObject_Effect* e = g_pProject->GetEffect(i);
        if (e && e->m_bActive && e->m_nKind >= 6438 && e->m_nKind <= 6441) e->m_bActive = false;
    }
}

// The steps every kind shares; false when the walk stops at this slot.
bool ApplyCommon(jObject_Monster& m, const PKT_MONSTER_ACTION& r, int kind) {
    m.m_byExtra = r.Get<int8_t>(95);
    if (IsRecentHitKind(kind)) {
        // Written before the early return below, so a record that stops there still takes its
        // place in the ring.
        g_anRecentHitX[g_nRecentHitIndex] = r.Get<uint16_t>(88);
        g_nRecentHitIndex = (g_nRecentHitIndex + 1) % kRecentHits;
    }
    // Stops before the HP, position or status are taken, so the monster keeps its earlier values.
    if (g_pProject->m_nTheme == 1941 && m.m_nKind == 1013003 && kind == 8) return false;
    m.m_bMarked = false;
    TakeFacing(m, r.Get<int8_t>(24));
    const float speed = r.Get<float>(28);
    if (kind == 6 || kind == 8 || kind == 9 || kind == 13) {
        const uint8_t status = r.Get<uint8_t>(56);
        // Blows and deaths stop the monster's own movement, except for a flier under status 8 or
        // 12, which keeps half: a speed of 3.0 becomes 1.5. Kind 7 is not in this group and takes
        // the full speed.
        m.m_fSpeed = (status == 8 || status == 12) && m.IsFlier() ? speed / 2.0f : 0.0f;
    } else {
        m.m_fSpeed = speed;
    }
    // Kind 2 carries a target instead, which MoveToPoint reads from offsets 20 and 22. Monster
    // 1013004 is never placed by a record.
    if (kind != 2 && m.m_nKind != 1013004) m.SetPos(r.Get<int16_t>(32), r.Get<int16_t>(34));
    // A first value: StartAttack may replace it with a number derived from the record kind.
    m.m_nAttackNo = r.Get<int8_t>(40);
    m.m_nTargetIndex = r.Get<int32_t>(48);
    m.m_nDamage = r.Get<int32_t>(52);
    m.m_nDamage2Kind = r.Get<int32_t>(80);
    m.m_nDamage2 = r.Get<int32_t>(84);
    m.m_nHP = r.Get<int32_t>(64);
    m.m_nIdleAction = r.Get<int8_t>(94);
    const uint8_t status = r.Get<uint8_t>(56);
    // When a status is held and the record brings 0, the status number itself stays; its time
    // becomes 0 and its value 1.
    if (m.m_nStatus != 0 && status == 0) {
        m.m_nStatusTime = 0;
        m.m_nStatusValue = 1;
    } else {
        m.m_nStatus = status;
        m.m_nStatusValue = r.Get<int32_t>(60);
    }
    // The cast brings back the sign of the 16-bit value: 65531 becomes -5.
    m.m_nVelX.Set(static_cast<int16_t>(r.Get<uint16_t>(36)));
    m.m_nVelY.Set(static_cast<int16_t>(r.Get<uint16_t>(38)));
    return true;
}

// Must follow ApplyCommon, since the handlers use the status, action byte and attack number it
// stored. Kinds without a case, such as 4 and 5, end with the common steps.
void CarryOut(jObject_Monster& m, const PKT_MONSTER_ACTION& r, int kind) {
    switch (kind) {
        case 0: Stand(m, r); break;
        case 1:
            if (m.m_nKind == 1000037) {
                TakeActionByte(m);
            } else {
                m.ChangeAction(1);
                ClearPush(m);
            }
            break;
        case 2: MoveToPoint(m, r); break;
        case 3: case 11: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
            StartAttack(m, r);
            break;
        case 6: case 7: case 8: ApplyDamage(m, r); break;
        case 9: case 13: ApplyDeath(m, r); break;
        case 10: OneShot(m); break;
        case 12: Mark(m, r); break;
        case 22: EndEffects(m); break;
        default: break;
    }
}

}  // namespace

// Applies one record in a fixed order: the map and speed checks, the gauges, then for a matching
// slot the common steps followed by those of the record's kind.
void MyStage::ApplyMonsterHit(const PKT_MONSTER_ACTION& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    // A record is dropped, gauges included, unless the loaded project's theme and stage equal the
    // field's.
    if (g_pProject->m_nTheme != g_nFieldTheme || g_pProject->m_nStage != g_nFieldStage) return;
    // The speed is the only float of the record: one that is no number would carry into the
    // monster's movement and the drawing's whole-pixel places.
    if (!std::isfinite(r.Get<float>(28))) {
        g_Log.Write("monster action for %d with a speed that is no number, dropped", r.Get<int32_t>(16));
        return;
    }
    const int kind = r.Get<int8_t>(12);
    FeedGauges(r, kind);
    const int32_t id = r.Get<int32_t>(16);
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        // Inactive slots are passed over, except that kind 1060041 takes records while inactive.
        // The walk does not end at a match, so further slots with the same server id get the
        // record too.
        if (!m || (!m->m_bActive && m->m_nKind != 1060041) || m->m_nServerId != id) continue;
        // Ends the whole walk, not just this slot.
        if (!ApplyCommon(*m, r, kind)) return;
        CarryOut(*m, r, kind);
        // The tutorial's own target (-9) took a hit and stands: its step is done.
        if (id == -9 && g_pTutorial && m->m_nHP > 0) g_pTutorial->m_bTargetKilled = 1;
    }
}
