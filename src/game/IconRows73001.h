#pragma once
// The special-attendance page of the event window (dialog 73001): one icon per entry the stage
// counted, in rows of seven under the page image.
class jSprite;

// The window's icon sprite (frame 0 is drawn) and the number of entries; the stage sets both.
extern jSprite* g_pIconRows73001Sprite;
extern int g_nIconRows73001Count;

// The window's extra drawing while its page static 73903 is visible.
void DrawIconRows73001();
