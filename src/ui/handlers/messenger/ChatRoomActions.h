#pragma once
// The messenger chat rooms' area check and the handlers that open the room options for a new
// or the own room, join a listed room, restore the minimised room window and invite a player.
#include <cstdint>

// The room's three invitation slots; all three filled means no further invitation.
constexpr int kChatRoomInviteSlots = 3, kChatRoomInviteChars = 20;
extern char16_t g_InviteNames[kChatRoomInviteSlots][kChatRoomInviteChars];
// The lines that came while the room window was minimised.
extern int16_t g_nChatRoomUnread;

// True when a chat room may be used on this map in this state; otherwise its reason is shown
// as a white line (none for a blocked player) and false is returned.
bool CanOpenChatRoomHere();

void OnChatRoomWithFriends();
void OnChatRoomCreate();
void OnChatRoomOptions();
void OnChatRoomJoin();
void OnChatRoomRestore();
void OnChatRoomInviteAsk();
void OnChatRoomInvite();
