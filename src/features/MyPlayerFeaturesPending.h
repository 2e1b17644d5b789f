#pragma once
// TODO(features): the event and war windows that the local player reads; the feature windows
// replace these.
#include <cstdint>

// War and event states (1 running).
extern int g_nFateWarState;
