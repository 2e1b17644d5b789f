#pragma once
// The messenger's chat rooms: the room list page of dialog 71300, the room options (71490),
// the chat-room window (71542) with its member rows, and the minimised window's restore.
#include <cstdint>

class CGUIControl;

// The options dialog makes a room (set) or changes the current one (clear).
extern bool g_bChatRoomCreateMode;
// Set while the options dialog is open for a new room; its Cancel clears it.
extern bool g_bChatRoomOptionsPending;
// A list request is dropped while this is above 0; each request sets it to 120 and every
// stage step counts it down.
constexpr int16_t kChatRoomListCooldown = 120;
extern int16_t g_nChatRoomListCooldown;
// The member panel of the room window is shown.
extern bool g_bChatRoomPanelShown;
// The room window is minimised; the second flag ends with it when the room is left.
extern bool g_bChatRoomMinimised;
extern bool g_bChatRoomSecondFlag;
// The member row (0-9) whose row button was pressed last.
extern uint8_t g_nChatRoomRowAction;

// The member limits a room may have.
constexpr int kChatRoomMinLimit = 2, kChatRoomMaxLimit = 10;

// Tab 71308 and button 71489: the room list page, refused on theme 102 and the
// WhisperOfMonster lobbies and fields (notice 1010141).
void OpenChatRoomList();
// Button 71485: rooms whose title holds the typed text (request 3214 with 1).
void SearchChatRooms();
// Button 71486: every room (request 3214 with 0).
void RefreshChatRooms();
// Buttons 71494 and 71495: the member limit one up (at most 10) or down (at least 2).
void RaiseChatRoomLimit();
void LowerChatRoomLimit();
// Button 71496: the room made (3204) or changed (3216) after the password and title checks.
void SubmitChatRoomOptions();
// Button 71497: the options dialog closed without a change.
void CancelChatRoomOptions(CGUIControl*& control);
// Button 71499: the member panel shown or hidden.
void ToggleChatRoomPanel();
// Buttons 71506-71515: the question about the member of that row (kind 71516); nothing for a
// row without a member.
void AskChatRoomRowAction(int controlId);
// Button 71518: the room window hidden, its restore button (71504) shown.
void MinimiseChatRoomWindow();
// The OK of kind 71539: the room joined again with the values kept of it (3204).
void RejoinChatRoom();
// The OK of kind 71541: the room ended locally (its password wiped).
void ResetChatRoomState();
// One stage step of the list cool-down.
void TickChatRoomListCooldown();

// The dispatcher's handler of the chat-room controls.
void OnChatRoomEvent(int event, int controlId, CGUIControl*& control);
