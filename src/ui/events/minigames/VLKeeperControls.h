#pragma once
// The VLKeeper windows' buttons over the running game: the one-player start and exit, the
// two-player room's ready, start, get out and exit, the invitation's OK, the ranking request
// and the ranking window's tabs and close.
class CGUIControl;

// The ranking request, at most once every ten seconds; otherwise the seconds left are shown.
void RequestVLKeeperRanking();

void OnVLKeeperEvent(int event, int controlId, CGUIControl*& control);
