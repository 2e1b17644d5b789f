#pragma once
// The player context menu (dialog 36000), the character name change (dialog 36018), the
// text-message item (dialog 30012) and the small windows around them: the item-service menu,
// the skill list window, the choice box, the jewel event window and the guide window.
#include <array>
#include <cstdint>
#include <string>

class CGUIControl;

// The name check of the name change: -1 none, -2 waiting for the server, 0 or 1 its answer.
extern int32_t g_nNameCheckState;
// The new name typed at the check.
extern char16_t g_szCheckedNewName[21];
// Set while an entry lock holds (the item-service menu's entry refuses meanwhile).
extern uint8_t g_bEntryLock;
// Set when a guild card is asked for to be seen (the player menu's and the guild list's
// information buttons); the card's answer opens the card and clears it.
extern uint8_t g_bGuildInfoRequested;

// The dispatcher's row of these windows.
void OnPlayerMenuEvent(int event, int controlId, CGUIControl*& control);

// Button 30013: the typed message (under 32 characters, not empty, no filtered word) in request
// 543; true when it went.
bool SendItemMessage();
// Button 36020 and OK 36025 of the name change.
void CheckNewName();
void ApplyNewName();
// OK 37580 of the guild relation dialog: the typed guild, a listed one not yet in either
// relation list, proposed with the checked choice (request 3158).
void SubmitMessengerAdd();
// Button 30026 of the item-service menu.
void AskEntryConfirmation();
// Buttons 36008 and 36010 of the context menu.
void RequestPickedGuildInfo();
void RequestPickedRelationInfo();
