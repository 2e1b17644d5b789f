#pragma once
// Lookups of the game data the interface and the message handlers share: item names and
// definition values, map and place records, job names and item service costs.
#include <cstdint>
#include <string>

struct _ITEM_INFO;

// Items.
const char16_t* GetItemName(int32_t itemId);
int GetItemLevelGap(const _ITEM_INFO* item);
int GetItemBonusValue(int32_t itemId, int index);
bool GetItemKind45Values(int32_t itemId, int32_t& outA, int32_t& outB);
void ConvertEventItemId(int32_t id, int32_t& out);
void GetMapInfoName(int number, std::u16string& out);

// A 48-byte place record of the place tables (kind, id, position).
struct PlacePoint {
    int32_t nKind = 0;
    int32_t nId = 0;
    int32_t nX = 0;
    int32_t nY = 0;
    uint8_t abRest[32] = {};
};
static_assert(sizeof(PlacePoint) == 48);
PlacePoint FindPlacePoint(int kind, int id);
PlacePoint FindPlacePointNear(int kind, int x, int y);

// Job names: the key of JobGrowthTbl::GetName for the four job steps.
struct JobNameKey {
    int first, second, third;
};
bool IsUpperJobLine(int job1, int job2, int job3, int job4);
JobNameKey GetJobNameKey(int job1, int job2, int job3, int job4);
void GetJobName(std::u16string& out, int job1, int job2, int job3, int job4);

