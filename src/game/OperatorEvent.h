#pragma once
// The operator-event count: while it is 1 or more the world's drawing shows the event marker
// above its NPC. The quest scripts' operator event is to raise it, but no script function is
// named for that, so it keeps its start value 0.
extern int g_nOperatorEvent;
