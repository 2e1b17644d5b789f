#pragma once
// TODO(stage): the stage's object lookups by object id with their filter flags (1 active, 2
// visible, 4 not in state 1, 8 and 16 the further tests of the stage), which the stage builds
// as MyStage::FindPlayer and MyStage::FindMonster: a player among the 250 slots (the local
// player for its own id) and a monster among the 60; null when none passes.
class jObject;
class jObject_Monster;

jObject* FindStagePlayer(int id, int filter);
jObject_Monster* FindStageMonster(int id, int filter);
