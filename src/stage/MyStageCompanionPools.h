#pragma once
// Looking up a player's pet or doll in its pool, for the companion creation and the value
// messages alike.
#include "objects/jObject_PET.h"

namespace companions {

// The companion an owner index has in a pool from slot `first` on, whatever its state (slot
// 0 is the local one's).
template <class Pool>
jObject_PET* CompanionOf(Pool& pool, int ownerIndex, int first = 0) {
    for (int i = first; i < Pool::kSize; ++i) {
        jObject_PET* p = pool.Get(i);
        if (p->m_bActive && p->m_pOwner && p->m_pOwner->m_nServerId == ownerIndex) return p;
    }
    return nullptr;
}

// On screen: in use and not fading out.
inline bool IsPresent(const jObject_PET* p) { return p && p->m_bActive && p->m_nFadeMode != 2; }

}  // namespace companions
