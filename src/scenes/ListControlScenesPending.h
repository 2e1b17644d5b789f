#pragma once
// TODO(scenes): the character-select scene loads the channel-state sprite (frame 0 closed or
// crowded, 1 open) that the channel list draws beside its rows, none until it does; and it
// reads the channel number the channel list's question asked for.
class jSprite;

extern jSprite* g_pChannelStateSprite;
extern int g_nChannelNumber;
