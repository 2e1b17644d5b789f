// The monster messages end to end: the loopback field server sends the monsters of the map
// (66), spawns (63), damage numbers (67) and attack results (56) through the real sockets,
// framing, server wrapper and LZF; the stage's handlers fill the monster pool, snap monsters to
// the ground and hand the results on.
#include "GroundFixture.h"

#include "media/CParticleManager.h"
#include "objects/jObject_Monster.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/MonsterAction.h"
#include "world/jMap.h"

namespace {

using groundfix::Bytes;
// At() picks between these two: move type 3 gives kFlyer, every other move type kKind.
constexpr int32_t kKind = 1000101, kFlyer = 1000102;

// Ground at column 2 (x 64-95) of row 9 (y 288-319): layer 1 at 302 and 290, layer 2 at 296;
// column 6 (x 192-223) layer 1 and layer 2 both at 296.
std::vector<fixture::GridCellSpec> SnapCells() {
    std::vector<fixture::GridCellSpec> cells = fixture::FloorRow(40, 19, 31);
    // One cell is refilled for each push: attr 1 and row 9 carry over, while layer, column and
    // height are set anew. The height counts down from the top of the row, 9 * 32 = 288, so ground
    // at 296 is written as 8.
    fixture::GridCellSpec c;
    c.attr = 1;
    c.row = 9;
    c.layer = 2, c.column = 2, c.height = 296 - 288;
    cells.push_back(c);
    // The layer-1 ground at 302 is in column 4 (x 128-159) and the one at 290 in column 5 (x
    // 160-191), each alone in its column, so a monster there can only find that one height.
    c.layer = 1, c.column = 4, c.height = 302 - 288;
    cells.push_back(c);
    c.layer = 1, c.column = 5, c.height = 290 - 288;
    cells.push_back(c);
    c.layer = 1, c.column = 6, c.height = 296 - 288;
    cells.push_back(c);
    c.layer = 2, c.column = 6, c.height = 296 - 288;
    cells.push_back(c);
    return cells;
}

class MonsterMessages : public groundfix::GroundSession {
protected:
    std::vector<fixture::GridCellSpec> Cells() override { return SnapCells(); }
    std::vector<fixture::SolidArt> Monsters() override { return {{kKind, 0xFF0000}, {kFlyer, 0x00FF00}}; }
    // Scans the whole pool for an active monster with this server id. Null means no such monster
    // is in use, so callers assert on it before reading fields.
    jObject_Monster* ById(int32_t id) {
        for (jObject_Monster& m : project().m_Monsters)
            if (m.m_bActive && m.m_nServerId == id) return &m;
        return nullptr;
    }
    // Counts active slots, which shows both that a refused message added nothing and that a
    // replaced monster left no second copy.
    int InUse() {
        int n = 0;
        for (jObject_Monster& m : project().m_Monsters) n += m.m_bActive ? 1 : 0;
        return n;
    }
    static fixture::MonsterEntry At(int16_t id, int16_t x, int16_t y, uint8_t moveType = 0) {
        fixture::MonsterEntry m;
        m.kind = moveType == 3 ? kFlyer : kKind;
        m.id = id;
        m.x = x;
        m.y = y;
        m.moveType = moveType;
        return m;
    }
};

// From y 300 the search covers 293 to 301. Ground at 296 is inside it and the monster stands one
// pixel above, at 295; 302 and 290 fall outside, so y stays 300 and the layer is 1.
TEST_F(MonsterMessages, SnappingLooksFromSevenAboveToOneBelowLayerOneFirst) {
    struct Case {
        int16_t x, y;
        uint8_t moveType;
        double wantY;
        uint8_t wantLayer;
    } const cases[] = {
        {80, 300, 0, 295.0, 2},   // layer-2 ground at 296
        {144, 300, 0, 300.0, 1},  // ground at 302 is below the search
        {176, 300, 0, 300.0, 1},  // ground at 290 is above it
        {208, 300, 0, 295.0, 1},  // both layers at 296: layer 1 first
        {80, 300, 3, 300.0, 1},   // a flyer keeps its y
    };
    int16_t id = 1;
    for (const Case& c : cases) {
        Deliver({Packet(66, fixture::MonsterAllCreateBody({At(id, c.x, c.y, c.moveType)}))});
        // The id moves on after the lookup, so each case reads its own monster while the earlier
        // ones stay in the pool.
        jObject_Monster* m = ById(id++);
        ASSERT_NE(m, nullptr) << c.x;
        EXPECT_EQ(m->GetX(), c.x);
        EXPECT_EQ(m->GetY(), c.wantY) << c.x << " type " << int(c.moveType);
        EXPECT_EQ(m->m_byLayer, c.wantLayer) << c.x;
        if (c.moveType == 3) { EXPECT_FALSE(m->m_bFlag4) << "no gravity for a flyer"; }
    }
    // A spawn snaps the same way.
    fixture::MonsterEntry spawn = At(40, 80, 300);
    Deliver({Packet(63, fixture::MonsterRegenBody(spawn))});
    ASSERT_NE(ById(40), nullptr);
    EXPECT_EQ(ById(40)->GetY(), 295.0);
    EXPECT_EQ(ById(40)->m_byLayer, 2);
}

TEST_F(MonsterMessages, TheListStoresItsColumnsAndFadesIn) {
    fixture::MonsterEntry m = At(7, 600, 610);
    // The values are chosen to expose a wrong width or sign: 300 to 302 do not fit in one byte,
    // 70000 does not fit in 16 bits, and moveY and direction are negative. HP and maximum HP
    // differ, so swapping them would show.
    m.level = 12, m.hp = 80, m.maxHp = 120, m.moveX = 3, m.moveY = -2, m.behaviourA = 4, m.behaviourB = 5;
    m.behaviourC = 300, m.behaviourD = 301, m.behaviourE = 302, m.behaviourF = 70000, m.behaviourG = 1;
    m.serial = 4321, m.state = 3, m.direction = -1, m.travelSpeed = 2.0f;
    Deliver({Packet(66, fixture::MonsterAllCreateBody({m}))});
    jObject_Monster* o = ById(7);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->m_nKind, kKind);
    EXPECT_EQ(o->m_nLevel, 12);
    EXPECT_EQ(o->m_nHP, 80);
    EXPECT_EQ(o->m_nMaxHP, 120);
    EXPECT_EQ(o->m_nVelX.Get(), 3);
    EXPECT_EQ(o->m_nVelY.Get(), -2);
    EXPECT_EQ(o->m_nAttackAttr, 4);
    EXPECT_EQ(o->m_nType, 5);
    EXPECT_EQ(o->m_wAttack, 300);
    EXPECT_EQ(o->m_wValue3, 301);
    EXPECT_EQ(o->m_wTouchAttack, 302);
    EXPECT_EQ(o->m_nValue4, 70000);
    EXPECT_TRUE(o->m_bReportTouch);
    EXPECT_EQ(o->m_wSpawnNo, 4321);
    // The state byte counts from 1 and the index from 0, so state 3 reads back as 2.
    EXPECT_EQ(o->GetTeam(), 2);
    EXPECT_EQ(o->GetDirection(), -1);
    EXPECT_EQ(o->m_fSpeed, 2.0f);
    EXPECT_EQ(o->GetAction(), 1) << "walking";
    // A listed monster starts invisible and fades in by steps of 10; a spawn uses steps of 5.
    EXPECT_EQ(o->m_fAlpha, 0.0f);
    EXPECT_TRUE(o->m_bFading);
    EXPECT_EQ(o->m_fFadeStep, 10.0f);
}

TEST_F(MonsterMessages, StateBytesGiveTheStateIndex) {
    // States 1 to 5 become 0 to 4. Zero and anything above 5 give -1, but the monster is still
    // created.
    const std::pair<uint8_t, int> cases[] = {{0, -1}, {1, 0}, {2, 1}, {5, 4}, {6, -1}, {200, -1}};
    std::vector<fixture::MonsterEntry> list;
    int16_t id = 10;
    for (const auto& [state, index] : cases) {
        fixture::MonsterEntry m = At(id, static_cast<int16_t>(300 + 20 * id), 610);
        ++id;
        m.state = state;
        list.push_back(m);
    }
    // All six go in one list, so an out-of-range state must not stop the entries after it from
    // being read.
    Deliver({Packet(66, fixture::MonsterAllCreateBody(list))});
    id = 10;
    for (const auto& [state, index] : cases) {
        jObject_Monster* m = ById(id++);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetTeam(), index) << int(state);
    }
    // A spawn takes the same rule.
    fixture::MonsterEntry spawn = At(30, 900, 610);
    spawn.state = 1;
    Deliver({Packet(63, fixture::MonsterRegenBody(spawn))});
    EXPECT_EQ(ById(30)->GetTeam(), 0);
}

TEST_F(MonsterMessages, AListOfMoreThanFiftyOrForAnotherMapChangesNothing) {
    const int before = FieldDecodeRefusals();
    // The second argument overrides the entry count: 51 is one over the limit, and 0 announces no
    // entries although one follows. Together they raise the refusal count by one only.
    Deliver({Packet(66, fixture::MonsterAllCreateBody({At(1, 600, 610)}, 51)),
             Packet(66, fixture::MonsterAllCreateBody({At(2, 600, 610)}, 0))});
    EXPECT_EQ(InUse(), 0);
    EXPECT_EQ(FieldDecodeRefusals(), before + 1);
    // The list is well formed here; only the current map differs from the one it is for. The theme
    // is put back before the next list, which has to be accepted.
    g_nFieldTheme = groundfix::kTheme + 1;
    Deliver({Packet(66, fixture::MonsterAllCreateBody({At(3, 600, 610)}))});
    EXPECT_EQ(InUse(), 0);
    g_nFieldTheme = groundfix::kTheme;
    std::vector<fixture::MonsterEntry> fifty;
    // Ids run from 100 to 149 and x from 20 to 20 + 24 * 49 = 1196, so the largest accepted list
    // has a distinct id and place for each monster.
    for (int16_t i = 0; i < 50; ++i) fifty.push_back(At(static_cast<int16_t>(100 + i), static_cast<int16_t>(20 + 24 * i), 610));
    Deliver({Packet(66, fixture::MonsterAllCreateBody(fifty))});
    EXPECT_EQ(InUse(), 50);
    EXPECT_NE(ById(149), nullptr) << "the fiftieth entry is read";
}

TEST_F(MonsterMessages, ASpawnReplacesTheMonsterOfItsId) {
    fixture::MonsterEntry first = At(5, 400, 610);
    first.hp = 50;
    Deliver({Packet(63, fixture::MonsterRegenBody(first))});
    fixture::MonsterEntry again = At(5, 700, 610);
    again.hp = 90;
    Deliver({Packet(63, fixture::MonsterRegenBody(again))});
    EXPECT_EQ(InUse(), 1);
    jObject_Monster* m = ById(5);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetX(), 700.0);
    EXPECT_EQ(m->m_nHP, 90);
    // Only hp was set on the entry, yet the maximum is 90 too: a spawn arrives with full hit
    // points.
    EXPECT_EQ(m->m_nMaxHP, 90);
    EXPECT_EQ(m->m_fFadeStep, 5.0f);
    EXPECT_EQ(m->m_fSpeed, 0.0f);
    // Kind 0 and the changing stage drop a spawn.
    fixture::MonsterEntry none = At(6, 500, 610);
    none.kind = 0;
    // The two reasons for dropping a spawn are tried apart: a valid kind while the stage changes,
    // then kind 0 once the flag is cleared. The count stays at the one monster already there.
    g_MyStage.m_bChangingStage = 1;
    Deliver({Packet(63, fixture::MonsterRegenBody(At(8, 500, 610)))});
    g_MyStage.m_bChangingStage = 0;
    Deliver({Packet(63, fixture::MonsterRegenBody(none))});
    EXPECT_EQ(InUse(), 1);
}

TEST_F(MonsterMessages, ADamageNumberStandsAboveTheMonsterOnTheSideItFacesAway) {
    CParticleManager particles;
    particles.Start();
    CParticleManager* saved = g_pParticleManager;
    // The damage handler adds its number through this global, so pointing it at a local manager
    // lets the test read the particles directly.
    g_pParticleManager = &particles;
    struct Case {
        int8_t facing;
        float x, vx;
    } const cases[] = {{1, 600 - 20, -8.0f}, {-1, 600 + 20, 8.0f}};
    int16_t id = 20;
    for (const Case& c : cases) {
        fixture::MonsterEntry m = At(id, 600, 610);
        m.direction = c.facing;
        // The spawn has to come first, because the number takes its place and side from the
        // monster with that id. The last packet names an id that was never spawned.
        Deliver({Packet(63, fixture::MonsterRegenBody(m)), Packet(67, fixture::MonsterHpDownBody(id, 8)),
                 Packet(67, fixture::MonsterHpDownBody(id + 100, 8))});
        auto& list = particles.Layer(0);
        ASSERT_EQ(list.Count(), 1) << "one digit, and nothing for an unknown id";
        list.First();
        const tagPARTICLE& p = list.Next()->particles[0];
        EXPECT_EQ(p.x, c.x) << int(c.facing);
        EXPECT_EQ(p.y, static_cast<float>(610 - 90));
        EXPECT_EQ(p.vx, c.vx);
        EXPECT_EQ(p.vy, -8.0f);
        // Emptied so that the next facing again finds exactly one entry in the layer.
        particles.Clear();
        ++id;
    }
    g_pParticleManager = saved;
}

TEST_F(MonsterMessages, AnAttackResultGoesWholeToTheHitApplier) {
    Deliver({Packet(63, fixture::MonsterRegenBody(At(9, 600, 610)))});
    // The body leaves out the 12 header bytes, so offsets counted from the packet start are
    // reduced by 12: the id at 16 goes to index 4 and the HP at 64 to index 52.
    Bytes hit(96 - 12, 0);
    const int32_t id = 9, hp = 33;
    std::memcpy(&hit[16 - 12], &id, 4);
    std::memcpy(&hit[64 - 12], &hp, 4);
    hit[0] = 7;
    const int written = g_nRecentHitIndex;
    Deliver({Packet(56, hit)});
    // The index wraps at kRecentHits, so the expected value needs the modulo whatever position
    // earlier hits left it at.
    EXPECT_EQ(g_nRecentHitIndex, (written + 1) % kRecentHits);
    // The HP is taken from the record as it stands, not worked out from a damage value.
    EXPECT_EQ(ById(9)->m_nHP, 33);
}

}  // namespace
