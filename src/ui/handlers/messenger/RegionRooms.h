#pragma once
// The messenger's room handlers of the region page (create, join and finish a region room)
// and of the chat rooms (join the listed room, kick a member, a member's row action).
#include <cstdint>

// The region code of the room being created; kept between creations.
extern int32_t g_nRegionRoomCode;

void CreateRegionRoom();
// The entry request (3804) for the selected result; its name, at most 19 bytes as a name field
// holds, is kept in the community values until the messenger's event 3807 or a reset clears it.
void JoinRegionRoom();
void FinishRegionRoom();
void JoinSelectedChatRoom();
void AskKickChatRoomMember();
void KickChatRoomMember();
void SendChatRoomMemberAction();
