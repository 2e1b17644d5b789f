#pragma once
// The messenger's small shortcuts: the party invitation by a typed name, the block lists'
// name prompt, a letter to the name picked on the minimap or in the friend menu, and the
// confirmed deletion of a protected letter.

void OnPartyInviteAsk();
void OnPartyInviteByName();
void OnBlockNameAsk();
void OnLetterFromMinimap();
void OnLetterFromFriendMenu();
void OnLetterDelete();
