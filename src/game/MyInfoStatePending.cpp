// TODO(game): stand-in for the local player state.
#include "game/MyInfoStatePending.h"

#include <cstring>

MyInfoState g_MyInfoState;

// Page and slot count from 0. Outside the range the caller gets a zeroed record; out must not be
// null.
_ITEM_INFO* MyInfoState::GetItem(_ITEM_INFO* out, int page, int slot) const {
    if (page < 0 || page >= kPages || slot < 0 || slot >= kSlots) {
        std::memset(out, 0, sizeof *out);
    } else {
        *out = m_aInven[page][slot];
    }
    return out;
}
