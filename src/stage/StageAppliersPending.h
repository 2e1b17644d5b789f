#pragma once
// TODO(features): what the stage's message appliers hand to feature objects not built yet:
// the wedding window (its three window flags that keep the preview away) and what is left of
// the VLKeeper game's table state.
#include <cstdint>

struct WeddingPreviewPending {
    uint8_t bWindowFlagA = 0, bWindowFlagB = 0, bWindowFlagC = 0;
};
extern WeddingPreviewPending g_WeddingPreview;

// The text of a VLKeeper state message: the rest of its 80 bytes from offset 28.
constexpr int kVLKeeperTextBytes = 52;

// TODO(features): the two-player window's opponent figure, which nothing builds yet: the player
// whose look it last copied (-1 none).
struct VLKeeperStatePending {
    int nOpponentLookFrom = -1;
};
extern VLKeeperStatePending g_VLKeeperState;
