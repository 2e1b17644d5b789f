#pragma once
// The stage's child web window flags.
#include <cstdint>

// The child web window shows the event-centre page (set by the stage update when it opens it).
extern uint8_t g_bWebEventWindow;
// The stage's web page window (g_WebDialog) is open: the NPC's web service opens it, its close
// clears it.
extern uint8_t g_bWebWindowOpen;
// The trace line of a cookie-refresh event ("\t CookieRefresh: " and its name), empty for an
// unknown code.
const char* CookieRefreshTrace(int32_t code);
// Whether a movie name is a plain file name (no folder separator, no "..", not empty).
bool IsPlainMovieName(const char16_t* name);
