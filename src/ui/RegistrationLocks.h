#pragma once
// Items that a processing window holds in its slots must not change place, and nothing may be
// moved onto their cells, until the window lets them go. The grid asks these before each move.
// A refusal empties the held item and shows its notice in (255, 50, 50) for 1600 ms.

// What a lock test found: nothing, a refusal with its notice (the click is used), or a missing
// slot control of the interaction window (the click ends unused).
enum class LockResult { Free, Refused, Ended };

// Walks the visible dialogs (all but the last in the manager's list) and their slots. Mode 0
// (page -1) tests the held item against the slots' references and the target cell; mode 1 tests
// (page, cell). True when refused.
bool IsItemRegisteredInOpenDialog(int cell, int page, int mode);

// A move inside one tab of page 1-5: the held item's registrations, then the target cell's.
LockResult CheckHeldItemLocks(int page);
LockResult CheckTargetCellLocks(int page, int cell);
// A drop of an equipped item onto cell of tab 1 or 2.
LockResult CheckEquipmentDropLocks(int tab, int cell);
// Equipping an item of (page, slot) by double click.
LockResult CheckEquipByDoubleClickLocks(int page, int slot);
// Putting the held item into the storage.
LockResult CheckStorageDepositLocks();
