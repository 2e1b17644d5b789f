#pragma once
// The field cases of the monster messages (66, 63, 67, 56): the case-level conditions, then
// the stage's handler.
struct PKT_MONSTER_ALL_CREATE;
struct PKT_MONSTER_REGEN;
struct PKT_MONSTER_HP_DOWN;
struct PKT_MONSTER_ACTION;

void OnMonsterAllCreateMessage(const PKT_MONSTER_ALL_CREATE& record);
// 63, 67 and 56 are ignored while the stage changes; 63 also without a world or for kind 0.
void OnMonsterRegenMessage(const PKT_MONSTER_REGEN& record);
void OnMonsterHpDownMessage(const PKT_MONSTER_HP_DOWN& record);
void OnMonsterHitMessage(const PKT_MONSTER_ACTION& record);
