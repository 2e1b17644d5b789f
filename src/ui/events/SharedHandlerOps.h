#pragma once
// Operations several dialog handlers share: the inventory tab switch, the item count of page 4,
// the saved warp points, the pairing test and the copy of a character-select server entry.
#include <cstdint>

struct _CHANNEL_INFO;

// Radios 11001-11005 of the inventory (11000, and of the inventory shown beside another
// window, 70712): the tab checked, the grid back to its first row and its scroll range set
// to its visible rows and the page's extra rows.
void SelectInventoryTab(int radioId);
// The sum of the counts of every slot of inventory page 4 that holds the item; 0 for any other
// page and for a negative argument.
int CountItemInPage(int32_t itemId, int page);

// The places the player saved, as the field server keeps them: count 0-3 and per place its
// theme, stage, position and place name.
struct SavedWarpPoints {
    static constexpr int kPlaces = 3;
    static constexpr int kNameChars = 128;
    int32_t nCount = 0;
    int16_t anTheme[kPlaces] = {-1, -1, -1};
    int16_t anStage[kPlaces] = {-1, -1, -1};
    int16_t anX[kPlaces] = {};
    int16_t anY[kPlaces] = {};
    char16_t aszName[kPlaces][kNameChars] = {};
};
extern SavedWarpPoints g_SavedWarpPoints;
// The places after index move one up, the last is cleared and the count goes down; nothing for
// an index outside 0-2 or an empty list.
void RemoveSavedWarpPoint(int index);

// True while both players of the pairing record (the mini-game's two player ids, -1 while
// unset) are set; leaving the game is refused then.
// The pairing record's two player ids (-1: none).
extern int32_t g_anMiniGamePlayers[2];
bool IsPairSet();

// Copies entry index (0-17) of server group (0-11) of the character-select server table; false
// (out untouched) outside the table.
bool CopyServerEntry(int group, int index, _CHANNEL_INFO& out);
