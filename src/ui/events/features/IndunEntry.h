#pragma once
// The instance dungeon entry dialog (37899): its category and page radios, the entry buttons
// 38100-38131 with the chosen entry's texts and items, and the warp, enter and close buttons.
#include <cstdint>

class CGUIControl;

// The entry button clicked last (0 or less: none). It outlives page and category changes and
// the warp and enter buttons; the entry buttons draw the one it names as selected.
extern int g_nIndunSelectedEntry;
// The items slots 37915 and 37916 show (-1 none).
extern int32_t g_nIndunItem1, g_nIndunItem2;
// The dialog's own pick, put back after a warp or an entry: a flag and a value (-1 none).
struct IndunPick {
    uint8_t bPicked = 0;
    int32_t nValue = -1;
};
extern IndunPick g_IndunPick;

// Fills the five texts and the two item slots of an entry; an id the table lacks leaves them
// as they were (the stage is told of it all the same).
void ShowIndunEntry(int entryId);

// The dialog's controls.
void OnIndunEntryEvent(int event, int controlId, CGUIControl*& control);
