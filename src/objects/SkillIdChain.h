#pragma once
class jObject_MyPlayer;

// The skill-id chain: the target effects of the current skill (projectiles to its targets,
// strikes falling onto them, rows in front of the player). The frame-event step of a skill
// cast runs it; it does nothing while the skill has no target-effect kind.
void RunSkillIdChain(jObject_MyPlayer& player);
