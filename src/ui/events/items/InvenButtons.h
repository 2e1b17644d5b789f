#pragma once
// The inventory window's buttons (dialog 11000): sorting a tab, the gift box, throwing the held
// item away, the two item requests of the window's pop-ups, the side list of convenient
// functions and the two equipment views with the Taehwa slot.
#include <cstdint>

class CGUIControl;

class CInvenWindow {
public:
    // 11053 (inventory tabs 1-5) and 24007 (storage tabs 6-9): request 697 once per cooldown.
    static void SortItems(int controlId);
    // 11035: the gift box window beside the screen's lower right corner.
    static void OpenGiftBox();
    // 11036: the held item thrown away after its checks.
    static void DiscardItem();
    // 11038: request 572 for the held item; 11050: request 640 with the grid's tab.
    static void SendItemAction572(CGUIControl*& control);
    static void SendTabRequest640(CGUIControl*& control);
    // 11059-11061: the side list shown, and its pages.
    static void ShowSideList();
    static void SideListPrev();
    static void SideListNext();
    // The four rows of the current side-list page, shown again.
    static void RefreshSideList();
    // 11066-11069: the question about a row whose entry asks first; 11070: its answer.
    static void AskSideEntry(int controlId);
    static void UseSideEntry(CGUIControl*& control);
    // 11083, 11084: the basic and the expanded equipment view.
    static void ShowBasicSlots();
    static void ShowExpandedSlots();
    // 11085: request 981 to open or close the Taehwa slot.
    static void ToggleTaehwaSlot();

    // The busy states the buttons refuse on: four windows' (a sort: 1016008), an action in
    // progress (1020007), a blocked sort (1074395) and the side list's six. No window or message
    // of the client keeps such a state, so they stay clear.
    inline static uint8_t s_abSortBusy[4] = {};
    inline static uint8_t s_bActionBusy = 0;
    inline static uint8_t s_bSortBlocked = 0;
    inline static uint8_t s_abSideListBusy[6] = {};
};

// Steps before the next sort may be asked (g_nInvenSortCooldown, counted down by the stage).
constexpr int kInvenSortCooldown = 120;
// The action id of the side-list entry last asked about; -1 when none.
extern int32_t g_nInvenSideChoice;

// The rows of the inventory window's buttons.
void OnInvenWindowEvent(int event, int controlId, CGUIControl*& control);
