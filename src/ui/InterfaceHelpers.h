#pragma once
// Routines several dialog handlers share: hiding the quest panels behind an event window, the
// event window's empty first view, the three views of dialog 15302, the inventory's return to
// its first view, the warp request's preparation, reloading a sprite or motion held
// by a pointer, and the two sort orders of the messenger's friend list.
#include <cstddef>
#include <cstdint>

class jSprite;
class jMotion;

constexpr int kQuestNoticeDialogId = 29100;
// Set while an event window has hidden the quest panels (the quest window and its notice).
extern bool g_bQuestPanelsHiddenByEvent;
// Hide: marks the panels hidden and hides those shown. Show: unless another window keeps them
// hidden, clears the mark, brings the quest window back at the right edge and refreshes it.
// Nothing on the league arena maps.
void HideQuestPanels(bool hide);
bool IsQuestPanelShown();
// Dialog 73001 back to its empty first view.
void ResetDialog73001();

// The view dialog 15302 shows (the pet tooltip reads 1), its selected entry and its pending
// input word.
extern int g_nDialog15302View;
extern int g_nDialog15302Selected;
extern int g_nDialog15302PendingInput;
// Views 0-2 switch the controls and remember the view; any other only clears the pending input.
void SetDialog15302View(int view);
void HideDialog15302();
// Back to the inventory's first view when radio 11084 shows the second.
extern bool g_bInventorySecondView;
void ResetInventoryExpandView();

// Raised by PrepareWarp; the stage clears it.
extern bool g_bWarpPending;
// False while warps are blocked; otherwise hides the open selection dialog (27000), raises the
// warp-pending flag and returns true.
bool PrepareWarp();
// The NPC warp answers' name for PrepareWarp.
inline bool CanStartNpcWarp() { return PrepareWarp(); }

// The holder's object replaced by a new one loaded from the path; on failure the holder is
// left null. ReloadMotion returns the load result.
void ReloadSprite(jSprite*& holder, const char16_t* path);
bool ReloadMotion(jMotion*& holder, const char16_t* path);

// The friend list's records (36 bytes: name at 0, 20 narrow bytes; a number at 20; bytes at 28
// and 33) and key list (64 bytes: narrow name at 0, wide name at 20).
constexpr size_t kFriendRecordBytes = 36;
constexpr size_t kFriendKeyBytes = 64;
// <0, 0, >0 by sort key 0 (number at 20), 1 (name), 3 (byte 28, 255 counting as 127) or 5
// (byte 33); other keys compare equal.
int CompareFriendRecords(const uint8_t* a, const uint8_t* b, int key);
// Key 2: the narrow name at 0; key 4: the wide name at 20 (unsigned 16-bit units).
int CompareFriendKeys(const uint8_t* a, const uint8_t* b, int key);
// Stable sorts of count records in place; descending when set. Keys 2 and 4 sort the key list,
// the others the record list; a key without an order leaves it as it is.
void SortFriendRecords(uint8_t* records, size_t count, int key, bool descending);
void SortFriendKeys(uint8_t* keys, size_t count, int key, bool descending);
