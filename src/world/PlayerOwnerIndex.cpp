#include "world/PlayerOwnerIndex.h"

#include <algorithm>

#include "world/jProject.h"

namespace {
thread_local const PlayerOwnerIndex* t_pActive = nullptr;

bool ById(const std::pair<int32_t, jObject_Player*>& a, const std::pair<int32_t, jObject_Player*>& b) {
    return a.first < b.first;
}
}  // namespace

PlayerOwnerIndex::PlayerOwnerIndex(jProject& project) : m_pProject(&project), m_pOuter(t_pActive) {
    auto& pool = project.m_Players;
    m_Players.reserve(jProject::kPlayers);
    for (jObject_Player* p = pool.NextInUse(pool.begin()); p != pool.end(); p = pool.NextInUse(p + 1))
        m_Players.emplace_back(p->m_nServerId, p);
    // Stable: of players that share an id, the first in slot order stays first. Ids in slot
    // order already are that order (the sort would leave them as they are, after a buffer and
    // merges of its own).
    if (!std::is_sorted(m_Players.begin(), m_Players.end(), ById)) std::stable_sort(m_Players.begin(), m_Players.end(), ById);
    t_pActive = this;
}

PlayerOwnerIndex::~PlayerOwnerIndex() { t_pActive = m_pOuter; }

const PlayerOwnerIndex* PlayerOwnerIndex::Active(const jProject* project) {
    for (const PlayerOwnerIndex* i = t_pActive; i; i = i->m_pOuter)
        if (i->m_pProject == project) return i;
    return nullptr;
}

jObject_Player* PlayerOwnerIndex::Find(int32_t serverId) const {
    const auto it = std::lower_bound(m_Players.begin(), m_Players.end(), std::pair<int32_t, jObject_Player*>(serverId, nullptr), ById);
    return it != m_Players.end() && it->first == serverId ? it->second : nullptr;
}
