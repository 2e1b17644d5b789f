#pragma once
// Room requests and small confirmations: the room-name window's make button (29209), the room
// here (29245), and the pet fusion (70610) and faction field entry (70607) confirmations.

void CreateMiniGameRoom();
void ConfirmRoomHere();
void ConfirmPetFusion();
void ConfirmFactionFieldEntry();
