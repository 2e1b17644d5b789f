#pragma once
// TODO(stage): the in-game stage replaces this file.

// Theme and stage numbers of the current map.
extern int g_nTheme;
extern int g_nStage;
