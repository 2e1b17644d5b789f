/*
 * Runs the parcel send for control 15310 and ignores other control ids, whatever the event.
 */
#include "ui/handlers/items/ItemRows.h"

#include "ui/handlers/items/ParcelSend.h"

void OnItemsEvent(int, int controlId, CGUIControl*&) {
    switch (controlId) {
    case 15310: return OnParcelSend();
    default: return;
    }
}
