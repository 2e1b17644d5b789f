#pragma once
// The field messages of the learned skills, as the field dispatcher's rows call them: each
// passes its record to the local player state.
#include "net/PacketRecords.h"

void OnSkillListMessage(const PKT_SKILL_LIST& r);
void OnSkillLevelMessage(const PKT_SC_117& r);
void OnCardSkillMessage(const PKT_SEANCE_ALBUM_578& r);
void OnSkillLists78Message(const PKT_SC_610& r);
void OnMarkedSkillValueMessage(const PKT_SC_695& r);
void OnSkillEffect696Message(const PKT_SC_696& r);
void OnSkillEffectEndMessage(const PKT_SC_728& r);
void OnSkillMarksMessage(const PKT_SC_910& r);
