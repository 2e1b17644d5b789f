#pragma once
// The board statics of the two board mini-games: a click on the five-in-a-row board (29224)
// places the local player's stone and tells the opponent; the VLKeeper boards and skill
// buttons (29251-29279) choose, swap and remove pieces through the game object.
#include <cstdint>

class CGUIStatic;

bool BoardStaticId(int id);
// Left button up and right button down on a board static; always false, so the dialog goes on
// with the message.
bool BoardStaticMouse(CGUIStatic& s, uint32_t msg, int x, int y);

