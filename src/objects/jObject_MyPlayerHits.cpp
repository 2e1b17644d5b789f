// Hit resolution, strike-back answers, death and condition damage of the local player. Hits
// are resolved on the client, once per new value, and reported to the peers and the server.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "media/sound/EffectSound.h"
#include "features/fatewar/CFateWar.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CItemProperty.h"
#include "features/CTraGrEvent.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "net/UdpPeerMessages.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

using myplayer::Datagram;
using myplayer::ToServer;

namespace {

// Any one of these icons turns the damage into -2 in ResolveDamage.
constexpr int kBlockIcons[] = {31105, 32105, 31606, 32606, 33107};
// The first of these found in skill list 6 lowers the damage by the percentage in its row 1;
// further ones are not added.
constexpr int kReductionSkills[] = {61104, 62104, 61204, 62204, 61304, 62304, 61404, 62404, 61504,
                                    62504, 61604, 62604, 63204, 63304, 63504, 63104, 63404};

bool AnyIcon(std::initializer_list<int> icons) {
    for (int i : icons)
        if (g_MyStage.HasBuffIcon(i)) return true;
    return false;
}

// The order of the ids is the priority: the first one learned is returned, whatever the levels of
// the others.
const _SKILL_INFO* FirstLearned(std::initializer_list<int> ids) {
    for (int id : ids)
        if (const _SKILL_INFO* s = g_MyInfoState.FindSkill(id)) return s;
    return nullptr;
}

// HP and damage come from the server: the subtraction saturates instead of overflowing.
void SubtractHp(int64_t d) {
    const int64_t hp = static_cast<int64_t>(g_MyInfoState.m_nHP) - d;
    g_MyInfoState.m_nHP = static_cast<int>(std::clamp<int64_t>(hp, INT32_MIN, INT32_MAX));
}

// A hit on a character already dead is only reported: its life stays at the 0 its death set
// (a monster still touching the body would otherwise show a life below 0 until the revival).
void SubtractHitHp(const jObject_MyPlayer& p, int64_t d) {
    if (!p.m_bDead) SubtractHp(d);
}

// Searches by server id, not by slot, and skips inactive monsters. The -1 that the resets leave in
// m_nHitMonsterId gives null at once.
jObject_Monster* FindMonsterById(int id) {
    if (!g_pProject || id < 0) return nullptr;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (m && m->m_bActive && m->m_nServerId == id) return m;
    }
    return nullptr;
}

}  // namespace

void jObject_MyPlayer::SendDefence(bool resolved, int damage) {
    auto r = Datagram<PKT_UDP_PLAYER_DEFENCE>();
    r.Set<int32_t>(12, m_nServerId);
    r.Set<uint8_t>(16, static_cast<uint8_t>(m_nHitState));
    r.Set<int32_t>(20, damage);
    r.Set<uint8_t>(24, m_chHitKind);
    // Only a hit that went through ResolveDamage carries attacker, attack and attribute data;
    // other hit states send just the fields above.
    if (resolved) {
        r.Set<int32_t>(28, m_nHitPlayerId);
        r.Set<int32_t>(32, m_nHitAttackId);
        r.Set<uint8_t>(36, m_bHitAttackFlag);
        r.Set<int16_t>(38, m_sHitAttrCode);
        // The bonus id and amount travel as a pair, and only when there is a bonus.
        if (m_nBonusDamage >= 1) {
            r.Set<int32_t>(40, m_nBonusDamageId);
            r.Set<int32_t>(44, m_nBonusDamage);
        }
    }
    // Every reader takes the field flag as a miss without push, the first mark as both
    // counter-push fields of the hit player.
    r.Set<uint8_t>(48, IsWhisperOfMonsterField(g_nTheme, g_nStage) ? 1 : 0);
    r.Set<uint8_t>(49, m_chDefenceMarkA);
    r.Set<uint8_t>(50, m_chDefenceMarkB);
    r.Set<int32_t>(52, m_nHitValueA);
    r.Set<int32_t>(56, m_nHitValueB);
    g_UdpClient.SendPlayerDefence(&r);
    ToServer(r);
}

void jObject_MyPlayer::SendDamage(int damage, bool condition, int taken) {
    auto r = Datagram<PKT_UDP_PLAYER_DAMAGE>();
    r.Set<int32_t>(12, m_nServerId);
    r.Set<int32_t>(16, damage);
    r.Set<int16_t>(20, g_MyInfoState.m_Combat.sRating);
    // One record serves two cases. Condition damage sends the amount before the HP floor at offset
    // 28; a hit sends its kind, attacker, rolls and bonus instead.
    if (condition) {
        r.Set<int32_t>(28, taken);
        // The second and third marks go by their flags: a reader asks only whether each of these
        // hit-time selectors is set, and a set mark must read as set whatever its value.
        if (m_bMarkA) r.Set<uint8_t>(64, m_chMarkA);
        if (m_bMarkB) r.Set<uint8_t>(65, m_bMarkB);
        if (m_bMarkC) r.Set<uint8_t>(66, m_bMarkC);
    } else {
        r.Set<uint8_t>(22, m_chHitKind);
        r.Set<int32_t>(24, m_nHitAttackId);
        const _SKILL_INFO* s = g_MyInfoState.FindSkill(31102);
        // Bit 0 comes from skill 31102 and bit 1 from the two monster attacks, so both together
        // send 3.
        uint8_t bits = s && s->bValue3 ? 1 : 0;
        if (m_nHitMonsterId >= 0 && (m_nHitMonsterAttack == 3405 || m_nHitMonsterAttack == 3424)) bits |= 2;
        r.Set<uint8_t>(32, bits);
        r.Set<int32_t>(36, m_nHitPlayerId);
        r.Set<uint8_t>(40, m_bHitAttackFlag);
        if ((m_bCounterRollA > 0 || m_bCounterRollB > 0 || m_bCounterRollC > 0) && damage >= 1) {
            // Peers replay the roll, so the generator is seeded with the frame time first.
            plat::Srand(m_dwTime);
            // Must stay after the seeding, or the percentage (0-99) no longer follows from
            // m_dwTime. The seeding also affects later draws: ResolvePendingDamage calls
            // StrikeBack after this, so its rolls continue the same sequence.
            r.Set<int32_t>(44, plat::Rand() % 100);
            r.Set<int32_t>(48, g_MyInfoState.RollAttackDamage(false));
        }
        r.Set<int16_t>(52, m_sHitAttrCode);
        if (m_nBonusDamage >= 1) {
            r.Set<int32_t>(56, m_nBonusDamageId);
            r.Set<int32_t>(60, m_nBonusDamage);
        }
        if (m_bMarkA) r.Set<uint8_t>(64, m_chMarkA);
        if (m_bMarkB) r.Set<uint8_t>(65, m_chMarkB);
        if (m_bMarkC) r.Set<uint8_t>(66, m_chMarkC);
        r.Set<uint8_t>(67, IsWhisperOfMonsterField(g_nTheme, g_nStage) ? 1 : 0);
        r.Set<int32_t>(68, m_nHitValueA);
        r.Set<int32_t>(72, m_nHitValueB);
    }
    g_UdpClient.SendPlayerDamage(&r);
    ToServer(r);
}

void jObject_MyPlayer::SendTargetEffect(int kind) {
    auto t = Datagram<PKT_UDP_TARGET_EFFECT>();
    t.Set<int32_t>(12, g_nMyPlayerIndex);
    t.Set<int32_t>(16, kind);
    g_UdpClient.SendTargetEffect(&t);
    ToServer(t);
}

void jObject_MyPlayer::SendReq70(int damage, bool viaSendReq70, bool entry2, bool deathReport) {
    PKT_CS_70 r;
    r.Init();
    int d = damage;
    // A hit of 120 with a bonus of 30 is reported as 150; a death report sends the damage without
    // the bonus.
    if (!deathReport && m_nBonusDamage >= 1) d += m_nBonusDamage;
    r.Set<int32_t>(12, d);
    r.Set<int16_t>(16, m_chHitKind);
    r.Set<int16_t>(18, static_cast<int16_t>(m_nHitMonsterId));
    r.Set<int32_t>(20, m_nHitPlayerId);
    if (entry2) r.Set<int32_t>(24, m_nHitAttackId);
    // Bit 0x100 asks for a buff chosen by the low three bits: 0x103 passes 3. The attribute word
    // has to be intact here, so the callers run their resets only after this call.
    if (m_sHitAttrCode & 0x100) {
        if (g_pItemProperty) g_pItemProperty->ApplyBuff(m_sHitAttrCode & 7, false);
        r.Set<uint8_t>(28, 1);
    }
    // Byte 29 marks the report as coming from ResolveHitState; the pending-damage path sends the
    // attack id instead.
    if (!entry2) r.Set<uint8_t>(29, 1);
    if (viaSendReq70)
        g_FieldServer.SendReq70(r.Data());
    else
        g_FieldServer.Send(r.Data(), PKT_CS_70::kSize);
}

void jObject_MyPlayer::StrikeBack(bool pendingEntry) {
    // Sends one answering hit on the monster that struck. Each call looks the monster up again and
    // does nothing if it is gone.
    const auto answer = [this](int skillId) {
        jObject_Monster* m = FindMonsterById(m_nHitMonsterId);
        if (!m) return;
        // Counts 0 to 1000 and then starts again at 0, and the new number goes out with the hit.
        m_nSkillUseCount = m_nSkillUseCount < 1000 ? m_nSkillUseCount + 1 : 0;
        PKT_MONSTER_HIT r;
        r.Init();
        r.Set<int16_t>(12, static_cast<int16_t>(g_nMyPlayerIndex));
        r.Set<int16_t>(14, static_cast<int16_t>(m_nHitMonsterId));
        r.Set<int16_t>(16, static_cast<int16_t>(m->m_nServerId));
        r.Set<int32_t>(20, 0);
        // The reported x lies 100 from the monster, on the lower side for direction 1 and on the
        // higher side otherwise: a monster at 500 gives 400 or 600.
        r.Set<int32_t>(24, static_cast<int32_t>(m->GetX() + (GetDirection() == 1 ? -100 : 100)));
        r.Set<int32_t>(28, skillId);
        r.Set<uint8_t>(33, 0);
        r.Set<int32_t>(36, m_nSkillUseCount);
        r.Set<uint16_t>(42, m->m_wValue6);
        r.Set<uint16_t>(44, m->m_wValue7);
        r.Set<int16_t>(46, m_sSkillEffectKind);
        r.Set<int16_t>(48, m_sSkillTargetEffectKind);
        r.Set<uint8_t>(50, static_cast<uint8_t>(m->GetAction()));
        g_FieldServer.SendReq69(r);
    };
    // Leaves before any random number is drawn when no active monster caused the hit.
    if (!FindMonsterById(m_nHitMonsterId)) return;
    if (m_chReflectLevel >= 1 && m_chReflectLevel <= 20) {
        // 13310 takes precedence when both skills are learned; with neither, skill is 0 and
        // nothing is rolled.
        const int skill = g_MyInfoState.FindSkill(13310) ? 13310 : g_MyInfoState.FindSkill(14310) ? 14310 : 0;
        if (skill && g_M000011Tbl.Find(skill)) {
            const int r = plat::Rand() % 100;
            // The row value is cut to a whole number and compared with a roll of 0-99. A value of
            // 30.7 becomes 30 and succeeds for rolls 0 to 30.
            if (static_cast<int>(SkillRowValue(skill, 3, m_chReflectLevel)) >= r) {
                SendTargetEffect(2734);
                answer(skill);
            }
        }
    }
    if (m_chStrikeBackLevel >= 1 && m_chStrikeBackLevel <= 20 && g_M000011Tbl.Find(33203) &&
        static_cast<int>(SkillRowValue(33203, 3, m_chStrikeBackLevel)) >= plat::Rand() % 100)
        answer(33203);
    // The answers are independent, so one hit can trigger several. The two counter answers below
    // belong to ResolveHitState only and need no roll.
    if (pendingEntry) return;
    if (m_chCounterLevelA >= 1) answer(10110);
    if (m_chCounterLevelB >= 1) answer(11110);
}

void jObject_MyPlayer::DeathMapReports() {
    const int channel = g_MyCharSelect.GetChannelIndex();
    const int t = g_nTheme, s = g_nStage;
    // Each matching condition adds one report, and conditions can overlap, so one death may send
    // the same report several times.
    int count = 0;
    if (g_pTraGrEvent && IsTraGrGameMap() && (g_pTraGrEvent->GetState() == 2 || g_pTraGrEvent->GetState() == 3))
        ++count;
    if (s >= 21 && s <= 28) {
        // Theme 15 counts by itself; theme 10 also needs the war state and channel 5. In stages
        // 21-28 the league branch below isn't tried, even if this test fails.
        if ((g_FateWar.GetState() == 1 && channel == 5 && t == 10) || t == 15) ++count;
    } else if (g_PvpLeague.m_bActive && IsLeagueArenaMap() && g_PvpLeague.m_bCreated && IsLeagueArenaMap2()) {
        ++count;
    }
    if (s >= 41 && s <= 46 && ((g_ChaosWar.m_nState == 1 && channel == 5 && t == 10) || t == 15)) ++count;
    if (g_ChaosServerWar.m_nState == 1 && channel == 8) ++count;
    // Counted apart from the league branch above, so an arena meeting both tests gives two
    // reports.
    if (g_PvpLeague.m_bActive && IsLeagueArenaMap()) ++count;
    for (int i = 0; i < count; ++i) SendReq70(m_nFinalDamage, false, true, true);
}

void jObject_MyPlayer::Die(bool pendingEntry) {
    // Runs before the caller's resets, because the reports read the attacker fields and
    // m_nFinalDamage.
    if (pendingEntry) DeathMapReports();
    // Replaces whatever the subtraction left, often a value below 0, with exactly 0. SubtractHitHp
    // then keeps it there while m_bDead is set.
    g_MyInfoState.m_nHP = 0;
    g_MyInfoState.m_Combat.nSP = 1;
    m_bDead = 1;
    if (m_chVoiceType == 1)
        PlayEffectSound(14, u"sound/Cha_Effect/Cha_death_1.wav", 0, 0);
    else
        PlayEffectSound(15, u"sound/Cha_Effect/Cha_death_2.wav", 0, 0);
    g_bPlayerDied = 1;
}

namespace {

// Steps 1-6 shared by both entries; returns whether the character survived and whether the pet
// shielded it.
struct Outcome {
    bool survived = false;
    bool shielded = false;
};

}  // namespace

// D is changed in place, and the callers send the changed value. From 1 up it is damage to take;
// -1 and -2 are results without damage. The order matters: blocks and reduction, pet shield, HP
// loss, death check, then attribute reaction.
static Outcome ResolveDamage(jObject_MyPlayer& p, int& D, bool pending) {
    Outcome o;
    // A pending value of 0 skips the blocks and the reduction and so is still 0 when reported.
    if (!pending || D != 0) {
        if (pending && g_pTraGrEvent && IsTraGrGameMap() &&
            (g_pTraGrEvent->GetState() == 2 || g_pTraGrEvent->GetState() == 3) && g_pTraGrEvent->bBlocking)
            D = -2;
        for (int icon : kBlockIcons)
            if (g_MyStage.HasBuffIcon(icon)) D = -2;
        int cap = 0;
        const _SKILL_INFO* list6 = g_MyInfoState.SkillList(6, &cap);
        // A null list ends the loop at once, whatever cap holds.
        for (int i = 0; list6 && i < cap; ++i) {
            const _SKILL_INFO& s = list6[i];
            if (std::find(std::begin(kReductionSkills), std::end(kReductionSkills), s.nSkillID) ==
                std::end(kReductionSkills))
                continue;
            const float f = SkillRowValue(s.nSkillID, 1, s.cLevel) / 100.0f;
            // The reduction is cut towards zero before it is subtracted: 25 percent of 7 is 1.75,
            // so 1 comes off and 6 remain.
            D = D - static_cast<int>(std::trunc(static_cast<float>(D) * f));
            if (D < 0) D = p.m_bBlockFlagA || p.m_bBlockFlagB || p.m_bBlockFlagC ? -2 : -1;
            break;
        }
    }
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    const PetItemRec* petRec = g_ItemManager.FindItem9210000(g_MyInfoState.m_aEquip[10].nItemID);
    // The pet shields only if damage is left after the reductions, it belongs to this player,
    // equipment slot 10 holds a known pet item, and it is in mode 2. HP is then left alone.
    o.shielded = D >= 1 && pet && pet->m_bActive && pet->m_pOwner == &p && petRec && pet->GetMode() == 2;
    int R = 0;
    if (D >= 1) {
        if (!o.shielded) {
            if (p.m_bShieldOn) {
                const _SKILL_INFO* s = FirstLearned({10311, 13310, 11311, 14310});
                if (s && g_M000011Tbl.Find(s->nSkillID)) {
                    if (p.m_bShieldBypass) {
                        SubtractHitHp(p, D);
                    } else {
                        // Works in 64 bits because row times damage can exceed an int. With D 500,
                        // row value 40 and nSP 150, the share is 200, cut to 150, and HP loses
                        // 350.
                        int64_t a = static_cast<int64_t>(std::trunc(SkillRowValue(s->nSkillID, 1, s->cLevel))) * D / 100;
                        a = std::max<int64_t>(0, std::min<int64_t>(a, g_MyInfoState.m_Combat.nSP));
                        SubtractHitHp(p, D - a);
                    }
                }
            } else {
                SubtractHitHp(p, D);
            }
        }
        R = D;
    }
    // Stored before a shielding pet turns D into -2. It feeds the later server reports and is 0
    // for any result without damage.
    if (pending) p.m_nFinalDamage = R;
    // A character already dead counts as surviving, so a further hit doesn't run Die a second
    // time.
    o.survived = g_MyInfoState.m_nHP >= 1 || p.m_bDead || p.m_bNoDeath;
    if (!o.survived) return o;
    if (o.shielded) {
        const float k = g_MyInfoState.m_Combat.PetAbsorbFactor(pet->GetLevel());
        // The pet takes at least 1: D 10 with a factor of 0.05 gives 0.5, cut to 0 and raised to
        // 1.
        pet->SetShieldDamage(std::max(1, static_cast<int>(std::trunc(static_cast<float>(D) * k))));
        pet->m_bHitFlag = 1;
        pet->m_nHitSource = p.m_nHitMonsterId;
        // From here the hit counts as one without damage for the player, and the peers are told
        // so. The callers use o.shielded to skip the server report and the answers.
        D = -2;
        p.m_chHitKind = 0;
    }
    // A shielded hit is already -2 here, so on the hit-state path it gives no reaction; the
    // pending path goes by knock-back instead.
    const bool react = pending ? p.GetKnockBack() >= 1 : D >= 1;
    if (react && g_MyInfoState.m_Combat.byAttrKind >= 1 && g_MyInfoState.m_Combat.byAttrLevel != 0) {
        // Bit 0x80 is saved first because the property word replaces the whole attribute code, and
        // it is put back at the end.
        const bool bit7 = (p.m_sHitAttrCode & 0x80) != 0;
        int kind = 0, level = 0;
        // Without an attacking player, or if that player isn't found, kind and level stay 0 for
        // the roll.
        if (p.m_nHitPlayerId != -1 && g_pProject)
            for (int i = 0; i < jProject::kPlayers; ++i)
                if (jObject_Player* other = g_pProject->GetPlayer(i); other && other->m_nServerId == p.m_nHitPlayerId)
                    kind = other->m_chElementKind, level = other->m_chElementLevel;
        CItemProperty* inv = g_pItemProperty;
        if (inv && inv->ArmorPropertyRoll(g_MyInfoState.m_Combat.byAttrKind, g_MyInfoState.m_Combat.byAttrLevel, kind, level) &&
            inv->m_byLastKind != inv->m_nActiveKind) {
            p.m_sHitAttrCode = static_cast<int16_t>(inv->EncodePropertyWord());
            // Kind 9 is sent in the attribute code but not remembered, so the next roll is still
            // compared with the kind before it.
            if (inv->m_nActiveKind != 9) {
                inv->m_byLastKind = static_cast<uint8_t>(inv->m_nActiveKind);
                inv->m_byLastLevel = static_cast<uint8_t>(inv->m_nActiveLevel);
            }
        }
        if (bit7) p.m_sHitAttrCode = static_cast<int16_t>(p.m_sHitAttrCode | 0x80);
    }
    return o;
}

void jObject_MyPlayer::ResolveHitState() {
    // Every path ends with this, after all sending, since the send methods and StrikeBack read
    // these fields. Copying m_nHitState marks the state as handled.
    const auto resets = [this] {
        m_sHitAttrCode = 0;
        m_nHitPlayerId = m_nHitMonsterId = m_nHitMonsterAttack = -1;
        m_nBonusDamage = 0;
        m_nBonusDamageId = -1;
        m_nHitAttackId = 0;
        m_bHitAttackFlag = 1;
        m_chHitKind = 0;
        m_nSentHitState = m_nHitState;
    };
    if (m_nHitState != 2) {
        SendDefence(false, m_nHitDamage);
        resets();
        return;
    }
    int& D = m_nHitDamage;
    const Outcome o = ResolveDamage(*this, D, false);
    // On death no defence record, damage report or answer goes out from here; Die(false) also
    // skips the map reports.
    if (!o.survived) {
        Die(false);
        resets();
        return;
    }
    // A hit with bit 0x80 that did no damage under one of these icons loses its attack data and
    // attribute code, and its kind unless the condition is 12. This must precede SendDefence,
    // which sends them.
    if ((m_sHitAttrCode & 0x80) && D <= 0 && AnyIcon({31105, 32105, 33107})) {
        SetHitAttack(0, 1);
        if (m_chCondition != 12) m_chHitKind = 0;
        m_sHitAttrCode = 0;
    }
    SendDefence(true, D);
    if (!o.shielded) {
        // The server report shows -1 and -2 as 0, while SendDefence has already sent the value
        // itself.
        SendReq70(D >= 1 ? D : 0, true, false, false);
        StrikeBack(false);
    }
    resets();
}

void jObject_MyPlayer::ResolvePendingDamage() {
    const auto resets = [this] {
        m_sHitAttrCode = 0;
        m_nHitPlayerId = m_nHitMonsterId = m_nHitMonsterAttack = -1;
        m_nBonusDamage = 0;
        m_nBonusDamageId = -1;
        // Has to be copied after ResolveDamage, which rewrites m_nPendingDamage through D. If 200
        // was reduced to 150, 150 is what must be remembered as seen.
        m_nSeenPendingDamage = m_nPendingDamage;
    };
    int& D = m_nPendingDamage;
    m_nFinalDamage = 0;
    const Outcome o = ResolveDamage(*this, D, true);
    if (!o.survived) {
        Die(true);
        resets();
        return;
    }
    SendDamage(D, false, 0);
    // Hit kinds 66 and 67 are still announced by SendDamage but bring no server report and no
    // answer.
    if (!o.shielded && m_chHitKind != 66 && m_chHitKind != 67) {
        SendReq70(m_nFinalDamage, false, true, false);
        StrikeBack(true);
    }
    m_nHitAttackId = 0;
    m_bHitAttackFlag = 1;
    m_chHitKind = 0;
    resets();
}

void jObject_MyPlayer::ApplyConditionDamage() {
    const int kind = m_chCondition;
    if (kind == 0) return;
    // These kinds do no damage; they stop the player on every call, since the test comes before
    // the tick check.
    if (kind == 1 || kind == 5 || kind == 39) {
        m_fSpeed = 0.0f;
        return;
    }
    // Damage falls only when the tick count is a multiple of 40, 0 included.
    if (m_sConditionTicks % 40 != 0) return;
    const auto roll = [this] {
        // Spreads the base by a tenth either way: base 200 gives r 20 and a result from 180 to
        // 219. r is at least 1, so the modulus is never 0, and the result is at least 1.
        const int64_t r = std::max<int64_t>(1, static_cast<int64_t>(std::trunc(m_nConditionBase * 0.1)));
        return static_cast<int>(std::clamp<int64_t>(plat::Rand() % (2 * r) + m_nConditionBase - r, 1, INT32_MAX));
    };
    int d;
    if (kind == 2) {
        d = roll();
    } else if (kind == 9 || kind == 12 || kind == 28) {
        d = static_cast<int>(std::min<int64_t>(INT32_MAX, int64_t{roll()} * 3));
    } else if (kind == 11) {
        // The raised value is stored, so it stays at 25 or more after this tick.
        if (g_MyInfoState.m_Combat.nConditionPower < 25) g_MyInfoState.m_Combat.nConditionPower = 25;
        // The product is taken in double precision of the single-precision constant: 25 gives 0.
        d = static_cast<int>(std::trunc(static_cast<double>(g_MyInfoState.m_Combat.nConditionPower) * 0.04f));
    } else if (kind == 25) {
        // A fifth of maximum HP, rounded down: 1234 gives 246. The product is formed in 64 bits so
        // that a large maximum can't overflow.
        d = static_cast<int>(static_cast<int64_t>(g_MyInfoState.m_nMaxHP) * 20 / 100);
    } else {
        return;
    }
    int& hp = g_MyInfoState.m_nHP;
    int shown = 0;
    // The floor of 1 keeps a living character alive; a dead one keeps the 0 its death set (the
    // floor would revive it) and the tick is reported with nothing taken.
    if (!m_bDead) {
        // What is shown is what HP can really lose: with 50 HP and d 80 it is 49, and HP ends at
        // 1. The full 80 goes out as the taken amount.
        shown = d < hp ? d : static_cast<int>(std::max<int64_t>(INT32_MIN, int64_t{hp} - 1));
        SubtractHp(d);
        // hp refers to the same field SubtractHp has just changed, so this sees the new value.
        if (hp < 2) hp = 1;
    }
    SendDamage(shown, true, d);
    // Built here rather than through SendReq70, so no hit bonus, attacker or buff gets into a
    // condition report.
    PKT_CS_70 r;
    r.Init();
    r.Set<int32_t>(12, shown);
    g_FieldServer.Send(r.Data(), PKT_CS_70::kSize);
}
