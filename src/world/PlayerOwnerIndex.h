#pragma once
// While one lives, jProject::FindPlayerOf answers from a table of the project's players in use
// sorted by server id, built once, in place of walking the 250 player slots for every call.
// Only for a stretch of drawing in which no player is added, removed or renumbered; the answer
// is the one the walk gives (the first player in slot order with the id).
#include <cstdint>
#include <utility>
#include <vector>

class jObject_Player;
class jProject;

class PlayerOwnerIndex {
public:
    explicit PlayerOwnerIndex(jProject& project);
    ~PlayerOwnerIndex();
    PlayerOwnerIndex(const PlayerOwnerIndex&) = delete;
    PlayerOwnerIndex& operator=(const PlayerOwnerIndex&) = delete;

    // The index in force on this thread for the project, or null.
    static const PlayerOwnerIndex* Active(const jProject* project);
    jObject_Player* Find(int32_t serverId) const;

private:
    const jProject* m_pProject;
    const PlayerOwnerIndex* m_pOuter;
    std::vector<std::pair<int32_t, jObject_Player*>> m_Players;
};
