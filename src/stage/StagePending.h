#pragma once
// TODO(stage): the in-game stage replaces this file.

// The stage's unrotated-draw flag.
extern bool g_bNoRotateDraw;

// Theme and stage numbers of the current map.
extern int g_nTheme;
extern int g_nStage;
