#pragma once
// Theme and stage numbers of the current map (0 when no map is loaded). The stage sets them;
// they live this low because the tables, the drawing and the UDP client read them.
extern int g_nTheme;
extern int g_nStage;
