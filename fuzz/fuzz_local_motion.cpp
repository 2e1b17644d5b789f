// The local player in motion on arbitrary skill-use records (ids, levels, counts, targets),
// actions and speeds: the routine of each action, the ground and air moves, the barriers, the
// hit checks, the layer syncs and the dust, over a small map of walls, slopes and two layers,
// with a skill record whose per-level values come from the input too.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/ByteReader.h"
#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "game/MyPlayerGamePending.h"
#include "game/MyPlayerMotionGamePending.h"
#include "media/jMotion.h"
#include "net/NetPending.h"
#include "objects/StepDust.h"
#include "objects/jObject_MyPlayer.h"
#include "support/GridFileWriter.h"
#include "support/MotionWriter.h"
#include "support/ScrambledFileWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"
#include "world/jProject.h"

namespace {

std::vector<fixture::GridCellSpec> Cells() {
    std::vector<fixture::GridCellSpec> cells = fixture::FloorRow(16, 8, 10);
    fixture::GridCellSpec wall;
    wall.column = 6, wall.row = 7, wall.attr = 4, wall.height = 0;
    cells.push_back(wall);
    fixture::GridCellSpec ceiling;
    ceiling.column = 9, ceiling.row = 4, ceiling.attr = 5;
    cells.push_back(ceiling);
    fixture::GridCellSpec slope;
    slope.column = 11, slope.row = 7, slope.attr = 1;
    for (int px = 0; px < 32; ++px) slope.columns.push_back({px, 31 - px});
    cells.push_back(slope);
    for (int c = 2; c < 8; ++c) {
        fixture::GridCellSpec upper;
        upper.layer = 2, upper.column = c, upper.row = 6, upper.attr = c % 3 == 0 ? 2 : 1, upper.height = 12;
        cells.push_back(upper);
    }
    return cells;
}

struct World {
    World() {
        fixture::MotionRecord rec;
        rec.name = "fz";
        for (int i = 0; i < 32; ++i)
            rec.actions.push_back({0, "a", {fixture::Frame(7, 0), fixture::Frame(2, 0), fixture::Frame(1, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader r(bytes);
        motion.Read(r);
        const auto grid = fixture::WriteGridFile(16, 12, Cells());
        data.LoadFromMemory(grid.data(), grid.size());
        map.m_nKind = 1;
        map.SetMapData(&data);
        map.UpdateBounds();
        project = std::make_unique<jProject>();
        project->m_pMap = &map;
    }
    ~World() { project->m_pMap = nullptr; }
    jMotion motion;
    jMapData data;
    jMap map;
    std::unique_ptr<jProject> project;
};

template <typename T>
T Take(vd::ByteReader& r) {
    T v{};
    r.ReadBytes(&v, sizeof v);
    return v;
}

// The skills whose routines differ, so that short inputs reach them.
constexpr int kSkills[] = {0,     3,     103,   108,   115,   10509, 11509, 13108, 13511, 14108, 14511,
                           23104, 31103, 31210, 31304, 32201, 32406, 32408, 33105, 33208, 33304, 51101,
                           51403, 52602, 53402, 53505, 105,   106};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World w;
    g_pProject = w.project.get();
    vd::ByteReader r(data, size);

    // A skill record of 10509 whose row 2 holds what the input gives.
    SkillDataRec rec;
    rec.id = 10509;
    rec.effects.resize(3);
    for (int l = 0; l < kSkillLevels; ++l) rec.effects[2].values[l] = Take<float>(r);
    const auto table = fixture::SkillDataFile({rec});
    g_M000011Tbl = M000011Tbl();
    g_M000011Tbl.LoadBytes(table.data(), table.size());

    jObject_MyPlayer p;
    p.m_pMotion = &w.motion;
    p.m_bActive = p.m_bShow = true;
    const uint8_t pick = Take<uint8_t>(r);
    const int32_t raw = Take<int32_t>(r);
    p.m_nSkillID = pick < 200 ? kSkills[pick % (sizeof kSkills / sizeof kSkills[0])] : raw;
    p.m_chSkillLevel = Take<int8_t>(r);
    p.m_nSkillStep = Take<uint8_t>(r) % 40;
    p.m_chSkillTargetCount = Take<uint8_t>(r);
    p.m_chSkillTargetKind = Take<int8_t>(r);
    for (int16_t& t : p.m_asSkillTargetId) t = Take<int16_t>(r);
    p.m_sSkillEffectKind = Take<int16_t>(r);
    p.m_sSkillTargetEffectKind = Take<int16_t>(r);
    p.m_fSkillRunLeft = Take<int8_t>(r);
    p.m_byLayer = Take<uint8_t>(r) % 3;
    p.ChangeAction(Take<uint8_t>(r) % 34);
    p.SetDirection(Take<uint8_t>(r) & 1 ? 1 : -1);
    p.SetPos(Take<int16_t>(r) % 600, Take<int16_t>(r) % 420);
    p.m_fSpeed = Take<int8_t>(r) / 2.0f;
    p.SetSpeed(Take<int8_t>(r) / 2.0f);
    p.m_fAccel = Take<int8_t>(r) / 4.0f;
    p.m_bSliding = Take<uint8_t>(r) & 1;
    p.m_bAirborne = Take<uint8_t>(r) & 1;
    p.m_nRideState = Take<uint8_t>(r) % 8;
    p.m_cStepDust = Take<int8_t>(r);
    p.m_cHideState = Take<int8_t>(r) % 4;
    p.m_cSpecialMode = Take<int8_t>(r) % 7;
    p.m_nHitState = Take<uint8_t>(r) % 3;
    p.SetKnockBack(Take<int8_t>(r));
    p.m_bDead = Take<uint8_t>(r) & 1;
    p.m_bMusaForm = Take<uint8_t>(r) & 1;
    p.m_nMusaState = Take<int8_t>(r) % 4;
    p.m_bTurnAtLedge = Take<uint8_t>(r) & 1;
    p.m_bActionMark = Take<uint8_t>(r) & 1;
    p.m_cPoseHold = Take<int8_t>(r);
    p.m_cBoardGameA = Take<int8_t>(r);
    p.m_cBoardGameB = Take<int8_t>(r);
    p.m_AvatarHairAccessory.m_nItemId = 7300141 + Take<uint8_t>(r) % 30;
    p.SetAvatarHairAccessory(nullptr, &w.motion);
    p.SetAvatarMantle(nullptr, &w.motion);
    p.SetAvatarWeapon(nullptr, &w.motion, Take<uint8_t>(r) & 1);
    g_bSkillSyncPending = Take<uint8_t>(r) & 1;
    g_nTheme = Take<uint8_t>(r) % 40;
    g_nStage = Take<uint8_t>(r) % 12;

    const int steps = 2 + Take<uint8_t>(r) % 10;
    for (int i = 0; i < steps; ++i) {
        p.SetPrevPos(p.m_dX.Get(), p.m_dY.Get());
        p.RunActionRoutine(p.GetAction());
        p.GroundMove();
        if (p.m_nRideState != 4) p.AirMove();
        p.BlockAtBarriers();
        p.IsHittable(false);
        p.IsHittable(true);
        p.SyncAvatarLayers();
        p.SyncMusaParts();
        p.SetFrameDelay(p.GetFrameDelay() - 1);
        if (p.GetFrameDelay() <= 0 && !p.IsLastFrame()) {
            p.NextFrame();
            p.ResetFrameDelay();
        }
    }
    stepdust::Blocks b;
    stepdust::Run(stepdust::RunEffect(p.m_cStepDust), p.GetDirection(), 100, 100, b);
    stepdust::TakeOff(stepdust::TakeOffEffect(p.m_cStepDust), p.GetDirection(), 100, 100, b);
    stepdust::Trail(p.m_cStepDust, stepdust::TrailEffect(p.m_cStepDust), 100, 100, b);
    for (int i = 0; i < 2; ++i) p.Update();

    g_FieldServer.m_Sent.clear();
    g_M000011Tbl = M000011Tbl();
    g_bSkillSyncPending = 0;
    g_pProject = nullptr;
    g_nTheme = g_nStage = 0;
    g_MyPlayerState.Clear();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A dash of three hops at a target, back-step strikes of a huge record value, and bytes
    // of all ones.
    std::vector<uint8_t> dash(260, 0);
    dash[160] = 7;   // 13108
    dash[165] = 1;   // level
    dash[166] = 31;  // step
    dash[167] = 3;   // hops
    dash[168] = 4;   // target kind
    dash[169] = 60;  // distance
    out->push_back(dash);
    std::vector<uint8_t> strikes(260, 0);
    for (int l = 0; l < kSkillLevels; ++l) {
        const float v = l % 2 ? 1e30f : 24.0f;
        std::memcpy(strikes.data() + 4 * l, &v, sizeof v);
    }
    strikes[160] = 5;  // 10509
    strikes[165] = 2;
    strikes[166] = 23;
    strikes[167] = 4;
    out->push_back(strikes);
    out->push_back(std::vector<uint8_t>(260, 0xFF));
}
