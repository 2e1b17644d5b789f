#pragma once
// The character window's picture (static 11006): the dressed preview of the local player, or of
// the inspected character, and the guild mark over the guild window.
class CGUIStatic;
class jObject_Player;

// TODO(protocol): the inspected character's preview figure, made by the handler of the
// character information; null until it is.
extern jObject_Player* g_pPreviewOther;

void DrawInvenFigureStatic(CGUIStatic& s);
