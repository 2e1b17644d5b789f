#pragma once
// TODO(game): the operator-event count raised by the quest scripts' operator event; while it
// is 1 or more the world's drawing shows the event marker above its NPC.
extern int g_nOperatorEventCount;
