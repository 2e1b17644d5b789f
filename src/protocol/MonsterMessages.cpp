#include "protocol/MonsterMessages.h"

#include "net/PacketRecords.h"
#include "stage/MyStage.h"

void OnMonsterAllCreateMessage(const PKT_MONSTER_ALL_CREATE& record) { g_MyStage.OnMonsterAllCreate(record); }
void OnMonsterRegenMessage(const PKT_MONSTER_REGEN& record) { g_MyStage.OnMonsterRegen(record); }
void OnMonsterHpDownMessage(const PKT_MONSTER_HP_DOWN& record) { g_MyStage.OnMonsterHpDown(record); }
void OnMonsterHitMessage(const MonsterHitRecord& record) { g_MyStage.ApplyMonsterHit(record); }

void MyStage::OnMonsterAllCreate(const PKT_MONSTER_ALL_CREATE&) {}
void MyStage::OnMonsterRegen(const PKT_MONSTER_REGEN&) {}
void MyStage::OnMonsterHpDown(const PKT_MONSTER_HP_DOWN&) {}
