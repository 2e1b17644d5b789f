#pragma once
// Request records and the window timer starter used by the shell.
#include <cstdint>

#include "platform/Window.h"

#pragma pack(push, 1)
struct PKT_KEEP_ALIVE {
    uint16_t magic;     // 0x0105
    uint16_t id;        // 1824
    uint16_t length;    // 16
    uint16_t check;     // magic + id + length
    uint32_t sequence;  // 0: written by Init, never by the send path
    int16_t grade;      // the account grade
    uint8_t padding[2];
    void Init();
};
#pragma pack(pop)
static_assert(sizeof(PKT_KEEP_ALIVE) == 16);

// Starts (or restarts) the window's timer; the window receives WM_TIMER.
bool SetWindowTimer(plat::win::Wnd wnd, uint32_t id, uint32_t periodMs);
