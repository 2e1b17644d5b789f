#pragma once
// The game's drawings of statics by control id, which the toolkit's static frame asks for
// before it falls back to the static's sprite frame.
class CGUIStatic;

// Draws `s` when its id has a drawing of its own, the ids that draw nothing at all included
// (true); false leaves the toolkit's default picture. The frame flushes the text afterwards.
bool DrawGameStatic(CGUIStatic& s);
