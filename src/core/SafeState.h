#pragma once
// The current war mode: 0 normally; in modes 1 and 2 effects do not hit monsters, and mode 2
// is the guild war in which guild ids decide who may hit whom. The main window procedure
// resets it to 0.
extern int g_nSafeState;
