// The pools' slots an input can have changed, reset between inputs. The stage's steps and
// lookups walk the pools, so each pool counts every slot as changed and its ResetAll resets
// them all: thousands of slots a few inputs touched. Only the slots the input placed, and those
// left in use or with a kind (what the stage itself spawned), can differ from a reset slot.
#pragma once

#include <set>

#include "objects/jObject.h"

namespace vdfuzz {

// Every slot (all) or only those that can have changed; a slot's Reset is the same however
// often it runs.
template <class Pool>
void ResetTouched(Pool& pool, const std::set<const jObject*>& placed, bool all = false) {
    for (auto& o : pool)
        if (all || o.m_bActive || o.m_nKind != 0 || placed.count(&o)) o.Reset();
}

}  // namespace vdfuzz
