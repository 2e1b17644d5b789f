#pragma once
// TODO(features): what the item-use answers read of feature objects and player state that do
// not keep it yet: the local player's relation state byte, the relation mode (3 selects the
// second answer request), its sub-state and the remembered relation count; the item-enchant
// panel's counts of mode-3 and mode-4 replies and its first answer state; the page the
// find-item action remembered (255 none).
#include <cstdint>

struct ItemUseAnswersPending {
    uint8_t byRelationState = 0;
    int32_t nRelationMode = 0, nRelationSubState = 0, nRelationCount = 0;
    int32_t nEnchantMode3Replies = 0, nEnchantMode4Replies = 0, nEnchantFirstAnswer = 0;
    uint8_t byFindItemPage = 255;
};
extern ItemUseAnswersPending g_ItemUseAnswersPending;
