// Another player's motion as peer messages may leave it: arbitrary actions, horizontal and
// vertical speeds, jump, motion and recoil states, slides, knock-back, dust kinds, skills and
// range steps, then some frames of its action process on a tile map with floors, ledges, walls
// and ceilings, among monsters of the barrier kinds.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "support/AvatarSet.h"
#include "support/GridFileWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

struct World {
    World() {
        std::vector<fixture::GridCellSpec> cells = fixture::FloorRow(40, 15, 16);
        const auto add = [&](int layer, int column, int row, int attr, int height) {
            fixture::GridCellSpec c;
            c.layer = layer, c.column = column, c.row = row, c.attr = attr, c.height = height;
            cells.push_back(c);
        };
        for (int c = 5; c < 40; c += 9) add(1, c, 14, 4, 0);   // walls
        for (int c = 3; c < 40; c += 7) add(1, c, 9, 5, 16);   // ceilings
        for (int c = 8; c < 30; ++c) add(2, c, 11, 2, 20);      // a ledge on layer 2
        add(1, 20, 14, 6, 0);
        add(1, 21, 14, 7, 0);
        const auto bytes = fixture::WriteGridFile(40, 20, cells);
        grid.LoadFromMemory(bytes.data(), bytes.size());
        map.SetMapData(&grid);
        map.SetBounds({0, 0, 1280, 640});
        project->m_pMap = &map;
        static constexpr int kKinds[5] = {1060009, 1060010, 1060016, 1000033, 1060030};
        for (int i = 0; i < 5; ++i) {
            jObject_Monster& m = *project->GetMonster(i * 7);
            m.m_bActive = m.m_bShow = true;
            m.m_nKind = kKinds[i];
            m.m_nHP = 10;
            m.SetSprite(set[fixture::kBody].sprite.get());
            m.m_pMotion = set[fixture::kBody].motion.get();
            m.SetAction(0);
            m.SetPos(150 + i * 230, 495);
        }
    }
    jMapData grid;
    jMap map;
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    std::vector<fixture::AvatarPiece> set = fixture::MakeAvatarSet(true);
};

int16_t Short(vdfuzz::Bytes& in) { return static_cast<int16_t>(in.U16()); }
float Speed(vdfuzz::Bytes& in) { return static_cast<float>(static_cast<int8_t>(in.Byte())) / 2; }

// Skills whose handlers move, dash or slide.
constexpr int kSkills[] = {0,     105,   106,   1002,  10211, 13108, 13209, 14108, 33208, 33402, 53402,
                           53505, 10509, 13511, 33105, 32406, 33103, 32408, 51403, 31607, 32604, 10306,
                           2010,  115,   31604, 32607, 3,     23104, 51101, 20004, 7,     -5};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* w = new World();
    vdfuzz::Bytes in{data, size};
    g_pProject = w->project.get();
    jObject_Player& q = *w->project->GetPlayer(3);
    q.Reset();
    q.m_bActive = q.m_bShow = true;
    q.SetSprite(w->set[fixture::kBody].sprite.get());
    q.m_pMotion = w->set[fixture::kBody].motion.get();
    q.m_byLayer = static_cast<uint8_t>(1 + (in.Byte() & 1));
    q.SetPos(Short(in) % 1400, Short(in) % 700);
    q.SetPrevPos(q.GetX(), q.GetY());
    q.SetDirection(in.Byte() & 1 ? 1 : -1);
    // An action number as a message carries it: anything, also past the handlers.
    q.ChangeAction(static_cast<int8_t>(in.Byte()));
    const int frames = 1 + in.Byte() % 64;
    for (int f = 0; f < frames && in.n; ++f) {
        // A message between frames changes one thing.
        switch (in.Byte() % 16) {
        case 0: q.ChangeAction(static_cast<int8_t>(in.Byte())); break;
        case 1: q.m_fSpeed = Speed(in); break;
        case 2: q.SetSpeed(Speed(in)); break;
        case 3: q.m_nJumpState = static_cast<int8_t>(in.Byte()); break;
        case 4: q.m_nMotionState = static_cast<int8_t>(in.Byte()); break;
        case 5: q.m_bSliding = in.Byte() & 1, q.m_fAccel = Speed(in); break;
        case 6: q.m_nKnockBack = in.Byte() & 3, q.m_nRecoilState = in.Byte() % 4; break;
        case 7: q.m_chDustKind = in.Byte(), q.m_chDustOverride = in.Byte() % 4; break;
        case 8: q.m_nSkillID = kSkills[in.Byte() % (sizeof kSkills / sizeof kSkills[0])]; break;
        case 9: q.m_byRangeStep = in.Byte(); break;
        case 10: q.m_chSkillTargetKind = static_cast<int8_t>(in.Byte() % 6); q.m_asSkillTargetId[0] = Short(in); break;
        case 11: q.m_bAirborne = in.Byte() & 1; break;
        case 12: q.m_nReverseMode = in.Byte() & 1; break;
        case 13: q.m_fLandY = static_cast<float>(Short(in) % 700); break;
        case 14: q.m_chFishingState = in.Byte() % 3, q.m_chPoseA = static_cast<int8_t>(in.Byte()); break;
        default: q.m_nRushHold = in.Byte() & 1, q.m_bMusaForm = in.Byte() & 1; break;
        }
        q.Update();
    }
    q.Reset();
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A walker that runs into a wall, jumps, slides and lands.
    out->push_back({0, 0x90, 1, 0xE0, 1, 1, 1, 40, 1, 12, 7, 3, 0, 2, 0xE4, 3, 2, 1, 1, 5, 1, 20, 0, 0, 0});
    // A rush skill with hops and a target list.
    out->push_back({1, 0x20, 1, 0xC0, 1, 1, 4, 30, 8, 5, 9, 3, 10, 2, 1, 0, 4, 31, 0, 0, 0, 0});
    std::vector<uint8_t> t(400, 0x5B);
    out->push_back(t);
}
