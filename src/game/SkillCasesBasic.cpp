// The basic skills: the melee and ranged attacks, the better-roll attacks, the changed form's
// strikes, the charge releases, the toggles, the active-skill bar switches, the state motions,
// request 113 and the protection.
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using R = SkillCaseResult;

void SkillCasesBasicNotice(int text, int red, int green, int blue, int life) {
    g_SystemMsg.AddMsg(GetStringText(text), red, green, blue, life);
}

void SetCurrentSkill(jObject_MyPlayer& me, int32_t id, int level) {
    me.m_nSkillID = id;
    me.m_chSkillLevel = static_cast<int8_t>(level);
}

void SetEffects(jObject_MyPlayer& me, int first, int second) {
    me.m_sSkillEffectKind = static_cast<int16_t>(first);
    me.m_sSkillTargetEffectKind = static_cast<int16_t>(second);
}

// The row value at a level that may lie past the 40 levels: the last level's value then.
float RowAtClamped(const SkillDataRec& d, int k, int level) {
    const SkillEffect* row = M000011Tbl::GetValueRow(&d, k);
    if (!row) return 0.0f;
    // Level 0 reads index 0 and level 41 reads index 39, so the index below stays inside the row.
    level = level < 1 ? 1 : level > kSkillLevels ? kSkillLevels : level;
    return row->values[level - 1];
}

}  // namespace

// The roll is taken from the larger of the physical and magic values, each with its own row; when
// they are equal, magic is used. The damage is written to the stage before the Free check, so a
// use refused there has already changed m_nSkillDamage.
R BasicAttack47(SkillCall& c) {
    if (!c.CooldownFree()) return R::Refused;
    c.stage.m_nSkillDamage = c.phys > c.magic ? SkillCall::Scaled(c.phys, c.Row(1)) : SkillCall::Scaled(c.magic, c.Row(2));
    if (!c.Free(true)) return R::Refused;
    c.me.m_chSkillTargetCount = c.data.byHitCount;
    c.me.m_byRangeStep = static_cast<uint8_t>(WholeOf(c.Row(3)));
    SetCurrentSkill(c.me, c.Id(), c.Level());
    SetEffects(c.me, c.Id() == 4 ? 1201 : 1999, 0);
    // Row 3 serves twice, as the range step and, times 50, as the search reach: a value of 3 gives
    // step 3 and reach 150.
    c.SearchTargets(WholeOf(c.Row(3) * 50.0), 50, -70, 1, 0);
    c.me.m_nSpellState = 1;
    c.me.SetAttackDamage(c.stage.m_nSkillDamage);
    return R::Done;
}

// Rolls its own damage through RollAttackDamage instead of using the call's physical or magic
// value. The roll comes before the m_bAltSkillSet test, so it also happens for a use that is then
// refused. Skills 105 and 106 differ only in effect kind and motion state.
R AltFormStrike(SkillCall& c) {
    if (!c.CooldownFree()) return R::Refused;
    c.stage.m_nSkillDamage = SkillCall::Scaled(g_MyInfoState.RollAttackDamage(false), c.Row(1));
    if (!g_MyInfoState.m_bAltSkillSet || !c.Free(true)) return R::Refused;
    c.me.m_byRangeStep = static_cast<uint8_t>(WholeOf(c.Row(2)));
    SetEffects(c.me, c.Id() == 105 ? 1077 : 1078, 0);
    c.me.m_chSkillSpawnMode = 1;
    c.me.m_chSkillTargetCount = c.data.byHitCount;
    SetCurrentSkill(c.me, c.Id(), c.Level());
    c.me.SetAttackDamage(c.stage.m_nSkillDamage);
    c.me.m_nMotionState = c.Id() == 105 ? 3 : 7;
    return R::Done;
}

// The melee attack 1002 and the ranged attack 1003, and job line 1's repeats of them, which
// differ only in their effect kinds and, for 13209 and 14209, a parameter row.
R BasicMeleeOrRanged(SkillCall& c) {
    if (!c.CooldownFree() || !c.JobFits()) return R::Refused;
    if (!c.PropertyInventoryFree() || !c.Free(true)) return R::Refused;
    const int32_t id = c.Id();
    const bool ranged = id == 1003 || id == 10212 || id == 11112 || id == 13210 || id == 14110;
    // When the main weapon fits, the kind comes from UseAmmunition; when only the second fits,
    // from GetProjectileKind. With neither, or with a kind below 1, the use is refused. This
    // stands after the cooldown, job, inventory and Free checks, so a use refused by those never
    // reaches UseAmmunition.
    if (ranged) {
        int kind = 0;
        if (c.mainFits)
            kind = g_MyInfoState.UseAmmunition(1, 0);
        else if (c.secondFits)
            kind = g_MyInfoState.GetProjectileKind(0);
        else
            return R::Refused;
        if (kind < 1) return R::Refused;
    }
    c.stage.m_nSkillDamage = SkillCall::Scaled(c.phys, c.Row(1));
    const int8_t reach = static_cast<int8_t>(WholeOf(c.Row(2)));
    c.me.m_byRangeStep = static_cast<uint8_t>(reach);
    // Covers the ids of both the 13xxx and the 14xxx group, melee and ranged.
    const bool line13 = id == 13209 || id == 14209 || id == 13210 || id == 14110;
    if (ranged)
        SetEffects(c.me, line13 ? 2729 : 2614, line13 ? 1810 : 1545);
    else
        SetEffects(c.me, line13 ? 1808 : 1543, 0);
    c.me.m_chSkillSpawnMode = 1;
    c.me.m_chSkillTargetCount = c.data.byHitCount;
    SetCurrentSkill(c.me, id, c.Level());
    c.me.SetAttackDamage(c.stage.m_nSkillDamage);
    // Ranged ids read row 4 and the melee ids 13209 and 14209 read row 3; the other melee ids
    // leave m_fSkillValue as it was.
    if (ranged) c.me.m_fSkillValue = c.Row(4);
    else if (line13) c.me.m_fSkillValue = c.Row(3);
    c.me.m_nMotionState = 1;
    // Only the ranged ids search for targets here; the melee ids return without a search.
    if (ranged) c.SearchTargets(reach * 50, 50, -70, 1, 2);
    return R::Done;
}

// Releases the collected charges as one strike. The charge count is read once near the start,
// because it decides which marks are hidden and, at the end, which effects are shown.
// StartAttackDelay is called first, so it runs even when the use then ends for lack of charges.
R ChargeRelease(SkillCall& c) {
    MyInfoState& st = g_MyInfoState;
    if (!st.StartAttackDelay()) return R::Refused;
    const int charges = st.m_nPipCount;
    if (charges < 1) {
        SkillCasesBasicNotice(160007, 255, 0, 0, 1500);
        return R::Refused;
    }
    // Hides one mark for each charge, at most three: two charges hide controls 70823 and 70824.
    if (CGUIDialog* marks = FindGameDialog(70820))
        for (int i = 0; i < charges && i < 3; ++i)
            if (CGUIStatic* s = marks->GetStatic(70823 + i)) s->SetVisible(false);
    if (!c.Free(true)) return R::Refused;
    c.me.m_chSkillTargetKind = 0;
    // Clears the target list so that no id from an earlier skill remains when the search below
    // runs.
    for (int16_t& t : c.me.m_asSkillTargetId) t = -1;
    c.me.m_chSkillTargetCount = 1;
    c.me.m_nMotionState = 3;
    SetCurrentSkill(c.me, c.Id(), c.Level());
    if (c.Id() == 9 || c.Id() == 10) c.me.m_fSkillValue = c.Row(4);
    const _SKILL_INFO* learned = st.FindSkill(c.Id());
    const SkillDataRec* d = learned ? g_M000011Tbl.Find(learned->nSkillID) : nullptr;
    if (!learned || !d) return R::RefusedAtOnce;
    // The strike reads the next level's row; at the last level the row's last value.
    const int next = learned->cLevel + 1;
    const int32_t w = st.m_aEquip[0].nItemID;
    // The item in equipment slot 0 decides which value is used: ids 8050000 to 8069999, and the
    // same range 10000000 higher, take magic, and everything else, an empty slot included, takes
    // physical.
    const bool magic = (w >= 8050000 && w <= 8069999) || (w >= 18050000 && w <= 18069999);
    c.stage.m_nSkillDamage = magic ? SkillCall::Scaled(c.magic, RowAtClamped(*d, 1, next))
                                   : SkillCall::Scaled(c.phys, RowAtClamped(*d, 0, next));
    c.me.SetAttackDamage(c.stage.m_nSkillDamage);
    c.me.m_byRangeStep = static_cast<uint8_t>(WholeOf(RowAtClamped(*d, 2, next)));
    // Replaces the count of 1 set earlier, now that the skill's record is known.
    c.me.m_chSkillTargetCount = d->byHitCount;
    // One charge gives effect kinds 1901 and 1904, two give 1902 and 1905, and three or more give
    // 1903 and 1906.
    const int shown = charges > 3 ? 3 : charges;
    SetEffects(c.me, 1900 + shown, 1903 + shown);
    c.me.m_chSkillSpawnMode = 1;
    c.SearchTargets(WholeOf(c.Row(2) * 50.0), 50, -70, 1, 0);
    PlayEffectSound(694, u"sound/Skill_Effect/con_use_1.wav", 0, 0);
    return R::Done;
}

R ToggleSkill(SkillCall& c) {
    // Job line 2's toggles (21104-23504) share one text.
    const int text = c.Id() == 3 ? 1090103 : c.Id() == 103 ? 1090104 : c.Id() >= 21000 ? 1090106 : 1090102;
    return RunToggle(c, text, 2);
}

// Switches a timed skill on: checks, sets the entry's timers, sends request 118 and adds both
// icons. It returns Refused on success as well, so a caller cannot tell from the result whether
// the skill was switched on.
R RunToggle(SkillCall& c, int conditionText, int durationRow) {
    _SKILL_INFO& s = c.skill;
    // A skill that is already on is left alone: its timers are not restarted and no second request
    // is sent.
    if (s.bValue3) return R::Refused;
    const int cond = c.me.m_chCondition;
    if (cond == 2 || cond == 9 || cond == 25 || cond == 28) {
        SkillCasesBasicNotice(conditionText, 0, 255, 0, 1000);
        return R::Refused;
    }
    if (!c.Free(false)) return R::Refused;
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return R::Refused;
    const RECT& b = map->GetBounds();
    const double x = c.me.m_dX.Get(), y = c.me.m_dY.Get();
    // The player must stand strictly inside the map's width and below y 60; on a map 2000 wide, x
    // = 2000 is refused. Written as a negated test, it also refuses a position that is not a
    // number.
    if (!(y > 60.0 && x > 0.0 && x < static_cast<double>(b.right - b.left))) return R::Refused;
    s.bValue3 = true;
    // Both times are stored as 40 counts per unit, and each is written to two fields: 2.5 in the
    // record becomes 100, and a row value of 30 becomes 1200.
    s.nCoolTime = s.nValue4 = WholeOf(c.data.f9 * 40.0);
    s.nBuffTime = s.nValue7 = WholeOf(c.Row(durationRow) * 40.0);
    g_FieldServer.SendReq118(static_cast<uint8_t>(c.list), static_cast<uint8_t>(c.slot),
                             static_cast<uint8_t>(g_MyInfoState.GetSkillLevelAt(static_cast<unsigned>(c.list), c.slot)),
                             c.data.byHitCount, 1, 0);
    c.me.m_nSpellState = 3;
    c.me.SetAttackDamage(0);
    SetCurrentSkill(c.me, c.Id(), c.Level());
    c.stage.AddSkillStateIcon(c.Id(), s.nValue7);
    c.stage.AddBuffIcon(c.Id(), s.nValue7);
    return R::Refused;
}

R ActiveBarSwitch(SkillCall& c) {
    // No checks: the first slot of the active-skill bar that shows the skill switches it; the
    // use itself is never carried out.
    constexpr int kBar = 18609, kFirstSlot = 18611, kLastSlot = 18616;
    if (CGUIDialog* bar = FindGameDialog(kBar))
        for (int control = kFirstSlot; control <= kLastSlot; ++control)
            if (const CGUISlot* slot = bar->GetSlot(control); slot && slot->m_nShownId == c.Id()) {
                // The switch is given the control's id, not its position on the bar. The loop ends
                // here, so a skill shown in two slots is switched once.
                c.stage.UseIconBar2Toggle(control);
                break;
            }
    return R::Refused;
}

// Covers 111, 112 and 115. Only 115 also needs the property inventory free and reads a range step
// from row 1; the other two get step 0.
R StateMotion(SkillCall& c) {
    if (!c.CooldownFree() || !c.Free(false)) return R::Refused;
    if (c.Id() == 115 && !c.PropertyInventoryFree()) return R::Refused;
    c.me.m_nSpellState = 2;
    c.me.m_byRangeStep = c.Id() == 115 ? static_cast<uint8_t>(WholeOf(c.Row(1))) : 0;
    SetEffects(c.me, c.Id() == 111 ? 2600 : c.Id() == 112 ? 2601 : 2602, 0);
    c.me.m_chSkillSpawnMode = 2;
    c.me.m_chSkillTargetCount = c.data.byHitCount;
    SetCurrentSkill(c.me, c.Id(), c.Level());
    return R::Done;
}

// Sends request 98 once all checks have passed, and carries out no skill of its own. Every path
// ends in a refusal; only the missing gauge gives plain Refused, all others RefusedAtOnce.
R GaugeRequest113(SkillCall& c) {
    if (c.me.m_bRiding) {
        SkillCasesBasicNotice(1090066, 255, 0, 0, 1600);
        return R::RefusedAtOnce;
    }
    if (c.me.m_nLockState >= 1) {
        SkillCasesBasicNotice(1090069, 255, 0, 0, 1600);
        return R::RefusedAtOnce;
    }
    if (!g_MyInfoState.IsGaugeFull()) {
        SkillCasesBasicNotice(1081008, 255, 50, 50, 1800);
        return R::Refused;
    }
    // Without a job, or with a negative faction, the use ends with no notice to the player.
    if (g_MyInfoState.m_cJob1 < 1 || g_MyInfoState.m_cFaction < 0) return R::RefusedAtOnce;
    if (!c.Free(false)) return R::RefusedAtOnce;
    PKT_REST_REQ r;
    r.Init();
    g_FieldServer.SendReq98(r.m_abData);
    c.me.m_nSpellState = 2;
    c.me.m_byRangeStep = 0;
    SetEffects(c.me, 0, 0);
    c.me.m_chSkillSpawnMode = 0;
    c.me.m_chSkillTargetCount = 0;
    // The player is left with skill 0 at level 1, so the motion state set above belongs to no
    // skill.
    SetCurrentSkill(c.me, 0, 1);
    return R::RefusedAtOnce;
}

// Sets m_bProtected, and refuses while it is already set, so a second use has no effect until
// other code clears it.
R Protection1001(SkillCall& c) {
    MyInfoState& st = g_MyInfoState;
    if (g_nAccountGrade < 1 || !c.CooldownFree() || st.m_bProtected) return R::Refused;
    const _SKILL_INFO* guard = st.FindSkill(10207);
    // 13211 is looked up only when 10207 is not learned; a learned 10207 that is off lets the use
    // go on without asking about 13211.
    if (!guard) guard = st.FindSkill(13211);
    if (guard && guard->bValue3) {
        SkillCasesBasicNotice(1090070, 0, 255, 0, 1000);
        return R::Refused;
    }
    if (c.stage.m_bPlayerCombat || c.stage.IsPvPAllowed(nullptr)) {
        // In combat or where PvP is allowed, the use passes only in theme 10 or 110 on stages 63
        // to 68: theme 10, stage 68 passes, while stage 69 shows the notice and is refused.
        const bool arena = (g_nTheme == 10 || g_nTheme == 110) && g_nStage >= 63 && g_nStage <= 68;
        if (!arena) {
            SkillCasesBasicNotice(1065057, 0, 255, 0, 1000);
            return R::Refused;
        }
    }
    c.me.m_byRangeStep = 0;
    c.me.m_sSkillTargetEffectKind = 0;
    c.me.m_chSkillSpawnMode = 2;
    c.me.m_chSkillTargetCount = c.data.byHitCount;
    SetCurrentSkill(c.me, c.Id(), c.Level());
    // Set only here, after the last check, so a refused use never leaves the player marked as
    // protected.
    st.m_bProtected = true;
    return R::Done;
}
