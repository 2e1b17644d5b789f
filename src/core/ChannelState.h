#pragma once
// The channel list's shared values: the two-frame channel-state sprite drawn beside its rows
// (frame 0 closed or crowded, 1 open; null while none is loaded) and the channel number its
// question asked for, which the character select reads.
class jSprite;

extern jSprite* g_pChannelStateSprite;
extern int g_nChannelNumber;
