#pragma once
// Stand-ins for what the world object loop asks of subsystems not built yet, with the least
// behaviour: nothing blocks picking, the cursor picture is only noted.

// TODO(media): the cursor picture (0 normal, 2 pointing); the last one asked is kept here.
void SetCursorShape(int shape);
extern int g_nCursorShape;
