#include "world/jProject.h"

#include "core/MonsterModelTable.h"
#include "core/PlayerIndex.h"
#include "media/device/jDib16.h"
#include "media/device/jTileData.h"
#include "media/jSpritePack.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/PlayerOwnerIndex.h"
#include "world/jMap.h"
#include "world/jMapData.h"

jProject* g_pProject = nullptr;

namespace {

// Definition list A is replaced by this many empty records by its resets.
constexpr int kDefinitionSlots = 100;

}  // namespace

jProject::jProject() = default;

jProject::~jProject() {
    ClearWorld();
    delete m_pMyPlayer;
    m_pMyPlayer = nullptr;
}

GateArea* jProject::GetGateArea(int i) {
    if (!m_pGateAreas || i < 0 || i >= m_nGateAreaCount) return nullptr;
    return &m_pGateAreas[i];
}

jObject_Player* jProject::FindPlayerOf(const jObject* object) {
    if (!object || !g_pProject) return nullptr;
    if (const PlayerOwnerIndex* index = PlayerOwnerIndex::Active(g_pProject)) return index->Find(object->m_nServerId);
    auto& pool = g_pProject->m_Players;
    for (jObject_Player* p = pool.NextInUse(pool.begin()); p != pool.end(); p = pool.NextInUse(p + 1))
        if (p->m_nServerId == object->m_nServerId) return p;
    return nullptr;
}

jObject_Seance* jProject::FindPlayer(int32_t characterId) { return FindSeance(characterId); }

jObject_Object* jProject::GetFreeObject(int pool) {
    switch (pool) {
    case 1: return GetFreeObject1();
    case 2: return GetFreeObject2();
    case 3: return GetFreeObject3();
    case 4: return GetFreeObject4();
    case 5: return GetFreeObject5();
    case 6: return GetFreeObject6();
    case 7: return GetFreeObject7();
    case 8: return GetFreeObject8();
    default: return nullptr;
    }
}

jObject_Monster* jProject::GetFreeMonster() {
    jObject_Monster* m = m_Monsters.GetFree();
    if (!m) return nullptr;
    m->m_nServerId = static_cast<int32_t>(m - m_Monsters.begin());
    m->m_bShow = false;
    return m;
}

int jProject::ReleaseDeadPlayers() {
    // A player's pets go with it, while its kind still names it.
    return m_Players.ReleaseDead([](jObject_Player& p) {
        g_MyStage.ReleasePlayerPet(p.m_nKind);
        g_MyStage.ReleasePlayerKind3Pet(p.m_nKind);
    });
}

void jProject::ReleaseStageDeadObjects() {
    ReleaseDeadPlayers();
    ReleaseDeadShadows();
    ReleaseDeadEffects();
    ReleaseDeadItems();
    ReleaseDeadObjects6();
    ReleaseDeadMonsters();
    ReleaseDeadNPCs();
    ReleaseDeadOthers();
}

bool jProject::ResetWorld() {
    m_ObjectPool1.ResetAll();
    m_ObjectPool2.ResetAll();
    m_ObjectPool3.ResetAll();
    m_ObjectPool4.ResetAll();
    m_ObjectPool5.ResetAll();
    // The program-wide local player is this object once it is spawned: it must not outlive it.
    if (g_pMyPlayer == m_pMyPlayer) g_pMyPlayer = nullptr;
    delete m_pMyPlayer;
    m_pMyPlayer = new jObject_MyPlayer;
    m_pMyPlayer->Reset();
    m_Players.ResetAll();
    m_Shadows.ResetAll();
    m_Seances.ResetAll();
    m_Pets.ResetAll();
    m_Kind3Pets.ResetAll();
    m_Effects.ResetAll();
    m_Items.ResetAll();
    m_InstantlyItems.ResetAll();
    m_ObjectPool6.ResetAll();
    // Each slot keeps its own server id; the slots no one took since the last reset still have
    // theirs, so only the taken ones are reset, as in the other pools.
    m_Monsters.ResetAll([](jObject_Monster& m, int slot) {
        m.m_nServerId = slot;
        m.m_bShow = false;
    });
    m_NPCs.ResetAll();
    m_ShopNPCs.ResetAll();
    m_Others.ResetAll();
    m_EquipNPCs.ResetAll();
    m_ObjectPool7.ResetAll();
    m_ObjectPool8.ResetAll();
    return true;
}

bool jProject::AddBackgroundName(const char16_t* name) {
    if (!name || m_nBackgroundNameCount >= 1 || plat::WcsCmp(m_szBackgroundNames[0], name) == 0) return false;
    m_szBackgroundNames[0] = name;
    m_nBackgroundNameCount = 1;
    return true;
}

void jProject::RemoveBackgroundName(const char16_t* name) {
    if (name && plat::WcsCmp(m_szBackgroundNames[0], name) == 0) m_nBackgroundNameCount = 0;
}

jDib16* jProject::LoadBackgroundPicture(const char16_t* name) {
    if (!name) return nullptr;
    if (!m_pBackgroundPictures) {
        m_pBackgroundPictures = new jDib16[1];
        m_nBackgroundPictureCount = 0;
    }
    // One picture at a time: the one loaded is handed out again (a map built again on the
    // world keeps its background), another name finds the cache full.
    if (m_nBackgroundPictureCount == 1 && m_nBackgroundNameCount == 1 &&
        plat::WcsIcmp(m_szBackgroundNames[0].c_str(), name) == 0)
        return &m_pBackgroundPictures[0];
    if (m_nBackgroundPictureCount != 0) return nullptr;
    if (jDib16* found = FindBackgroundPicture(name)) return found;
    jString path = m_DataFolder;
    path += name;
    if (!m_pBackgroundPictures[0].LoadFile(path.c_str())) return nullptr;
    m_nBackgroundPictureCount = 1;
    AddBackgroundName(name);
    return &m_pBackgroundPictures[0];
}

jDib16* jProject::FindBackgroundPicture(const char16_t* name) {
    if (!name || !m_pBackgroundPictures || m_nBackgroundPictureCount < 0 || m_nBackgroundPictureCount > 1)
        return nullptr;
    for (int i = 0; i < m_nBackgroundPictureCount; ++i)
        if (plat::WcsIcmp(m_pBackgroundPictures[i].m_szName.c_str(), name) == 0) return &m_pBackgroundPictures[i];
    return nullptr;
}

void jProject::ReleaseBackgroundPicture(const char16_t* name) {
    jDib16* picture = FindBackgroundPicture(name);
    if (!picture) return;
    picture->Reset();
    --m_nBackgroundPictureCount;
}

bool jProject::DeleteMap() {
    // The tile set and grid stay with the project.
    delete m_pMap;
    m_pMap = nullptr;
    return true;
}

bool jProject::ReleaseStagePacks() {
    // The packs of a map's scenery and monsters; 61 is shared by every map and stays.
    static constexpr int kRanges[][2] = {{37, 39}, {42, 44}, {48, 60}, {62, 75}};
    if (!g_pSpritePackList) return true;
    for (const auto& range : kRanges)
        for (int slot = range[0]; slot <= range[1]; ++slot) g_pSpritePackList->ReleaseImages(slot);
    return true;
}

MonsterDefinitionRecord* jProject::AddMonsterDefinition(int32_t kind) {
    const MonsterModelEntry* model = FindMonsterModel(kind);
    if (!model || model->nKind != kind || model->szPath[0] == 0) return nullptr;
    if (m_nDefinitionACount > kDefinitionSlots) return nullptr;
    const int count = m_pDefinitionsA && m_nDefinitionACount > 0 ? m_nDefinitionACount : 0;
    auto* grown = new MonsterDefinitionRecord[count + 1];
    for (int i = 0; i < count; ++i) grown[i] = m_pDefinitionsA[i];
    delete[] m_pDefinitionsA;
    m_pDefinitionsA = grown;
    m_nDefinitionACount = count + 1;

    // The model path from its first '/' on: the data folder "." goes in front when it loads.
    const char16_t* slash = plat::WcsChr(model->szPath, u'/');
    MonsterDefinitionRecord& def = grown[count];
    def.nId = kind;
    def.szSpriteName = slash ? slash : model->szPath;
    def.szSpriteName += u".spr";
    def.szMotionName = slash ? slash : model->szPath;
    def.szMotionName += u".mot";
    def.nAction = 0;
    def.byGround = 1;
    return &def;
}

void jProject::ResetMonsterDefinitions() {
    if (!m_pDefinitionsA) return;
    delete[] m_pDefinitionsA;
    m_pDefinitionsA = new MonsterDefinitionRecord[kDefinitionSlots];
    m_nDefinitionACount = 0;
}

void jProject::ResetMonsterDefinitionsKeepOne() {
    if (!m_pDefinitionsA) return;
    ResetMonsterDefinitions();
    // The first, empty record counts as one.
    m_nDefinitionACount = 1;
}

bool jProject::FreeDefinitionLists() {
    FreeOwnedArray(m_pObjectDefinitions, m_nObjectDefinitionCount);
    FreeOwnedArray(m_pDefinitionsA, m_nDefinitionACount);
    FreeOwnedArray(m_pDefinitionsB, m_nDefinitionBCount);
    FreeOwnedArray(m_pDefinitionsC, m_nDefinitionCCount);
    FreeOwnedArray(m_pDefinitionsD, m_nDefinitionDCount);
    return true;
}

void jProject::FreeRecordLists() {
    delete m_pMapRecord;
    m_pMapRecord = nullptr;
    FreeOwnedArray(m_pGateAreas, m_nGateAreaCount);
    FreeOwnedArray(m_pValueRecords, m_nValueRecordCount);
    FreePlacementLists();
}
