#pragma once
// The client never rebuilds the local player state; a test that changes it starts the next one
// from a freshly built record.
#include <new>

#include "game/MyInfoState.h"

namespace fixture {

inline void ResetMyInfoState() {
    g_MyInfoState.~MyInfoState();
    new (&g_MyInfoState) MyInfoState();
}

}  // namespace fixture
