#pragma once
// What a skill use reads and leaves beside the local player's object and state: the fields
// its object keeps none of yet, the effect behaviour's flag byte, the fixed-time skills, and
// the execution's frame as its per-id cases see it.
#include <cstdint>

struct _SKILL_INFO;
struct SkillDataRec;
class MyStage;
class jObject_MyPlayer;
class jObject_Seance;

// The bonus skill that strengthens the Seance's skills (92001-92006, 6920003; 0 none), set by
// the field server; monster contact reads it too.
extern int g_nSeanceBonusSkill;
// The effect behaviour's flag byte, booked with a use (bValue9).
extern uint8_t g_bySkillEffectFlag;
// Ids 2010-2017, 2020-2027, 2030-2037, 2040-2047 and the same in 3010-3047.
bool IsSkillOfFixedTime(int32_t id);
// The local player state's record of a skill id.
_SKILL_INFO* FindMySkill(int skillId);

// The local player's action machine's hold on a use the execution carried out.
struct MySkillUseFields {
    uint8_t bStartPending = 0;  // a carried-out use waits for the local player's action
    uint8_t bPlaying = 0;       // the local player's action plays a use
};
extern MySkillUseFields g_MySkillUse;

// A value from the data truncated toward zero and held in the int range (NaN gives 0): a row
// value converts to a whole reach, time or cost through it.
int WholeOf(double v);

// Whether an item id fits a skill's weapon kind (0-33; other kinds test the range of kind 0).
bool SkillWeaponFits(int kind, int32_t itemId);

// One use as the frame hands it to the case of its id: the arguments, the two damage rolls
// and the weapon fits. A case answers whether it carried the skill out.
struct SkillCall {
    MyStage& stage;
    jObject_MyPlayer& me;
    _SKILL_INFO& skill;
    const SkillDataRec& data;
    int list, slot;
    int phys = 0, magic = 0;
    bool mainFits = false, secondFits = false;

    int32_t Id() const;
    int Level() const;
    // The use as the player keeps it: the skill's target count, the skill and its level.
    void SetCurrent() const;
    // Value row k at the skill's level (0 for a missing row or a level outside 1-40).
    float Row(int k) const;
    // The common steps: S1 cooldown, S2 job, S3 property inventory, S4 free (lenient: only
    // jump kind 2 refuses); each answers whether the use may go on.
    bool CooldownFree() const;
    bool JobFits() const;
    // The second job's check, with the faction too when asked.
    bool JobBFits(bool faction) const;
    bool PropertyInventoryFree() const;
    bool Free(bool lenient) const;
    // damage x (percent / 100): the quotient in single precision, the product in double,
    // truncated toward zero and held in the int range.
    static int Scaled(int damage, float percent);
    // The box search: every target in player combat, else monsters and, when none, players.
    void SearchTargets(int reach, int below, int above, int pvpPick, int otherPick) const;
};

// What a case makes of a use: refused, carried out, or refused at once without the frame's
// closing developer line.
enum class SkillCaseResult { Refused, Done, RefusedAtOnce };
// The case of a skill id; null for an id without one (it is refused).
using SkillCase = SkillCaseResult (*)(SkillCall&);
SkillCase FindSkillCase(int32_t id);
// The basic skills' cases.
SkillCaseResult BasicAttack47(SkillCall& c);
SkillCaseResult AltFormStrike(SkillCall& c);
SkillCaseResult BasicMeleeOrRanged(SkillCall& c);
SkillCaseResult ChargeRelease(SkillCall& c);
SkillCaseResult ToggleSkill(SkillCall& c);
// The toggle with its own notice for the conditions that refuse it and its duration row.
SkillCaseResult RunToggle(SkillCall& c, int conditionText, int durationRow);
SkillCaseResult ActiveBarSwitch(SkillCall& c);
SkillCaseResult StateMotion(SkillCall& c);
SkillCaseResult GaugeRequest113(SkillCall& c);
SkillCaseResult Protection1001(SkillCall& c);
// Job line 3's plain strikes and self casts, each family one table of rows.
bool IsJob3PlainStrike(int32_t id);
bool IsJob3SelfCast(int32_t id);
SkillCaseResult Job3PlainStrike(SkillCall& c);
SkillCaseResult Job3SelfCast(SkillCall& c);
// Job line 3's strikes with a target search (area, mixed, charge, nearest first) and its bullet
// and projectile shots, one table of rows.
bool IsJob3TargetStrike(int32_t id);
SkillCaseResult Job3TargetStrike(SkillCall& c);
// Job line 2's families (area strike, bar switch, toggle, weapon stance strike); null for
// other ids.
SkillCase FindJob2Case(int32_t id);
// Job line 1's strikes and shots; null for other ids.
SkillCase FindJob1Case(int32_t id);
// Job line 1's self casts; null for other ids.
SkillCase FindJob1CastCase(int32_t id);
// Job line 3's cases with a rule of their own (asked before the tables); null for other ids.
SkillCase FindJob3RuleCase(int32_t id);
// Job line 3's last groups (33402-33512); null for other ids.
SkillCase FindJob3LastCase(int32_t id);
// Job line 4's bar switch, gauge requests and area strikes; null for other ids.
SkillCase FindJob4Case(int32_t id);
// Job line 5's toggles, stances and strikes; null for other ids.
SkillCase FindJob5Case(int32_t id);
// Job line 6's stances and strikes; null for other ids.
SkillCase FindJob6Case(int32_t id);
// Takes the local player's effects of kinds 1791, 1793, 1794 and 1795 out of use.
void ClearOwnCompanionEffects();
// The flat damage bonus of a bullet kind 1101-1120; the unlimited-ammunition item (kind 50)
// adds 50 only where it counts.
int BulletBonus(int kind, bool unlimitedCounts);
// The soul skills 2011-3047; null for other ids (the group ids and x8-x0 among them).
SkillCase FindSoulCase(int32_t id);
// The Seance's skills 91001-91018 (91012 has no case), carried out by the local player's
// Seance; other ids are refused.
SkillCaseResult SeanceSkillCase(SkillCall& c, jObject_Seance& seance);
