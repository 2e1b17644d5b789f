#pragma once
// The minimap panel (28000) in the top right corner: its three sizes, the quest-helper panels
// docked under it, and the name menus 28019 and 28020 that act on a picked character name.
#include <cstdint>

class CGUIControl;

// 0 collapsed, 1 normal, 2 large.
extern int g_nMinimapSize;
// Screen width - 20 - the width of the current frame; other HUD parts read it.
extern int16_t g_nMinimapLeftEdge;
// The current map's code beside its theme and stage; set when a map is entered (0 none).
extern int g_nMapCode;
// The quest-helper toggle: hidden, and which form was hidden (1 the expanded 16053, 2 the
// collapsed 16060, 0 none).
extern bool g_bQuestHelperHidden;
extern int g_nQuestHelperHiddenForm;
// The object id of the character last invited to the party (-1 none).
extern int32_t g_nLastPartyInvitee;

// The box kind 31102 text that refuses a party invitation on this map or now; 0 when none.
int PartyInviteRefusal();
// The panel laid out in its normal (1) or large (2) form, the size kept with it.
void LayoutWindow28000(int mode);
void ZoomInMinimap();
void ZoomOutMinimap();
void DockUnderMinimap();
void ToggleQuestHelper();
// Tab 28099: the NPC search dialog (24337) shown or hidden, refused on the event maps.
void ToggleNpcSearchFromMinimap();
// Buttons 24341 and 24346 of the NPC search: the search emptied, the dialog closed.
void StopNpcSearch();
void CloseNpcSearch();
// Button 28026: request 155 inviting the character of the stage's picked name.
void InvitePickedNameToParty(CGUIControl* control);

// The dispatcher's handler of the minimap's and the name menus' buttons.
void OnMinimapEvent(int event, int controlId, CGUIControl*& control);
