#pragma once
// What the mouse is over, for the tooltips: the item position the item controls publish, and
// the report flags of the few slots and the delivery list that keep their own records. Every
// control clears them when the mouse leaves it.
#include <cstdint>

// The hovered item position: the page (or a window's kind code), the slot or row, the dialog or
// grid id; over a quick slot also the skill or item id to describe and the bar column.
struct HoverInfo {
    int16_t nKind = -1;
    int16_t nIndex = -1;
    int32_t nOwnerID = -1;
    // The item or skill id to describe, and the quick-slot column the mouse is over.
    int32_t nItemID = -1;
    int16_t nColumn = -1;
    void Reset() {
        nKind = nIndex = -1;
        nOwnerID = -1;
        nItemID = -1;
        nColumn = -1;
    }
    void Set(int kind, int index, int ownerId) {
        nKind = static_cast<int16_t>(kind);
        nIndex = static_cast<int16_t>(index);
        nOwnerID = ownerId;
    }
};
extern HoverInfo g_HoverInfo;

// Report flags of the special slots, set by the slot's mouse handling while the mouse is over it.
enum SpecialSlotReport : int {
    kReportShoutSlot = 0,        // the slot of dialog 70513
    kReportSecondShoutFirst,     // slot 71357 of dialog 71356
    kReportSecondShoutSecond,    // slot 71360 of dialog 71356
    kReportDungeonFirst,         // slot 37915 of dialog 37899
    kReportDungeonSecond,        // slot 37916 of dialog 37899
    kReportDeliveryList,         // the item-delivery list
    kSpecialSlotReports
};
extern uint8_t g_SpecialSlotReportFlags[kSpecialSlotReports];
// The entry of the item-delivery list under the mouse; -1 none.
extern int16_t g_HoverDeliveryRow;

// What leaving a control undoes: the hovered position when set, the report flags, and the
// delivery row with its flag.
void ResetHoverOnLeave();
