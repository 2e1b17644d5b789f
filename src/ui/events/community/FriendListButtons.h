#pragma once
// The messenger window's page tabs and its friend, party, block-list and status-page controls
// (dialog 71300), with the friend list's two layouts.
#include <cstdint>

class CGUIControl;

// The radio of the friend list's current sort key (71316 + key). The key and its direction are
// the community values the friend list reply sorts by.
extern int g_nFriendSortRadioId;
// The layout the exchange button shows next (1 or 2).
extern int g_nFriendListLayout;

// The friends as the second layout lists them: where each one is. The friend list reply of the
// second layout fills it; a row without a name ends nothing, it is skipped.
struct FriendPlaceEntry {
    char szName[20];
    int32_t nLevel;
    int32_t nMapId;     // -1: no map
    uint8_t byChannel;  // top bit set: offline
};
constexpr int kFriendPlaceEntries = 100;
extern FriendPlaceEntry g_aFriendPlaces[kFriendPlaceEntries];
void ResetFriendPlaces();

// Radios 71316-71321: the sort key (0-5); the same key again reverses the order, once. The
// friend list is asked for again (3600).
void SortFriendList(int key);
// Button 71313: layout 1, then 2, then 1 again.
void ToggleFriendListLayout();
// List 71312 rebuilt in a layout: 1 with levels, time and relation; 2 with map and channel.
void FillFriendList(int layout);
// Buttons 71337 and 50411: the party left (159), refused on the event and league maps.
void LeaveParty();
// The OK of kind 71426: the typed name asked of the field server for the block list (631).
void RequestBlockByName();
// Button 71442: request 664, except on theme 101.
void RequestStatusPageAction();

// The name of a map record by its id, found through an index built once per set of records;
// empty for -1 or an id without a record.
const char16_t* FriendMapName(int32_t mapId);

// The dispatcher's handler of the window's tabs and friend, party and block-list controls.
void OnFriendListEvent(int event, int controlId, CGUIControl*& control);
