#pragma once
// Registers what the table classes ask of the interface: the instance-dungeon window's
// grouped buttons and the message box of an item not usable on this map. Called at start-up.
void RegisterUiTableHooks();
