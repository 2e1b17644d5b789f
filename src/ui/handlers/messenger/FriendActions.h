#pragma once
// The messenger window's friend actions: whisper, delete, block and unblock by the check
// marks of the lists, the friend menu's equipment, party and guild entries, and the player
// menu's add-friend button.
#include <cstdint>

class CGUIControl;

// The column-0 number of the friend whose equipment information was asked for last; the
// answer reads it.
extern int32_t g_nFriendInfoNumber;

void WhisperCheckedFriend();
void DeleteCheckedFriend();
void BlockCheckedFriends();
void UnblockCheckedNames();
void RequestFriendEquipInfo();
void InviteFriendToParty();
void RequestFriendGuildInfo();
void AddViewedPlayerAsFriend(CGUIControl* control);
