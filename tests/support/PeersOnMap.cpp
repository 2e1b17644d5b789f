/*
 * Sets up a small world once and then switches it in and out of the program's globals. The
 * constructor gives the players their ids, art and places but installs nothing; Enter marks them
 * active and points the globals here, and Leave undoes only the globals. Enter can be called again
 * with another index.
 */
#include "support/PeersOnMap.h"

#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"

namespace fixture {

PeersOnMap::PeersOnMap(int32_t myIndex, const std::vector<int32_t>& others, int firstSlot, int pets)
    : art(UniformEffectArt(std::vector<int>(21, 1), 1, 8)),
      m_first(firstSlot),
      m_count(static_cast<int>(others.size())),
      m_pets(pets) {
    map.SetBounds(RECT{0, 0, 4000, 1000});
    project.m_pMap = &map;
    me.m_nServerId = myIndex;
    me.SetSprite(art.sprite.get());
    me.m_pMotion = art.motion.get();
    for (int i = 0; i < m_count; ++i) {
        jObject_Player* p = project.GetPlayer(m_first + i);
        p->m_nServerId = others[static_cast<size_t>(i)];
        p->SetSprite(art.sprite.get());
        p->m_pMotion = art.motion.get();
        p->SetPos(10.0 * i, 500.0);
    }
    // Pets belong to the first players in the list, so a pet count above the number of others is
    // cut to it.
    for (int i = 0; i < m_pets && i < m_count; ++i) project.GetPet(i)->m_nServerId = others[static_cast<size_t>(i)];
}

PeersOnMap::~PeersOnMap() {
    Leave();
    project.m_pMap = nullptr;  // the map is this object's, not the project's
}

void PeersOnMap::Enter(int32_t myIndex) {
    me.m_nServerId = myIndex;
    me.m_bActive = me.m_bShow = true;
    for (int i = 0; i < m_count; ++i) {
        jObject_Player* p = project.GetPlayer(m_first + i);
        p->m_bActive = p->m_bShow = true;
    }
    for (int i = 0; i < m_pets && i < m_count; ++i) project.GetPet(i)->m_bActive = true;
    g_pProject = &project;
    g_nMyPlayerIndex = myIndex;
    // With a negative index both player pointers become null, though me itself stays marked
    // active.
    g_pMyPlayer = myIndex >= 0 ? &me : nullptr;
    g_MyStage.m_pMyPlayer = g_pMyPlayer;
}

void PeersOnMap::Leave() {
    // Each pointer is cleared only if it still points into this object, so a world installed since
    // is left alone.
    if (g_MyStage.m_pMyPlayer == &me) g_MyStage.m_pMyPlayer = nullptr;
    if (g_pMyPlayer == &me) g_pMyPlayer = nullptr;
    if (g_pProject == &project) g_pProject = nullptr;
    g_nMyPlayerIndex = -1;
}

}  // namespace fixture
