#pragma once
// The feature dialogs' slots that take the held item by a left click: the parcel slots 15305
// and 15331, the pet-item slots 18511 and 18670 (which move the item at once), the storage slot
// 24309, the ticket slot 70661, the exchange slot 70721 and the look slot 70933.
#include <cstdint>

class CGUISlot;

// False for any other slot.
bool FeatureSlotDrop(CGUISlot& slot);

// The item amount the parcel dialog 15302's send button uses (the count dialog sets it for a
// counted item).
extern int16_t g_nDialog15302Amount;
// Set when a pet slot sent its move; the server's inventory answer clears it.
extern uint8_t g_bPetSlotMovePending;
