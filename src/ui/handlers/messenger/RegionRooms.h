#pragma once
// The messenger's room handlers of the region page (create, join and finish a region room)
// and of the chat rooms (join the listed room, kick a member, a member's row action).
#include <cstdint>

// The region code of the room being created; kept between creations.
extern int32_t g_nRegionRoomCode;
// The name of the region room asked for last.
extern char16_t g_szRegionRoomName[256];

void CreateRegionRoom();
void JoinRegionRoom();
void FinishRegionRoom();
void JoinSelectedChatRoom();
void AskKickChatRoomMember();
void KickChatRoomMember();
void SendChatRoomMemberAction();
