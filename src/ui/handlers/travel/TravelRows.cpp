/*
 * Sends each known control id to its one handler and ignores any other id. The event number is
 * unused, and only the trade request is handed the control and its id.
 */
#include "ui/handlers/travel/TravelRows.h"

#include "ui/handlers/travel/NpcTrips.h"
#include "ui/handlers/travel/RoomRequests.h"
#include "ui/handlers/travel/SmallWindowButtons.h"
#include "ui/handlers/travel/TradeDuelRequests.h"

void OnTravelEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 10047: return ToggleEquipmentSetWindow();
    case 15334: return OpenParcelDiscardConfirm();
    case 18610: return OnBuffBarToggle();
    case 24340: return OnNpcSearch();
    case 28027: return RequestTrade(control, controlId);
    case 37606: return SendReturnPointTrip();
    default: return;
    }
}
