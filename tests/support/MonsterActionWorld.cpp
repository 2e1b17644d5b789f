/*
 * Builds a motion, a sprite and sprite packs in memory, reads them back through the client's
 * readers, and points the game's globals at the results. The constructor installs all of it and
 * ends with Refill, which a test can call again between runs. Monster slots hold raw pointers to
 * the motion and sprite owned here, so the destructor resets the slots before anything is freed.
 * Only the sprite pack list gets its earlier value back; the other globals end as null, zero or
 * false.
 */
#include "support/MonsterActionWorld.h"

#include <vector>

#include "core/MapNumbers.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "platform/ByteReader.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"

namespace fixture {

namespace {

// Kinds that take the records' own paths: plain, bosses with the HP bar and super armour, the
// rotating bosses, the kinds of the fixed facings and the action byte, the marked and the
// random-number kinds.
constexpr int32_t kWorldKinds[] = {1000101, 1010001, 1013003, 1013004, 1000037, 1015002, 1060061, 1006005,
                              1007002, 1016005, 1000033, 1060041, 1000025, 1015008, 1010003};

std::unique_ptr<jMotion> WorldActions() {
    MotionRecord rec;
    rec.name = "mon";
    // All 19 actions share key 0 and hold two frames of duration 3; the trailing -1 makes the
    // writer store the real frame count, 2.
    for (int a = 0; a < 19; ++a) rec.actions.push_back({0, "a", {Frame(3, 0), Frame(3, 0)}, -1});
    return ReadMotion(rec);
}

std::unique_ptr<jSprite> WorldBox() {
    FrameRecord f;
    f.body = {{0, 0, 40, 60}};
    f.hasImage = true;
    f.image = Image16(1, 40, 60, std::vector<uint16_t>(40 * 60, 0x801F));
    MediaFile file(WriteSprite("m", "m2", {f}), u"m.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, false);
    return s;
}

// One pack entry carries the whole id list, so a thousand ids share a single sprite and motion.
void InstallWorldPack(jSpritePackList& list, int slot, std::vector<int32_t> ids) {
    const std::vector<uint8_t> csp = WriteSpritePack({{0, 0, ids, SimpleSprite(1)}});
    const std::vector<uint8_t> cmo = WriteMotionPack({{0, 0, ids, SimpleMotion({Frame(4, 0), Frame(4, 0)})}});
    vd::ByteReader rs(csp), rm(cmo);
    jSpritePack pack;
    pack.ReadSprites(rs, u"world.csp", true);
    pack.ReadMotions(rm, false);
    list.SetPack(pack, slot);
}

// Appends first to last, both included, behind the ids passed in, so calls nest: the one for slot
// 44 gives 3001-4000, then 6001-7000.
std::vector<int32_t> WorldIds(int first, int last, std::vector<int32_t> ids = {}) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace

MonsterActionWorld::MonsterActionWorld() : motion(WorldActions()), sprite(WorldBox()), packs(new jSpritePackList) {
    savedPacks = g_pSpritePackList;
    g_pSpritePackList = packs.get();
    InstallWorldPack(*packs, 41, WorldIds(2001, 3000));
    InstallWorldPack(*packs, 44, WorldIds(6001, 7000, WorldIds(3001, 4000)));
    InstallWorldPack(*packs, 47, WorldIds(101, 1000));
    InstallWorldPack(*packs, 80, WorldIds(0, 117));
    map.SetBounds(RECT{0, 0, 2000, 1000});
    project.m_pMap = &map;
    project.m_nTheme = 2;
    project.m_nStage = 5;
    g_pProject = &project;
    g_nTheme = g_nFieldTheme = 2;
    g_nStage = g_nFieldStage = 5;
    g_MyStage.m_bLoaded = true;
    particles.Start();
    g_pParticleManager = &particles;
    Refill();
}

MonsterActionWorld::~MonsterActionWorld() {
    // Members are destroyed after this body in reverse order of declaration, so project outlives
    // the motion and sprite; resetting here drops the slots' use of them in time.
    for (jObject_Monster& m : project.m_Monsters) m.Reset();
    for (jObject_Effect& e : project.m_Effects) e.Reset();
    particles.Clear();
    g_pParticleManager = nullptr;
    g_MyStage.m_bLoaded = false;
    g_pProject = nullptr;
    project.m_pMap = nullptr;
    g_nTheme = g_nFieldTheme = g_nStage = g_nFieldStage = 0;
    g_pSpritePackList = savedPacks;
}

void MonsterActionWorld::Refill() {
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster& m = *project.GetMonster(i);
        m.Reset();
        m.m_pMotion = motion.get();
        m.SetSprite(sprite.get());
        m.m_nKind = kWorldKinds[i % (sizeof kWorldKinds / sizeof kWorldKinds[0])];
        m.m_bActive = m.m_bShow = true;
        m.m_nServerId = 100 + i;
        // The 15 kinds repeat every 15 slots and this value every 4, so over 60 slots each kind
        // gets move type 3 exactly once.
        m.m_nMoveType = i % 4 == 1 ? 3 : 0;
        m.m_byLayer = 1;
        m.m_nHP = m.m_nMaxHP = 100000;
        m.SetPos(100 + 30 * i, 600);
        m.ChangeAction(0);
    }
    particles.Clear();
    int live = 0;
    for (jObject_Effect& e : project.m_Effects) live += e.m_bActive ? 1 : 0;
    // At most one of the two loops does work. With 380 live effects this one fills the first 10
    // free slots; with 400 the next one resets the last 10 active slots.
    for (int i = 0; live < kLiveEffects && i < jProject::kEffects; ++i) {
        jObject_Effect& e = *project.GetEffect(i);
        if (e.m_bActive) continue;
        e.Reset();
        e.m_nKind = 2500;
        e.m_bActive = true;
        ++live;
    }
    for (int i = jProject::kEffects - 1; live > kLiveEffects && i >= 0; --i) {
        jObject_Effect& e = *project.GetEffect(i);
        if (!e.m_bActive) continue;
        e.Reset();
        --live;
    }
}

}  // namespace fixture
