#pragma once
// Room requests and small confirmations: the room-name window's make button (29209), the room
// here (29245), the pet fusion (70610) and faction field entry (70607) confirmations, and the
// character window's equipment set toggle (10047), and the letter window's discard (15334).

void CreateMiniGameRoom();
void ConfirmRoomHere();
void ConfirmPetFusion();
void ConfirmFactionFieldEntry();
void ToggleEquipmentSetWindow();
void OpenParcelDiscardConfirm();
