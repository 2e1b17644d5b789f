#pragma once
// TODO(features): what the stage's message appliers hand to feature objects not built yet:
// the wedding window (its three window flags that keep the preview away) and the VLKeeper
// game's start, close, opponent and signs. Each call is recorded.
#include <cstdint>
#include <string>

struct WeddingPreviewPending {
    uint8_t bWindowFlagA = 0, bWindowFlagB = 0, bWindowFlagC = 0;
};
extern WeddingPreviewPending g_WeddingPreview;

// The text of a VLKeeper state message: the rest of its 80 bytes from offset 28.
constexpr int kVLKeeperTextBytes = 52;

// TODO(stage): the stage's duel flag and the table titles over the players' characters.
struct VLKeeperStatePending {
    bool bRunning = false;
    // The player whose look the opponent figure last copied (-1 none).
    int nOpponentLookFrom = -1;
    // The last sign shown: the player, its text and kind.
    int nSignPlayer = -1, nSignKind = 0;
    std::u16string strSign;
    void SetSign(int player, const char16_t* text, int kind) {
        nSignPlayer = player, nSignKind = kind;
        strSign = text ? text : u"";
    }
};
extern VLKeeperStatePending g_VLKeeperState;
