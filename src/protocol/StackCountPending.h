#pragma once
// TODO(protocol): the stack counter (0-10) that a field-server message raises; its handler
// replaces this. The local player's kind 1457-1462 effects take it as their stack level.
extern int g_nStackCount;
