#pragma once
// TODO(ui): the marker mode set by the event windows; 2 hides the world's click marker above
// its NPC.
extern int g_nMarkerMode;
