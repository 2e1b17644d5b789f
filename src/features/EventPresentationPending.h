#pragma once
// TODO(features): the event presentation window; until it exists the last id value it was
// shown with and the times it was shown are kept.
#include <cstdint>

struct EventPresentationPending {
    static void Show(int32_t idValue) {
        s_nIdValue = idValue;
        ++s_nShows;
    }
    static inline int32_t s_nIdValue = 0;
    static inline int s_nShows = 0;
};
