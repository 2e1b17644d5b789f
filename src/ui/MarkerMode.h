#pragma once
// The marker mode of the event windows; 2 hides the world's click marker above its NPC. No
// event window is given a rule that sets it, so it keeps 0 and the marker always shows.
extern int g_nMarkerMode;
