#pragma once
// The skill effects that advance as chains of kinds: those held ahead of a player and handing
// over at frame 1, the explosions that step forward, and the stages that hang over their
// target. Their rows are tables read by the three bodies; the searches they share are here.
#include <cstdint>

struct EffectStep;
class jObject_Monster;
class jObject_Player;

// The next active remote player (or monster) with the id at or after slot *slot, in slot
// order; *slot moves past it. Null when there is none left.
jObject_Player* NextPlayerWithId(int id, int* slot);
jObject_Monster* NextMonsterWithId(int id, int* slot);

void RunPlayerChain(EffectStep& step);
void RunSteppingChain(EffectStep& step);
void RunFollowingChain(EffectStep& step);
