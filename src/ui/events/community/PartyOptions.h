#pragma once
// The party options dialog (50400: how experience is shared and loot handed out) and the party
// member menu (50407: leader entrust, kick, leave).
#include <cstdint>

class CGUIControl;

// The member selected in the party panel (an entry of the party table), -1 none.
extern int32_t g_nSelectedPartyMember;
// The member menu is up.
extern bool g_bPartyMenuShown;

// The options dialog's height with its choices folded and with one pair unfolded.
constexpr int kPartyOptionsFolded = 36, kPartyOptionsUnfolded = 114;

// Buttons 50401 and 50404: the leader's choices unfolded, or folded again.
void TogglePartyExpChoices();
void TogglePartyLootChoices();
// Buttons 50402/50403 (request 418 with 1/0) and 50405/50406 (request 924 with 0/1).
void SetPartyExpShare();
void SetPartyExpIndividual();
void SetPartyLootFree();
void SetPartyLootBasic();
// Button 50409: the question of handing the leadership to the selected member (kind 50413).
void AskLeaderEntrust();
// Button 50410: the selected member removed (request 160).
void KickSelectedMember();
// The member menu hidden with its buttons.
void HidePartyMemberMenu();
// The member menu back to its first state when the party messages take the local player out:
// static 50408 at state 2, buttons 50409-50411 at state 0, its open flag cleared, hidden.
void ResetPartyPanel();

// The dispatcher's handler of both party dialogs.
void OnPartyOptionsEvent(int event, int controlId, CGUIControl*& control);
