#pragma once
// The local player's index on the field server (set by its welcome message); field and UDP
// messages that name a player are compared with it. -1 before it is known.
extern int g_nMyPlayerIndex;
