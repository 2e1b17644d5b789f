#pragma once
// What the Escape, window and developer keys and the HUD upkeep read of features, windows and
// the shell that do not keep it yet; each group is marked with the folder that will. Every
// value starts as the client starts.
#include <cstdint>

// TODO(features): the two reward choices Enter answers (box kinds 37703 and 37570): the chosen
// entry's item id (with a reward window open) and the stored 16-byte request.
struct RewardChoicePending {
    int nKind = 0;
    bool bWindow = false;
    int nItemId = 0;
    uint8_t abRequest[16] = {};
};
extern RewardChoicePending g_RewardChoiceA, g_RewardChoiceB;
// TODO(features): dialog 71300's mode switch (counted with its last arguments until the
// guild-mark window is built).
extern int g_nDialog71300Shows, g_anDialog71300Args[2];
inline void ShowDialog71300Pending(int mode, int flag) {
    ++g_nDialog71300Shows;
    g_anDialog71300Args[0] = mode, g_anDialog71300Args[1] = flag;
}
