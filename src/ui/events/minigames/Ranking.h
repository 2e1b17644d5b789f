#pragma once
// The event reward and ranking window (dialog 71624): its ranking tab and the two ranking
// lists asked of the field server.
class CGUIControl;

// The ranking tab: the reward lists emptied and hidden, the ranking list and radios shown, the
// first places asked for.
void ShowRankingTab();
// Asks for a ranking list (839): 1 the first places, 2 the cut line.
void RequestRanking(int kind);

void OnRankingEvent(int event, int controlId, CGUIControl*& control);

// The window's refresh flag: while set, Escape empties its lists 71632 and 71634. No message or
// click names what sets it, so it stays 0.
extern unsigned char g_bDialog71624Refresh;
