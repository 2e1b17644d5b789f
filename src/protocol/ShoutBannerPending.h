#pragma once
// TODO(protocol): the shout banner (ShoutBanner::Reset, ShoutBanner::Fill) until the shout
// issue builds it: the calls are counted and the last record's fields kept.
#include <cstdint>

struct ShoutBannerCallsPending {
    int resets = 0, fills = 0;
    int width = 0, height = 0;
    uint8_t channel = 0;
};
extern ShoutBannerCallsPending g_ShoutBannerPending;

void ResetShoutBannerPending();
// The banner filled from the 440-byte shout record with the screen width and the height.
void FillShoutBannerPending(const uint8_t* record, int width, int height);
