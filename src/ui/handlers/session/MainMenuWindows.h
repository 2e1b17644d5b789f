#pragma once
// The main menu's window buttons (dialog 29100): each opens its window when hidden and closes
// it when shown, after the refusals every menu window shares (a running job preview, the TraGr
// event maps) and its own.
void ToggleCharacterWindow();     // 29101: dialog 10000
void ToggleInventoryWindow();     // 29102: dialog 11000
void ToggleSkillWindow();         // 29103: dialog 12000 (18029 in the special mode)
void ToggleMessengerWindow();     // 29104: dialog 71300
void ShowGuildCafeNotice();       // 29105: box 1010002
void ToggleMonsterDictionary();   // 29106: dialog 50201
void RequestPersonalShop();       // 29108: request 205
void ToggleMiniGameList();        // 29111: dialog 29201

// While a job preview runs nothing opens: the developer line is shown and true returned.
bool MenuPreviewLocked();
// Shows or hides a menu window: opened, it takes the focus from the topmost dialog. True when
// it is shown afterwards.
bool ToggleMenuWindow(class CGUIDialog& window);

// The messenger's 50-entry status table (36 bytes each) that opening the window resets.
struct MessengerStatusEntry {
    unsigned char abyZero[20];
    int nOne;
    int nMinusOne;
    unsigned char abyMarks[3];
    unsigned char abyWord[2];
    unsigned char byLast;
    unsigned char abyPad[2];
};
static_assert(sizeof(MessengerStatusEntry) == 36);
extern MessengerStatusEntry g_aMessengerStatus[50];
