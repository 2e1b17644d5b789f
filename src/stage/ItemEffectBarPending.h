#pragma once
// TODO(stage): the item-effect bar's anchor point (slots 32001-32020 test the mouse against it),
// kept by the stage with the bar once it lays the bar out.
extern int g_nItemEffectBarX, g_nItemEffectBarY;
