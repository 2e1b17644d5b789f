#pragma once
// What the quick-slot keys keep between presses, and what they read of features and windows
// beyond those features' own state.
#include <cstdint>

// The list or inventory page of the quick-slot entry used last.
extern int g_nQuickSlotList;

// The stage's event values that item 8849034 (its item-mode switch and the reward state, 2 lets it
// be used) and the placed items (the placement block) read. No message or window is described
// that sets them, so they keep the values the client starts with.
extern bool g_bItemMode8849034;
extern int g_nRewardState;
extern bool g_bPlaceBlock;

// The states the quick-slot item rows and the item use read of the map events and the item
// windows beyond their features' own (the team-match and dungeon maps, the two gathering states,
// the guild-war mode and the player's mount and vehicle flags are read from their owners). No
// message, window or start-up step is described that writes these, so each keeps the value the
// client starts with; the enchant selection and the stat window's refreshes are written by the
// item rows themselves.
struct QuickSlotFeatures {
    int nSkillLimitValue = 0, nSkillLimitMode = 0;  // the map's skill limit (mode 2: only skill 1)
    bool bPremiumOverride = false;
    bool bFateWarBlock = false;
    bool bTimedQuest = false;
    bool bMessageItemLock = false;
    bool bPropertyPanelBusy = false;
    bool bMapTestA = true, bMapTestB = true;  // the two map tests of the map-item row
    int nPetCount = 0;
    uint8_t byAutoLoot = 0;
    // The enchant selection that the enchant items' question starts from (two bytes, an index).
    uint8_t abEnchantSelect[2] = {255, 255};
    int nEnchantIndex = -1;
    // The dedicated item of question 1074578 (0: none).
    int32_t nQuestion1074578Item = 0;
    // The buff counters of items 8843013-8843018, 8843271 and 8843272, one per item in that
    // order, and the counters of the question items 8841014, 8841015, 8841017 and 8841020.
    int anBuffCounter[8] = {};
    int anQuestionCounter[4] = {};
    // The stat window's refreshes.
    int nStatWindowRefreshes = 0;
};
extern QuickSlotFeatures g_QuickSlotFeatures;

class jObject_MyPlayer;
// Request 112: an item used at the player's place (the position truncated to whole numbers),
// with its page and slot.
void SendItemPlaceRequest(const jObject_MyPlayer& player, int page, int slot);
// The peer condition record 727 (the condition for 200), to the peers and to the server.
void SendItemCondition(int condition);
