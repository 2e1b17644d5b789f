#pragma once
// The texts of the interaction window 800000 (statics 800008-800013), placed and styled by the
// active window mode.
class CGUIStatic;

// Draws static `s` when it is one of the window's six texts; false for every other static.
bool DrawInteractionWindowText(CGUIStatic& s);
