#pragma once
// The window object of the gift window (dialog 70563): its ten entries, taken from the gift list
// that the field server sends, and the entry whose tooltip the grid last asked for.
#include <cstdint>

class CTenEntryWindow {
public:
    static constexpr int kEntries = 10;
    static constexpr int kListBytes = 372;

    // The gift list (message 460, exactly 372 bytes; any other length is dropped): per entry the
    // item id at 12, the count at 52, the entry value at 72, the flag byte at 152 and the socket
    // value at 172.
    void OnGiftList(const uint8_t* record, int size);
    // The grid reports the hovered entry: its entry value and index are kept for its tooltip.
    void ShowTooltip(int32_t value, int index);
    // The entries of an empty gift list.
    void Reset();

    int32_t anItemID[kEntries] = {};
    int16_t asCount[kEntries] = {};
    uint8_t abyFlag[kEntries] = {};
    int32_t anSocket[kEntries] = {};
    int32_t anEntryValue[kEntries] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t nTipValue = -1;
    int nTipIndex = -1;
};
extern CTenEntryWindow g_TenEntryWindow;
