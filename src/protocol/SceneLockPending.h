#pragma once
// TODO(protocol): the scene lock the field handlers set on entering theme 77 and clear on
// leaving it; nothing sets it until that handler is built, so the HUD icons it holds back show.
#include <cstdint>

extern uint8_t g_bSceneLock;
