#pragma once
// The board mini-games' statics: the five-in-a-row window (29224-29235) with its board, names,
// turn timer and game count, and the VLKeeper game (29251-29295) with its skill frames, gauges,
// boards, scores and score line.
class CGUIStatic;

void DrawOmokStatic(CGUIStatic& s);
void DrawVLKeeperStatic(CGUIStatic& s);

// The in-use remote player of the five-in-a-row opponent's id among slots 0-249, or null.
class jObject_Player;
jObject_Player* FindBoardOpponent();
