#pragma once
// TODO(ui): the letter window's subject buffer and the window-mode records that the dialog
// construction registers; the least the list control and the window-mode query need.
#include <cstdint>
#include <vector>

// The subject of the letter last clicked in the letter lists.
extern char16_t g_szLetterSubject[512];

struct WindowModeRecord {
    int32_t nMode = 0;  // 500001 .. 500086
    int32_t nKind = 0;
    uint8_t bOpen = 0;  // set by its window while open
};
// In the order the dialog construction registered them; null until it does.
extern std::vector<WindowModeRecord*>* g_WindowModeList;
