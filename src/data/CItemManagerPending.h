#pragma once
// TODO(data): the item data manager's lookup of ids 8800000-8909999; replaced when the
// client data files land.
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct ItemRec8800000 {
    int32_t id;
    char16_t name[31];
    uint8_t sexLimit;
    int32_t useKind;  // 47 for the buffs whose strength is compared
    int32_t baseValue;
    int32_t value1;
    int32_t classValue;
    int32_t value2;
    int32_t optionValue;
    int32_t optionSwitch;
    int32_t extraValue;
    uint8_t byte1;
    int32_t indexValue;
    int16_t classCode;
    int16_t classFlag;
    uint8_t block[16];
    uint8_t byte2;
    uint8_t closingFlag;
    char16_t description[256];
};
#pragma pack(pop)
static_assert(sizeof(ItemRec8800000) == 638);

class CItemManager {
public:
    // The record of an id in 8800000-8909999, or null.
    const ItemRec8800000* FindItem8800000(int id) const;
    std::vector<ItemRec8800000> m_aItem8800000;
};

extern CItemManager g_ItemManager;
