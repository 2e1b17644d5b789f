/*
 * Builds the globals that target searches look through: the war and league states are quieted
 * first, then the project is made current with its map, and last a stage gets the local player at
 * the fixed spot. Tests then fill pooled slots through the builders for monsters, players and
 * pets. Teardown clears the project pointer and quiets the states again, so nothing set here
 * reaches the next test.
 */
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "support/TargetWorld.h"

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "protocol/FieldStates.h"
#include "protocol/MessengerStates.h"
#include "protocol/FieldHandlers.h"
#include "scenes/MyCharSelect.h"
#include "stage/StagePlayerValues.h"
#include "support/GuildWarNames.h"

namespace fixture {

TargetWorld::TargetWorld() {
    QuietStates();
    project = std::make_unique<jProject>();
    map.SetBounds(RECT{0, 0, 4000, 2000});
    project->m_pMap = &map;
    g_pProject = project.get();
    stage = std::make_unique<MyStage>();
    stage->m_pMyPlayer = &me;
    me.m_bActive = me.m_bShow = true;
    me.SetPos(kX, kY);
    me.SetDirection(1);
}

TargetWorld::~TargetWorld() {
    // The stage goes while g_pProject and the map are still set. The project itself is freed after
    // this body, as a member, and by then holds no pointer to the map.
    stage.reset();
    project->m_pMap = nullptr;
    g_pProject = nullptr;
    QuietStates();
}

void TargetWorld::QuietStates() {
    g_nTheme = g_nStage = 1;
    g_MyInfoState.m_nGuildWarState = 0;
    g_MyInfoState.m_nEnemyGuildId = -1;
    SetGuildWarEnemies({});
    g_nTeamBattleState = 0;
    g_asBattlingTeams[0] = g_asBattlingTeams[1] = 0;
    g_nMyTeamId = -1;
    g_PvpLeague.m_bActive = 0;
    g_GtEvent.m_bLoaded = 0;
    g_ChaosWar.m_nState = 0;
    g_ChaosServerWar.m_nState = 0;
    g_MyCharSelect.SetChannelIndex(-1);
    g_nMyPlayerIndex = -1;
    g_nPvpMode = 0;
}

jObject_Monster* TargetWorld::Monster(int slot, int id, double x, double y, int kind) {
    jObject_Monster* m = project->GetMonster(slot);
    // Reset comes before the assignments so that it cannot undo them, and a slot used earlier can
    // be filled again.
    m->Reset();
    m->m_bActive = m->m_bShow = true;
    m->m_nServerId = id;
    m->m_nKind = kind;
    m->m_fAlpha = 255.0f;
    m->SetPos(x, y);
    return m;
}

jObject_Player* TargetWorld::Player(int slot, int number, double x, double y, bool opponent) {
    jObject_Player* p = project->GetPlayer(slot);
    p->Reset();
    p->m_bActive = p->m_bShow = true;
    p->m_nServerId = number;
    p->m_bDuelParticipant = opponent ? 1 : 0;
    p->SetPos(x, y);
    return p;
}

jObject_PET* TargetWorld::Pet(int slot, jObject* owner, double x, double y) {
    jObject_PET* pet = project->GetPet(slot);
    pet->Reset();
    pet->m_bActive = pet->m_bShow = true;
    pet->m_pOwner = owner;
    pet->m_cMode.Set(3);
    pet->SetPos(x, y);
    return pet;
}

void TargetWorld::SetRecord(int kind, int e0, int e1, int e2, int e3, int e4, int e5) {
    me.m_chSkillTargetKind = static_cast<int8_t>(kind);
    const int e[6] = {e0, e1, e2, e3, e4, e5};
    // Entries are narrowed to 16 bits, so ids must lie within -32768..32767; the default -1 passes
    // unchanged.
    for (int i = 0; i < 6; ++i) me.m_asSkillTargetId[i] = static_cast<int16_t>(e[i]);
}

}  // namespace fixture
