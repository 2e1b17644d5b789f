#pragma once
// A cooldown file ("spendcool.etb") of our own writer read into the item cooldown rows for the
// life of the object, the way the start-up reads it; the rows are empty again afterwards.
#include <cstdint>
#include <vector>

#include "support/FixtureDir.h"

namespace fixture {

struct ItemCooldownRow {
    int32_t itemId, length, group;
};

class ScopedItemCooldowns {
public:
    explicit ScopedItemCooldowns(const std::vector<ItemCooldownRow>& rows);
    ~ScopedItemCooldowns();
    ScopedItemCooldowns(const ScopedItemCooldowns&) = delete;
    ScopedItemCooldowns& operator=(const ScopedItemCooldowns&) = delete;

private:
    FixtureDir m_dir{"spendcool"};
};

}  // namespace fixture
