#pragma once
// The five-in-a-row opponent's portrait (static 29227): the opponent's own sprites laid around a
// base point by the first frame record of each piece's motion.
class jObject_Player;

// Draws the player's portrait with its base point at (x, y).
void DrawBoardOpponentPortrait(jObject_Player& p, int x, int y);
