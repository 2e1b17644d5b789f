// Other players' skills as peer messages may leave them: random skill-message fields (skill
// id, level, motion state, target kind and ids, counts, range step, countdown, repeat) through
// the skill applier or written as they come, then some frames of the player's update with the
// skill handlers and their effects on a tile map with floors, walls and a ledge, into the
// world's effect pool; and random cells under the local player's shadow, whose planner follows
// its owner over them. One function per half of the target; each input runs through both.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzSeeds.h"
#include "FuzzBytes.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "protocol/PeerPlayers.h"
#include "stage/MyStage.h"
#include "support/AvatarSet.h"
#include "support/PeerDatagrams.h"
#include "support/GridFileWriter.h"
#include "support/ScrambledFileWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

// The skills the handlers name, and a few they do not.
constexpr int kSkills[] = {
    0,     6,     8,     9,     10,    105,   106,   1002,  10111, 11511, 31110, 32110, 13110, 14109, 33204, 13408,
    14208, 14408, 33409, 13409, 14409, 10411, 11411, 32106, 32401, 33209, 53505, 53402, 13108, 14108, 32601, 33507,
    51203, 33104, 32504, 31504, 32502, 13511, 14511, 33105, 31210, 32210, 51602, 52602, 33505, 33103, 33410, 33406,
    13203, 14103, 33205, 33211, 13109, 14509, 51603, 13106, 14506, 32201, 31111, 32111, 31410, 32410, 10211, 13209,
    11211, 14209, 53202, 53203, 32509, 33111, 31408, 32411, 31109, 10609, 13608, 11406, 33408, 31506, 32506, 10509,
    11509, 31507, 13507, 14507, 33102, 31510, 32510, 31511, 32511, 31103, 31106, 31203, 33208, 33304, 10209, 11106,
    13207, 14107, 10203, 11104, 10204, 10503, 10505, 10511, 13502, 13506, 13509, 53103, 777, -3};
// Effect kinds of both creators' ranges and the ones the rules test.
constexpr int kKinds[] = {0,    1233, 1245, 1251, 1282, 1295, 1310, 1313, 1238, 2509, 2511, 1400, 1470,
                          1472, 1121, 1222, 1320, 1644, 1500, 2568, 2757, 10005, 3001, -7, 32000};
// The actions the skill handlers play.
constexpr int kActions[] = {10, 11, 12, 15, 16, 23, 25, 27, 29, 31, 4, 8, 13, 28};

template <class T, size_t N>
T Pick(vdfuzz::Bytes& in, const T (&list)[N]) {
    return list[in.Byte() % N];
}

struct SkillWorld {
    SkillWorld() {
        std::vector<fixture::GridCellSpec> cells = fixture::FloorRow(40, 15, 16);
        const auto add = [&](int layer, int column, int row, int attr, int height) {
            fixture::GridCellSpec c;
            c.layer = layer, c.column = column, c.row = row, c.attr = attr, c.height = height;
            cells.push_back(c);
        };
        for (int c = 5; c < 40; c += 9) add(1, c, 15, 4, 16);
        add(1, 20, 15, 6, 16);
        add(1, 21, 15, 7, 16);
        for (int c = 8; c < 30; ++c) add(2, c, 11, 2, 20);
        const auto bytes = fixture::WriteGridFile(40, 20, cells);
        grid.LoadFromMemory(bytes.data(), bytes.size());
        map.SetMapData(&grid);
        map.SetBounds({0, 0, 1280, 640});
        project->m_pMap = &map;
        // Records with rows of large, negative and ordinary values for a few skills.
        std::vector<SkillDataRec> recs;
        for (int id : {33103, 33410, 10111, 31410, 33105, 33102, 32411, 31511, 53505, 13203, 700}) {
            SkillDataRec r;
            r.id = id;
            r.byHitExtra = 3;
            r.effects.resize(6);
            for (size_t k = 0; k < r.effects.size(); ++k)
                for (int l = 0; l < kSkillLevels; ++l)
                    r.effects[k].values[l] = k == 2 ? 1e9f : k == 4 ? -40.0f : static_cast<float>(l + k);
            recs.push_back(r);
        }
        const auto data = fixture::SkillDataFile(recs);
        g_M000011Tbl.LoadBytes(data.data(), data.size());
    }
    jMapData grid;
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::vector<fixture::AvatarPiece> set = fixture::MakeAvatarSet(true);
};

SkillWorld& World() {
    static SkillWorld* w = new SkillWorld();
    return *w;
}

// The fields of one skill message.
fixture::SkillFields Message(vdfuzz::Bytes& in) {
    fixture::SkillFields m;
    m.skill = Pick(in, kSkills);
    m.level = in.Byte();
    m.damage = static_cast<int16_t>(in.U16());
    m.step = static_cast<int8_t>(in.Byte() % 51 - 5);
    m.targetMode = static_cast<uint8_t>(in.Byte() % 7 - 1);
    for (int16_t& t : m.targets) t = static_cast<int16_t>(in.U16());
    m.effect = static_cast<int16_t>(Pick(in, kKinds));
    m.effect2 = static_cast<int16_t>(Pick(in, kKinds));
    m.count = in.Byte();
    m.param = static_cast<float>(static_cast<int8_t>(in.Byte()));
    m.reach = in.Byte();
    m.type = static_cast<uint8_t>(in.Byte() % 4);
    return m;
}

// The handlers' half: a message through the applier (which may refuse it) or written into the
// player unchecked, hit and counter fields, then up to 64 frames with a field changed between
// some of them.
void SkillHandlers(vdfuzz::Bytes& in) {
    SkillWorld& w = World();
    g_pProject = w.project.get();
    // Only the slots the last input handed out (or all, once anything walked the pool) need a reset.
    w.project->m_Effects.ResetAll();
    jObject_Player& q = *w.project->GetPlayer(3);
    q.Reset();
    q.m_bActive = q.m_bShow = true;
    q.m_nServerId = 903;
    q.SetSprite(w.set[fixture::kBody].sprite.get());
    q.m_pMotion = w.set[fixture::kBody].motion.get();
    q.m_byLayer = static_cast<uint8_t>(1 + (in.Byte() & 1));
    q.SetPos(in.U16() % 1400, in.U16() % 700);
    q.SetPrevPos(q.GetX(), q.GetY());
    q.SetDirection(in.Byte() & 1 ? 1 : -1);
    q.m_chElementKind = in.Byte() % 8;
    const fixture::SkillFields m = Message(in);
    if (in.Byte() & 1) {
        peer::ApplySkillToPlayer(q, fixture::PlayerSkill(49, q.m_nServerId, m).data());
    } else {
        q.m_nSkillID = m.skill;
        q.m_chSkillLevel = static_cast<int8_t>(m.level);
        q.m_nMotionState = m.step;
        q.m_chSkillTargetKind = static_cast<int8_t>(m.targetMode);
        for (int i = 0; i < 6; ++i) q.m_asSkillTargetId[i] = m.targets[i];
        q.m_sSkillEffectKind = m.effect;
        q.m_sSkillTargetEffectKind = m.effect2;
        q.m_chSkillTargetCount = m.count;
        q.m_byRangeStep = m.reach;
        q.ChangeAction(Pick(in, kActions));
    }
    q.m_nSkillCountdown = in.Byte() % 40;
    q.m_nSkillRepeat = in.Byte() % 4;
    q.m_nKnockBack = in.Byte() & 1;
    q.m_chHitMode = in.Byte() % 5;
    q.m_bCounterPending = in.Byte() & 1;
    q.m_chCounterSlot = in.Byte();
    for (uint8_t& l : q.m_achCounterLevel) l = in.Byte() % 3;
    q.m_bStunOnStop = in.Byte() & 1;
    q.m_nJumpState = in.Byte() % 7;
    q.m_bCharging = in.Byte() & 1;
    const int frames = 1 + in.Byte() % 64;
    for (int f = 0; f < frames && in.n; ++f) {
        switch (in.Byte() % 12) {
        case 0: q.ChangeAction(Pick(in, kActions)); break;
        case 1: q.m_bSliding = in.Byte() & 1, q.m_fAccel = static_cast<float>(static_cast<int8_t>(in.Byte())); break;
        case 2: q.m_nJumpState = in.Byte() % 7; break;
        case 3: q.m_chFishingState = in.Byte() % 4, q.m_chMiningMode = static_cast<int8_t>(in.Byte() % 3 - 1); break;
        case 4: q.m_nMotionState = in.Byte() % 51 - 5; break;
        case 5: q.m_anFrameHold[in.Byte() % jObject_Player::kFrameHolds] = in.Byte() % 25; break;
        case 6: q.SetFrame(in.Byte() % 8), q.SetFrameDelay(in.Byte() % 8 - 1); break;
        case 7: q.m_bGravity = in.Byte() & 1; break;
        default: break;
        }
        q.Update();
    }
    q.Reset();
    w.project->m_Effects.ResetAll();
    g_pProject = nullptr;
}

// The planner's half: a 16 x 12 map of random cells on both layers, the owner and its shadow
// at random places with a random jump power, then up to 48 steps of the shadow (its decision,
// its planner and its reports) with the owner moved between some of them, and the planner's
// operations called with random arguments.
void ShadowPlanner(vdfuzz::Bytes& in) {
    static const int kAttrs[] = {-1, 1, 2, 3, 4, 6, 7};
    std::vector<fixture::GridCellSpec> cells;
    for (int layer = 1; layer <= 2; ++layer)
        for (int c = 0; c < 16; ++c)
            for (int r = 0; r < 12; ++r) {
                const uint8_t b = in.Byte();
                if (b % 3 == 0) continue;
                fixture::GridCellSpec cell;
                cell.layer = layer, cell.column = c, cell.row = r, cell.tile = 0;
                cell.attr = kAttrs[b % 7];
                cell.height = b & 0x80 ? -1 : (b >> 2) % 32;
                if (b & 0x40) cell.columns = {{in.Byte() % 32, in.Byte() % 33 - 1}};
                cells.push_back(cell);
            }
    const auto bytes = fixture::WriteGridFile(16, 12, cells);
    jMapData grid;
    grid.LoadFromMemory(bytes.data(), bytes.size());
    jMap map;
    map.SetMapData(&grid);
    map.SetBounds({0, 0, 512, 384});
    SkillWorld& w = World();
    jMap* kept = w.project->m_pMap;
    w.project->m_pMap = &map;
    g_pProject = w.project.get();
    static jObject_MyPlayer* me = new jObject_MyPlayer();
    me->Reset();
    me->m_bActive = me->m_bShow = true;
    me->m_byLayer = static_cast<uint8_t>(1 + (in.Byte() & 1));
    me->m_nServerId = 55;
    me->SetPos(in.U16() % 600 - 40, in.U16() % 450 - 30);
    me->SetDirection(in.Byte() & 1 ? 1 : -1);
    g_pMyPlayer = me;
    g_nMyPlayerIndex = 55;
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_byField49 = in.Byte() % 5;
    g_MyInfoState.m_byField48 = in.Byte() % 5;
    jObject_PlayerShadow& s = *w.project->m_Shadows.Get(0);
    s.Reset();
    s.m_bActive = s.m_bShow = true;
    s.m_nServerId = 55;
    s.SetSprite(w.set[fixture::kBody].sprite.get());
    s.m_pMotion = w.set[fixture::kBody].motion.get();
    s.m_byLayer = static_cast<uint8_t>(1 + (in.Byte() & 1));
    s.SetPos(in.U16() % 600 - 40, in.U16() % 450 - 30);
    s.AttachOwner(me);
    s.SetTargetMonster(in.Byte() & 1 ? -1 : in.Byte());
    const RECT view{0, 0, 512, 384};
    const int steps = 1 + in.Byte() % 48;
    for (int k = 0; k < steps && in.n; ++k) {
        switch (in.Byte() % 8) {
        case 0: me->SetPos(in.U16() % 600 - 40, in.U16() % 450 - 30); break;
        case 1: me->m_nRideState = in.Byte() % 4; break;
        case 2:
            s.TryJumpToCell(in.Byte(), in.Byte(), static_cast<int8_t>(in.Byte()) / 8, static_cast<int8_t>(in.Byte()) / 8,
                            in.Byte() & 1 ? 1 : -1);
            break;
        case 3: s.CanWalkTo(1 + (in.Byte() & 1), static_cast<int16_t>(in.U16()), static_cast<int16_t>(in.U16())); break;
        case 4: s.SenseOwner(), s.PlanJump(); break;
        case 5: s.PlaceNearOwner(); break;
        default: break;
        }
        s.Process(view);
    }
    s.Reset();
    s.m_pOwner = nullptr;
    w.project->m_Effects.ResetAll();
    g_pMyPlayer = nullptr;
    g_nMyPlayerIndex = -1;
    w.project->m_pMap = kept;
    g_pProject = nullptr;
}

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vdfuzz::Bytes in{data, size};
    SkillHandlers(in);
    vdfuzz::Bytes cells{data, size};
    ShadowPlanner(cells);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A countdown skill through the applier, level 5, with targets.
    out->push_back({1, 100, 0, 100, 0, 1, 3, 8, 5, 0, 0, 6, 3, 0x11, 0x27, 2, 0, 0xFF, 0xFF, 4, 0, 0, 0, 0, 0,
                    11, 18, 1, 20, 3, 0, 0, 1, 20, 1, 2, 0, 1, 1, 0, 0, 0, 40});
    // A rush written unchecked, sliding into a wall.
    out->push_back({1, 0x40, 0, 0x60, 1, 0, 2, 40, 0x80, 1, 0, 6, 3, 0x50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    11, 18, 5, 30, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 1, 1, 40, 1, 1, 40});
    std::vector<uint8_t> t(300, 0x9D);
    out->push_back(t);
    // For the planner: ground on layer 1 in most cells, the owner and the shadow apart.
    std::vector<uint8_t> ground(384, 0x08);
    ground.insert(ground.end(), {1, 0x40, 1, 0x20, 1, 1, 2, 1, 1, 0x90, 0, 0x40, 1, 1, 40});
    out->push_back(ground);
}
