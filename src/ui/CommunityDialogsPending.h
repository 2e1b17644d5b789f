#pragma once
// TODO(ui): the dialog construction builds these community dialogs with the rest; until then
// this builds the controls the messenger replies fill (lists, statics, check boxes, pages)
// under their numbers and registers the dialogs with the GUI manager.
class CGUIDialog;

// Builds (again) the guild, community, chat-room, directory, card, alliance, castle-war,
// ranking and page dialogs; every control starts shown, every dialog hidden.
void BuildCommunityDialogsPending();
// Removes them from the GUI manager and frees them.
void DestroyCommunityDialogsPending();

// The GUI's blocking states: all five set stops a friend request's box, the first four a room
// invitation's. And the loading scene's blocking window reporting itself active (TODO(scenes)).
extern bool g_abGuiBlockingPending[5];
extern bool g_bLoadingBlockActivePending;
