#pragma once
// The party leader's messenger actions: handing the leadership to a member of the party tab's
// list or of the party display, and expelling the listed member.

void AskEntrustPartyLeader();
void EntrustPartyLeaderFromList();
void EntrustPartyLeader();
void ExpelPartyMember();
