#pragma once
// The skill-id chain: the target effects of the current skill (projectiles to its targets,
// strikes falling onto them, rows in front of the caster). The frame-event step of a skill
// cast runs it; it does nothing while the skill has no target-effect kind. The blocks are
// looked up in tables by skill id and read the caster only through SkillCaster, so that
// another player's object runs them with its own creators, values and rules.
class jObject_Effect;
class jObject_MyPlayer;
struct SkillCaster;

// The chain over any caster; what it changes on the character stays in the caster until the
// caster's owner writes it back.
void RunSkillIdChain(SkillCaster& caster);

// The local player's chain; mainEffect is the skill's main effect made in the same frame event
// (the blocks of skills 32207 and 51302 finish it), null when there is none.
void RunSkillIdChain(jObject_MyPlayer& player);
void RunSkillIdChain(jObject_MyPlayer& player, jObject_Effect* mainEffect);
