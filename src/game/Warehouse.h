#pragma once
// The local player's warehouse: shows the warehouse dialog 24000 at (300, 150) with its tab
// radios 24001-24004 and static 24006, or hides it when it is shown.
void ToggleWarehouse();
