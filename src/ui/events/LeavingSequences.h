#pragma once
// Leaving the game from the settings menu, its confirmations and the special-server dialogs:
// the checks that refuse a leave, the timed quest given up, the trade cancelled, and the two
// sequences that hand over to the leave result ("Go to Character Select" and "End at MENU").
#include <cstdint>
#include <initializer_list>

class CGUIControl;

// A quest whose timer runs (its id, -1 for none); set by the quest windows.
extern int32_t g_nTimedQuestActive;
extern int32_t g_nTimedQuestId;
// The guild grade of the membership messages: 9 and 10 during a war ask once more.
extern int32_t g_nMemberGrade;
// Set by the character-selection sequence before the leave result, so that it leaves towards
// character selection; the result clears it.
extern uint8_t g_bToCharSelect;
extern uint8_t g_bReturnToCharSelect;

// The field request 123 of a quest given up.
constexpr uint16_t kQuestAbandonRequest = 123;
// The header-only trade cancel.
constexpr uint16_t kTradeCancelRequest = 150;

// The checks of button 17015 (also those of the special-server leave): false when one refused
// (its box shown) and nothing is to follow.
bool CharacterSelectChecks();
// Button 17014: false when refused.
bool QuitChecks(CGUIControl*& control);
// Step 1 of the timed-quest abandonment: request 123 for a quest with an id, the box hidden.
void AbandonTimedQuest();
// A member of grade 9 or 10 during a guild war of state 1 or 2 must confirm a leave once more.
bool WarNeedsLeaveConfirmation();
// Step 2: a member of grade 9 or 10 during a war is asked once more (kind 37602 or 37600);
// true when it asked.
bool AskAgainDuringWar(bool toCharSelect);
// Buttons 16021 and 16023 and the fall-throughs of the checks.
void AbandonTimedQuestAndLeave(CGUIControl*& control, bool toCharSelect);
// Request 150 when a trade is open, and the trade window closed.
void CancelTrade();
// The leave acknowledgement (201, result 1) applied at once, as the server would send it.
void ApplyLeaveFieldAck();
// The shown slots of the two buff rows (18611-18620 of 18609, 18622-18648 of 18621) given up.
void ClearBuffSlotRows();
// Empties list controls of a dialog.
void EmptyDialogLists(int dialogId, std::initializer_list<int> lists);
// Empties the chat list 20002 of dialog 20000.
void EmptyChatNoticeList();
// The two sequences; the clicked control is forgotten when its box is closed.
void GoToCharacterSelectSequence(CGUIControl*& control);
void QuitGameSequence(CGUIControl*& control);
// The special-server leave's form of the character-selection sequence (messenger and chat
// lists emptied, the option file written, no wait, no log line).
void LeaveSpecialServerSequence(CGUIControl*& control);
// The server move's leave: towards character selection on server 9, the music kept, the
// character-select connection left as it is and nothing logged.
void ServerMoveSequence();
