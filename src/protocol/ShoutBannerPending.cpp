// TODO(protocol): replaced by the shout banner.
#include "protocol/ShoutBannerPending.h"

ShoutBannerCallsPending g_ShoutBannerPending;

void ResetShoutBannerPending() { ++g_ShoutBannerPending.resets; }

void FillShoutBannerPending(const uint8_t* record, int width, int height) {
    ++g_ShoutBannerPending.fills;
    g_ShoutBannerPending.width = width;
    g_ShoutBannerPending.height = height;
    // The channel is the record's byte at 12. A null record still counts as a fill and stores 0.
    g_ShoutBannerPending.channel = record ? record[12] : 0;
}
