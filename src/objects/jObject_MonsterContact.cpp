// Monster world contact: ground movement, ledges, touches of the local player and pet, the
// rules of client-side monsters, gravity and landing, status numbers and the map's bounds.
#include <cmath>

#include "core/LaunchArgs.h"
#include "core/PlayerIndex.h"
#include "core/Truncate.h"
#include "data/M000011Tbl.h"
#include "features/CPvpLeague.h"
#include "features/CDivination.h"
#include "features/fatewar/CFateWar.h"
#include "features/minigame/CMiniGame.h"
#include "features/yut/CYutNori.h"
#include "game/SkillExecution.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "objects/jObject_Monster.h"
#include "platform/Crt.h"
#include "world/ObjectCollision.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "stage/MyStage.h"

// Moves a monster through the map and settles what it does to the local player and pet.
// WorldContact runs the steps in a fixed order, and a nonzero result from PlayerStep ends the
// update before gravity and the map bounds. Touch results are not applied to the player here: they
// are left in the player's knock-back, hit-state and pending-condition cells. Client-side monsters
// get extra steps, which push players, take damage through a locally built record and turn the
// monster. The state shared between updates is mainly m_bFlag5 for being airborne,
// m_bDamageApplied for a hit already counted and the touch report cooldown.
int g_nTouchReportCooldown = 0;
uint8_t g_bDeveloperGuard = 0;

namespace {

constexpr int kPlayers = 250;

jMap* CurrentMapMonsterContact() { return g_pProject ? g_pProject->m_pMap : nullptr; }

bool IsOneOfMonsterContact(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

// Gives 1 to 100, so a test of the form chance >= Roll() fails for 0, passes for 100 and passes
// about 30 times in 100 for 30.
int Roll() { return plat::Rand() % 100 + 1; }
int Coin() { return plat::Rand() % 2; }

// d moved by up to a tenth either way.
int Spread(int d) {
    const float t = static_cast<float>(d) * 0.1f;
    // The width of the range, both ends included. For 100, t is 10 and m is 21, so r is 0 to 20
    // and the result 90 to 110.
    const int m = static_cast<int>(2.0f * t + 1.0f);
    // Small negative values such as -5 make m 0, and a remainder by 0 must not be taken.
    const int r = m != 0 ? plat::Rand() % m : 0;
    return d + r - static_cast<int>(t);
}

void ClearPendingAilment(jObject_MyPlayer* p) { p->SetPendingCondition(0); }

// A normal touch's outcome goes where the player's update takes it up: the knock-back cell,
// which takes the hit points, tells the server and the peers and starts the slide (-1 a miss).
void StoreTouch(jObject_MyPlayer* p, int value) { p->SetKnockBack(value); }

// The three passive skills that may answer a touch.
void RollPassives(jObject_MyPlayer* p) {
    // Each entry points at the player's own result cell, so the loop writes straight into the
    // player. A skill that is not armed, not learned or without a chance leaves its cell
    // unchanged.
    struct Passive {
        int id;
        uint8_t armed;
        int8_t* hit;
    } passives[] = {{13408, p->m_bProcArmed1, &p->m_bCounterRollA},
                    {14208, p->m_bProcArmed2, &p->m_bCounterRollB},
                    {14408, p->m_bProcArmed3, &p->m_bCounterRollC}};
    for (Passive& s : passives) {
        if (!s.armed) continue;
        const _SKILL_INFO* learned = g_MyInfoState.FindSkill(s.id);
        const int level = learned ? learned->cLevel : -1;
        const SkillDataRec* rec = g_M000011Tbl.Find(s.id);
        if (level < 0 || !rec) continue;
        // The chance lies in entry 2 of the record's effects; a record without it, or a level
        // outside its values, rolls nothing.
        const SkillEffect* row = M000011Tbl::GetValueRow(rec, 2);
        if (!row || level < 1 || level > kSkillLevels) continue;
        // Levels count from 1 and the values from 0, so level 3 reads values[2].
        const int c = static_cast<int>(row->values[level - 1]);
        if (c > 0) *s.hit = Roll() <= c ? 1 : 0;
    }
}

}  // namespace

namespace {

// Compares the account without regard to case. With NDEBUG defined the list is not looked at and
// the answer is false, which leaves g_bDeveloperGuard without effect.
bool DeveloperAccount() {
#ifndef NDEBUG
    for (const std::u16string& a : g_DeveloperAccounts)
        if (plat::WcsIcmp(a.c_str(), g_szAccountId) == 0) return true;
#endif
    return false;
}

}  // namespace

// Returns false when PlayerStep stops the update, and UpdateAction hands that on to its caller.
// The map is tested before the steps that ask it about ground or bounds, since there may be none.
bool jObject_Monster::WorldContact() {
    WalkOnGround();
    double X = 0, Y = 0;
    GetPosition(&X, &Y);
    if (CurrentMapMonsterContact() && m_bFlag4) LedgeRule(X, Y);
    PetStep();
    if (PlayerStep() != 0) return false;
    if (IsClientSide()) {
        PushPlayers();
        TakeClientDamage();
    }
    // Read again because LedgeRule may have put the monster back. It is taken before MoveAirborne,
    // so Gravity tests the ground at the spot held before that move.
    GetPosition(&X, &Y);
    MoveAirborne();
    if (CurrentMapMonsterContact() && m_bFlag4) Gravity(X, Y);
    if (IsClientSide() && m_nAttackNo == 0 && m_nDamage == 0) TurnClientSide();
    ShowStatusNumber();
    if (CurrentMapMonsterContact()) KeepInBounds();
    return true;
}

// Keeps a walking monster on its ledge. If there was ground under the previous spot and none under
// the new one, it goes back and turns round.
void jObject_Monster::LedgeRule(double x, double y) {
    jMap* map = CurrentMapMonsterContact();
    const int L = m_byLayer;
    const double px = RoundTenth(GetPrevX()), py = RoundTenth(GetPrevY());
    // The point one below the feet is tested, as the ground lies under the position and not at it.
    const int now = map->IsOnGround(L, x, y + 1.0);
    const int before = map->IsOnGround(L, px, py + 1.0);
    if (!(before == 1 && now == 0)) return;
    // A monster being knocked back by a hit or a death is set back too, but keeps its direction.
    if (!m_bHit || (m_nDamage <= 0 && m_nDeath <= 0)) SetDirection(GetDirection() == 1 ? -1 : 1);
    SetPos(px, py);
}

void jObject_Monster::PushPlayers() {
    for (int i = 0; i < kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || !m_bShow || p->m_bHit || p->m_bPushOff || p->GetCountdown() != 0) continue;
        if (GetAlpha() < 250.0f) continue;
        if (TestObjectContact(g_pProject, this, p, 0, nullptr, 0.0f, 0.0f) != 1) continue;
        // The countdown and m_bHit are both tested above, so a player still in contact is not
        // pushed again on the next update.
        p->SetCountdown(60);
        p->ChangeAction(15);
        p->m_bHit = true;
        p->m_fAccel = 6.0f;
    }
}

void jObject_Monster::TakeClientDamage() {
    // The knock-back clears m_nDamage only when it ends; until then the same damage would be
    // taken again every update, so it is applied once per hit: one record per drop of the hit
    // points. Once the damage is cleared the next hit counts again, whatever its value.
    if (m_nDamage <= 0) m_bDamageApplied = false;
    if (m_nHP <= 0 || m_nDamage <= 0) return;
    // A different amount arriving during the slide is counted, while the same amount is taken for
    // the hit already applied.
    if (m_bDamageApplied && m_nLastDamage == m_nDamage) return;
    m_nHP -= m_nDamage;
    m_nLastDamage = m_nDamage;
    m_bDamageApplied = true;
    PKT_MONSTER_ACTION r;
    r.Init();
    r.Set<int32_t>(16, m_nServerId);
    r.Set<int8_t>(24, GetDirection());
    r.Set<int32_t>(52, m_nDamage);
    r.Set<int16_t>(32, TruncToInt16(GetX()));
    r.Set<int16_t>(34, TruncToInt16(GetY()));
    r.Set<uint8_t>(41, m_nType);
    // With 30 points and 40 damage the sum is -10: the record carries action 9 and 0 points, and
    // m_nHP is set to 0. With 100 points and 30 damage it carries action 7 and the remaining 70.
    if (m_nHP <= 0) {
        r.Set<int8_t>(12, 9);
        r.Set<float>(28, 0.0f);
        r.Set<int32_t>(64, 0);
        m_nHP = 0;
        ChangeAction(4);
    } else {
        r.Set<int8_t>(12, 7);
        r.Set<float>(28, 5.0f);
        r.Set<int32_t>(64, m_nHP);
    }
    g_MyStage.ApplyMonsterHit(r);
}

// Lands the monster or lets it fall faster. Nothing is moved here; the speed set takes effect in a
// later move.
void jObject_Monster::Gravity(double x, double y) {
    const int g = CurrentMapMonsterContact()->IsOnGround(m_byLayer, x, y + 1.0);
    const int a = GetAction();
    // Actions 5 and 9 do not land. A jump starts with ground still underfoot and would otherwise
    // be ended on its first update.
    if (g == 1 && a != 5 && a != 9) {
        // The action changes just once, on the update of the landing, and not during an attack, a
        // hit or a death, whose handlers choose the next action themselves.
        if (m_bFlag5 && m_nAttackNo == 0 && m_nDamage == 0 && m_nDeath == 0) {
            if (m_nKind == 1000037)
                ChangeAction(m_nIdleAction);
            else
                ChangeAction(m_fSpeed > 0.0f ? 1 : 0);
        }
        SetSpeed(0.0f);
        m_bFlag5 = false;
        m_bLeftGround = 0;
    } else {
        SetSpeed(m_fMaxSpeed + 1.4f);
        m_bFlag5 = true;
    }
}

void jObject_Monster::TurnClientSide() {
    const double X = GetX();
    RECT b{};
    g_pProject->GetMapBounds(&b);
    const int W = b.right - b.left;
    // Turns inwards at the sides: on a map 1000 wide, at 13 or less and at 987 or more. This has
    // to come before KeepInBounds, which moves X back to 15 or 985, where neither test would hold.
    if (X <= 13.0) SetDirection(1);
    if (X >= W - 13) SetDirection(-1);
    if (m_nChaseId == -1) return;
    double tx = 0.0, ty = 0.0;
    for (int i = 0; i < kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || p->m_bHit || p->m_bPushOff || p->GetCountdown() != 0) continue;
        if (p->m_nServerId != m_nChaseId || !m_bShow || GetAlpha() < 250.0f) continue;
        p->GetPosition(&tx, &ty);
        break;
    }
    jObject_MyPlayer* me = g_pMyPlayer;
    // The local player is looked up apart from the list and, when it is the one chased, replaces
    // the position found there.
    if (g_nMyPlayerIndex == m_nChaseId && me && me->m_bActive && me->m_bShow && !me->m_bHit &&
        me->GetCountdown() == 0 && me->GetAlpha() > 250.0f)
        me->GetPosition(&tx, &ty);
    if (GetDistance(tx, ty) < 100.0f) SetDirection(X < tx ? 1 : -1);
}

// Shows the damage of a lasting status when m_nStatusTime is a multiple of 40. It only displays a
// number and does not change the monster's hit points.
void jObject_Monster::ShowStatusNumber() {
    if (m_nStatusTime % 40 != 0 || m_nStatus == 0) return;
    int b = static_cast<int>(static_cast<float>(m_nStatusValue) * 0.1f);
    // At least 1, because 2 * b is used as a divisor below.
    if (b < 1) b = 1;
    int n = 0;
    switch (m_nStatus) {
        // Varies the value by about a tenth: 50 gives b = 5 and a number from 45 to 54. The next
        // case shows three times such a number.
        case 2: n = plat::Rand() % (2 * b) - b + m_nStatusValue; break;
        case 9: case 12: case 28: n = 3 * (plat::Rand() % (2 * b) - b + m_nStatusValue); break;
        case 25: n = m_nMaxHP * 20 / 100; break;
        case 11:
            // Raised to at least 25 and stored, then 4 percent of it is shown: 110 gives 4.
            if (m_nStatusValue2 == -100 || m_nStatusValue2 < 25) m_nStatusValue2 = 25;
            n = static_cast<int>(static_cast<float>(m_nStatusValue2) * 0.04f);
            break;
        default: return;
    }
    if (m_nStatus != 11 && n < 1) n = 1;
    double X = 0, Y = 0;
    GetPosition(&X, &Y);
    const bool right = GetDirection() == 1;
    // Placed 20 behind the monster and 90 above it, with a sideways value pointing the same way,
    // away from where it faces.
    g_MyStage.ShowDamageNumber(0, n, static_cast<int>(right ? X - 20.0 : X + 20.0), static_cast<int>(Y - 90.0),
                               m_byLayer, right ? -8.0f : 8.0f, -10.0f, 0);
}

void jObject_Monster::KeepInBounds() {
    RECT b{};
    g_pProject->GetMapBounds(&b);
    const int W = b.right - b.left, H = b.bottom - b.top;
    if (GetX() < 15.0) SetPos(15.0, GetY());
    if (GetX() > W - 15) SetPos(W - 15, GetY());
    // A monster that has dropped past the bottom is brought back at the top, at height 0.
    if (GetY() > H - 10) SetPos(GetX(), 0.0);
    // Above the top edge the side margin is 31 instead of 15, so on a map 800 wide X stays within
    // 31 to 769 there.
    if (GetY() < 0.0 && GetX() < 31.0) SetPos(31.0, GetY());
    if (GetY() < 0.0 && GetX() > W - 31) SetPos(W - 31, GetY());
}

// --- touches ---------------------------------------------------------------------------------

void jObject_Monster::PetStep() {
    jObject_PET* pet = g_pProject->GetPet(0);
    if (!pet || !pet->m_bActive) return;
    if (GetAlpha() < 250.0f || !m_bShow) return;
    if (!pet->IsAttackable()) return;
    if (GetDistance(pet->GetX(), pet->GetY()) >= 300.0f) return;
    if (TestBoxesToAttack(g_pProject, this, pet, 1) != 1 && TestBoxesToAttack(g_pProject, this, pet, 2) != 1) return;
    // -1 stands for a miss, as it does for the player's knock-back cell.
    if (pet->m_nEvasion.Get() >= Roll()) {
        pet->m_nDamage.Set(-1);
        return;
    }
    const int P = m_nAttackNo != 0 ? m_wAttack : m_wTouchAttack;
    const int d = P - pet->m_nStatN.Get();
    // An attack no stronger than the pet's m_nStatN still has an even chance of doing 1. Above it
    // the difference is spread, so 60 against 20 gives 36 to 44.
    if (d <= 0)
        pet->m_nDamage.Set(Coin() == 0 ? -1 : 1);
    else
        pet->m_nDamage.Set(Spread(d));
}

namespace {

void AttackAilment(jObject_Monster* m, jObject_MyPlayer* p, int v) {
    // The chance in percent follows the level difference: equal levels give 12, and a monster
    // twelve or more levels below the player gives none.
    const int c = m->m_nLevel - g_MyInfoState.m_byLevel + 12;
    if (g_MyInfoState.m_bLongBuff || c <= 0 || v <= 0 || m->m_nAttackAttr == 0) return;
    if (Roll() <= c && !g_MyStage.IsAttackBlockedByBuff(m->m_nAttackAttr)) p->SetPendingCondition(m->m_nAttackAttr);
}

void BodyAilment(jObject_Monster* m, jObject_MyPlayer* p, int v) {
    // The ten-minute effect of message 639 keeps every ailment off.
    if (g_MyInfoState.m_bLongBuff) return;
    const int c = m->m_nLevel - g_MyInfoState.m_byLevel + 12;
    if (Roll() > c) return;
    const int r2 = Roll();
    const int R = g_MyInfoState.GetAilmentResist(m->m_nAttackAttr);
    // The resistance counts in tenths of a percent: 200 lowers the limit to 80, so a roll of 81 to
    // 100 keeps the ailment off.
    if (R > 0 && static_cast<float>(r2) > 100.0f - static_cast<float>(R) / 10.0f) return;
    if (c <= 0 || v <= 0 || m->m_nAttackAttr == 0 || g_MyStage.IsAttackBlockedByBuff(m->m_nAttackAttr)) return;
    // For these four ailments the monster's level is kept with the player before the condition is
    // handed over.
    if (IsOneOfMonsterContact(m->m_nAttackAttr, {2, 9, 12, 25})) p->m_nConditionBase = m->m_nLevel;
    p->SetPendingCondition(m->m_nAttackAttr);
}

}  // namespace

// Decides what a touch does to the local player. A result of 1 makes WorldContact drop the rest of
// this update; 0 lets it go on, whether or not there was a touch.
int jObject_Monster::PlayerStep() {
    jObject_MyPlayer* p = g_pMyPlayer;
    if (!p || GetDistance(p->GetX(), p->GetY()) >= 300.0f) return 0;
    if (CDivination::IsOpen()) return 0;
    if (m_nKind >= 1000031 && m_nKind <= 1000036) return 0;
    // In this state two kinds are harmless to side 0 and two others to side 1.
    if (g_FateWar.GetState() == 1) {
        const int side = g_MyInfoState.m_nMatchSide;
        if ((m_nKind == 1000021 || m_nKind == 1000023) && side == 0) return 0;
        if ((m_nKind == 1000022 || m_nKind == 1000024) && side == 1) return 0;
    }
    if (TestObjectHit(g_pProject, this, p, 1, 0, nullptr, 0.0f, 0.0f) == 0) return 0;
    // These kinds can touch even when more transparent than the 250 that others need, but they
    // still have to be shown.
    const bool seeThrough = IsOneOfMonsterContact(m_nKind, {1007801, 1007802, 1060007, 1013501});
    if (!(GetAlpha() >= 250.0f || seeThrough) || !m_bShow) return 0;
    if (p->m_nTouchState != 0 || p->m_bTouchOff != 0 || p->GetCountdown() != 0) return 0;
    if (!p->m_bActive || p->m_bHit) return 0;
    const int skill = p->m_nSkillID;
    const int pa = p->GetAction();
    if (skill == 32201 || pa == 25 || pa == 26) return 0;
    if ((skill == 31304 || skill == 32304) && p->IsStealth()) return 0;
    // Called before the exits below, so it also happens for touches that end without damage.
    if (g_MyStage.IsRidingPet()) g_MyInfoState.ToggleRidePet(true);

    if (IsOneOfMonsterContact(skill, {10308, 11308, 13309, 14309}) && pa == 18) return 1;
    if (!m_bReportTouch && IsOneOfMonsterContact(skill, {13108, 14108, 53505, 53402})) return 1;
    if (p->m_nEngageId != -1) return 1;

    if (p->m_bEngaged == 1 || p->m_nPoseState == 3) return 0;
    if (g_bDeveloperGuard && DeveloperAccount()) {
        p->SetKnockBack(-1);
        p->m_nHitState = 0;
        p->m_nSentHitState = 0;
        ClearPendingAilment(p);
        return 0;
    }
    if (p->m_nSlotSel1 != 255 || p->m_nSlotSel2 != 255 || p->m_nBusyValue != 0) return 0;
    if (p->m_bInPvpMatch && !CPvpLeague::IsLeagueMonsterKind(m_nKind)) return 0;
    if (g_YutNori.m_nBoardState != 0 || g_YutNori.m_bBoardActive) return 0;

    // During the mini game a touch does no damage. It stops the local player's pet, seats the
    // player object with id 99999999 on it and sends the pet's place to the server.
    if (g_MiniGame.IsPlaying()) {
        p->SetKnockBack(-1);
        p->SetCountdown(1);
        jObject_PET* pet = g_pProject->FindPet(g_nMyPlayerIndex, true);
        if (!pet) return 0;
        jObject_Player* rider = nullptr;
        for (int i = 0; i < kPlayers && !rider; ++i) {
            jObject_Player* q = g_pProject->GetPlayer(i);
            if (q && q->m_bActive && q->m_bShow && q->m_nServerId == 99999999) rider = q;
        }
        if (!rider) return 0;
        rider->SetPos(pet->GetX(), pet->GetY());
        pet->m_pRider = rider;
        PKT_OBJECT_PLACE r;
        r.Init();
        r.Set<int32_t>(12, g_nMyPlayerIndex);
        r.Set<int32_t>(16, static_cast<int32_t>(pet->GetX()));
        r.Set<int32_t>(20, static_cast<int32_t>(pet->GetY()));
        pet->m_fSpeed = 0.0f;
        pet->m_fMoveSpeedMax = 0.0f;
        pet->m_cMoveMode = 0;
        pet->ChangeAction(0);
        pet->m_bActive = true;
        g_FieldServer.Send(r.Data(), PKT_OBJECT_PLACE::kSize);
        return 0;
    }
    const int a = GetAction();
    // Such monsters leave the outcome to the server: the touch is reported and no damage is worked
    // out here.
    if (m_bReportTouch) {
        if (g_nTouchReportCooldown > 0 || a == 4 || a == 10 || a == 3 || a == 8) return 0;
        PKT_MONSTER_HIT r;
        r.Init();
        r.Set<int16_t>(12, static_cast<int16_t>(g_nMyPlayerIndex));
        r.Set<int16_t>(14, static_cast<int16_t>(m_nServerId));
        r.Set<uint16_t>(16, m_wSpawnNo);
        r.Set<int32_t>(20, p->GetAttackDamage());
        // Sends a spot 100 beyond the monster in the direction the player faces: at X 500 with the
        // player facing right, 600.
        r.Set<int16_t>(24, TruncToInt16(p->GetDirection() == 1 ? GetX() + 100.0 : GetX() - 100.0));
        r.Set<int32_t>(28, skill);
        r.Set<uint16_t>(42, m_wValue6);
        r.Set<uint16_t>(44, m_wValue7);
        r.Set<uint16_t>(46, p->m_sSkillEffectKind);
        r.Set<uint16_t>(48, p->m_sSkillTargetEffectKind);
        r.Set<uint8_t>(50, static_cast<uint8_t>(a));
        g_FieldServer.SendReq69(r);
        // Contact usually lasts many updates; without this a report would go out on each of them.
        // The next is sent once the count is back at 0.
        g_nTouchReportCooldown = 40;
        return 0;
    }
    const bool attackTouch = m_nAttackNo != 0;
    const int P = attackTouch ? m_wAttack : m_wTouchAttack;
    // True when the player looks towards the monster; standing at the same X counts as being to
    // its right.
    const bool facing = (p->GetX() >= GetX() && p->GetDirection() == -1) || (p->GetX() < GetX() && p->GetDirection() == 1);
    // A player in hit state 1 who faces the monster takes the touch through m_nHitDamage and state
    // 2 instead of the knock-back cell. From behind, the normal path below applies.
    if (p->m_nHitState == 1 && facing) {
        if (g_MyInfoState.m_nEvasion >= Roll()) {
            p->m_nHitDamage = 0;
            p->m_nHitState = 2;
            ClearPendingAilment(p);
            return 0;
        }
        const int d = static_cast<int>(g_MyInfoState.GetDamageTakenFactor(false) *
                                       static_cast<float>(P - g_MyInfoState.GetDefence()));
        int v = Spread(d);
        if (attackTouch) {
            // With attack 30 against defence 50 and a factor of 1, the spread is negative: an
            // attack then does 0, while a plain body touch does 1.
            if (v < 0) v = 0;
        } else {
            if (v < 0) v = 1;
            if (g_nSeanceBonusSkill == 6920003) v += static_cast<int>(static_cast<float>(v) * -0.2f);
        }
        p->m_nHitDamage = v;
        p->m_nHitMonsterId = m_nServerId;
        p->m_nHitState = 2;
        // Cleared before AttackAilment runs, so an old ailment is dropped and a new one is kept.
        ClearPendingAilment(p);
        if (attackTouch) AttackAilment(this, p, v);
        return 0;
    }
    if (g_MyInfoState.m_nEvasion >= Roll()) {
        StoreTouch(p, -1);
        ClearPendingAilment(p);
        RollPassives(p);
    } else {
        const int d = static_cast<int>(g_MyInfoState.GetDamageTakenFactor(true) *
                                       static_cast<float>(P - g_MyInfoState.GetDefence()));
        // When d is 0 or less, v stays at that value even if the coin gives 1 damage, so such a
        // touch brings no ailment.
        int v = d;
        if (d <= 0) {
            const int coin = Coin();
            StoreTouch(p, coin == 0 ? -1 : 1);
            if (!attackTouch || coin == 1) p->m_nHitMonsterId = m_nServerId;
        } else {
            v = Spread(d);
            // Takes a fifth off body touches but not attacks: 50 becomes 40.
            if (!attackTouch && g_nSeanceBonusSkill == 92006) v += static_cast<int>(static_cast<float>(v) * -0.2f);
            StoreTouch(p, v);
            p->m_nHitMonsterId = m_nServerId;
        }
        if (attackTouch) ClearPendingAilment(p);
        RollPassives(p);
        if (attackTouch)
            AttackAilment(this, p, v);
        else
            BodyAilment(this, p, v);
    }
    p->m_nHitState = 0;
    p->m_nSentHitState = 0;
    // Turns the player towards the monster, whether the touch hit or missed.
    p->SetDirection(p->GetX() < GetX() ? 1 : -1);
    return 0;
}
