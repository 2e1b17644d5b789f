#pragma once
// What the icon bars and the skill clock need of the local player state and the local player
// object before those keep it, in its least form.
#include <cstdint>

class MyInfoState;

// TODO(game): MyInfoState::m_bDetectMonsters (the mini-map marks the monsters while set) and
// MyInfoState::m_bDetectMonstersMaster beside it.
extern uint8_t g_bDetectMonsters;
extern uint8_t g_bDetectMonstersMaster;
// TODO(game): MyInfoState::SetSkillActive and GetSkillActiveLevel: a learned skill's active
// level, its level while started and 0 once ended (0 for a skill not learned).
void SetSkillActive(MyInfoState& state, int32_t skillId, bool end);
int GetSkillActiveLevel(const MyInfoState& state, int32_t skillId);
// TODO(game): MyInfoState::GetWornDecorationKind: the kind of the first unexpired decoration
// worn, 0 for none; no decoration is known to be worn until then.
int GetWornDecorationKind(const MyInfoState& state);
// TODO(objects): jObject_MyPlayer::m_bGuardBuff, the local player's guard flag.
extern uint8_t g_bMyPlayerGuardBuff;
