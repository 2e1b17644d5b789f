#pragma once
// TODO(stage): the stage's unrotated-draw flag until the stage lands.
extern bool g_bNoRotateDraw;
