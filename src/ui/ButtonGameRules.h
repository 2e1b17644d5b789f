#pragma once
// What the game's windows make particular buttons do when pressed, released or dragged, and
// request 791 that the window-switch buttons send.
#include <cstdint>

// Fill the button rule tables of the toolkit: the press, release, drag and click rules, and the
// draw rules (the looks).
void RegisterButtonGameRules();
void RegisterButtonGameLooks();

// Request 791: the common frame header, then the value (0 or 1).
#pragma pack(push, 1)
struct PKT_REQ_791 {
    uint16_t magic;
    uint16_t id;
    uint16_t length;
    uint16_t check;
    uint32_t sequence;
    int32_t value;
    void Init(int v);
};
#pragma pack(pop)
static_assert(sizeof(PKT_REQ_791) == 16);
void SendReq791(int value);
