#pragma once
// The item-effect bar's anchor point: slots 32001-32020 test the mouse against it. Nothing in
// the stage's layout moves the bar, so the anchor stays at the screen's origin.
extern int g_nItemEffectBarX, g_nItemEffectBarY;
