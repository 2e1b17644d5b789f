#pragma once
// The character window's picture (static 11006): the dressed preview of the local player, or of
// the inspected character, and the guild mark over the guild window.
class CGUIStatic;
class jObject_Player;

// The inspected character's preview figure: made with the local player's at start-up, dressed
// like the player the right button inspects and again by the character view (message 256).
extern jObject_Player* g_pPreviewOther;

void DrawInvenFigureStatic(CGUIStatic& s);
