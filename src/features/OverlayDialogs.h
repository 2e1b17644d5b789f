#pragma once
// The overlay windows' own dialogs join the GUI manager's list once and leave it when their
// owner goes.
class CGUIDialog;

void AppendOverlayDialog(CGUIDialog& dialog);
void RemoveOverlayDialog(CGUIDialog& dialog);
// Width and height of a sprite frame's image; 0 without it.
class jSprite;
int OverlayFrameWidth(jSprite* sprite, int frame);
int OverlayFrameHeight(jSprite* sprite, int frame);
