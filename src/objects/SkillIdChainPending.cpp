// TODO(objects): the skill-id chain's blocks come with the local player's skill effects;
// until then a skill makes no target effects.
#include "objects/SkillIdChain.h"

void RunSkillIdChain(jObject_MyPlayer&) {}
