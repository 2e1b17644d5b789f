#pragma once
// Item-extension, set-item, job-permission and name-pair lookups of the shell. Their record
// lists are declared but never filled in this client, so they answer neutrally; callers rely
// on exactly those answers.
#include <cstdint>

// The name-pair lookup lives with its records.
#include "data/RegionNameList.h"

int GetItemExtValue1(int32_t itemId);
int GetItemExtValue2(int32_t itemId);
const char16_t* GetSetItemKindText(int32_t setId);
int GetSetItemOptionValue(int32_t setId);
uint8_t GetSetItemByte(int32_t setId, int position);
int AddSetItemOption(int32_t setId, int amount);
void AddSetItemResist(int32_t setId, int amount, int& outA, int& outB);
void FillSetMemberList(int32_t setId);
bool IsEquipableByJob(int32_t itemId, int jobId);

// The set-member display list that FillSetMemberList clears (21 entries, 3,864 bytes).
struct SetMemberDisplay {
    int32_t nCount;
    uint8_t abEntries[21][184];
};
extern SetMemberDisplay g_SetMemberDisplay;
