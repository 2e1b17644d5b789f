// The local player in motion on arbitrary skill-use records (ids, levels, steps, counts, target
// lists), actions and speeds: the routine of each action (the wind-up, the skill actions and
// the knock-back among them), the spawners, the ground and air moves, the barriers, the hit
// checks, the layer syncs and the dust, over a small map of walls, slopes and two layers, with
// skill records whose per-level values come from the input too.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ByteReader.h"
#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/MyPlayerSkillUse.h"
#include "net/CFieldServer.h"
#include "objects/StepDust.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "support/GridFileWriter.h"
#include "support/LocalPlayerWorld.h"
#include "support/ScrambledFileWriter.h"
#include "ui/PreviewMode.h"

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

struct World : fixture::LocalPlayerWorld {
    World() : LocalPlayerWorld(16, 12, Cells(), {7, 2, 1}) {}
};

PreviewMode s_Preview;

template <typename T>
T Take(vd::ByteReader& r) {
    T v{};
    r.ReadBytes(&v, sizeof v);
    return v;
}

// The skills whose routines differ, so that short inputs reach them.
constexpr int kSkills[] = {0,     3,     103,   108,   115,   10509, 11509, 13108, 13511, 14108, 14511,
                           23104, 31103, 31210, 31304, 32201, 32406, 32408, 33105, 33208, 33304, 51101,
                           51403, 52602, 53402, 53505, 105,   106,   8,     10111, 33505, 33103, 33410,
                           13203, 33205, 13109, 51603, 31111, 31410, 11406, 33408, 32411, 32509, 33402,
                           10308, 31506, 31504, 31510, 32504, 32502, 31511, 33209, 33102, 13507, 33507,
                           51203, 33104, 13409, 10411, 32401, 32601, 33409, 13408, 31604, 2015,  53202,
                           31607, 10306, 13106, 10609, 31109, 53103, 10203, 13207, 33111, 31408};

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
    // And one of the skill played, every row of it the same values.
    SkillDataRec own;
    own.effects.assign(8, rec.effects[2]);
    jObject_MyPlayer p;
    p.m_pMotion = &w.motion;
    p.m_bActive = p.m_bShow = true;
    const uint8_t pick = Take<uint8_t>(r);
    const int32_t raw = Take<int32_t>(r);
    p.m_nSkillID = pick < 200 ? kSkills[pick % (sizeof kSkills / sizeof kSkills[0])] : raw;
    own.id = p.m_nSkillID;
    // The table is written and read again only when its values or skill differ from the last
    // input's; otherwise the records read then come back as they were.
    static M000011Tbl s_read;
    static float s_values[kSkillLevels];
    static int32_t s_skill;
    static bool s_haveRead = false;
    if (!s_haveRead || s_skill != own.id ||
        std::memcmp(s_values, rec.effects[2].values, sizeof s_values) != 0) {
        const auto table = fixture::SkillDataFile({rec, own});
        s_read = M000011Tbl();
        s_read.LoadBytes(table.data(), table.size());
        std::memcpy(s_values, rec.effects[2].values, sizeof s_values);
        s_skill = own.id;
        s_haveRead = true;
    }
    g_M000011Tbl = s_read;
    p.m_chSkillLevel = Take<int8_t>(r);
    p.m_nSkillStep = Take<uint8_t>(r) % 42;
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
    // What the skill actions read beyond the record above.
    p.m_cSkillAttr = Take<uint8_t>(r);
    p.m_fSkillValue = Take<int16_t>(r) / 8.0f;
    p.m_nAttackDamage = Take<int32_t>(r);
    p.m_cEffectStyle = Take<uint8_t>(r);
    p.m_nHoldTime = Take<uint8_t>(r) % 25;
    p.m_cStatusMark = Take<int8_t>(r) % 2;
    p.m_cLoopMotion = Take<int8_t>(r);
    p.m_nSkillRepeat = Take<int8_t>(r);
    for (int8_t& c : p.m_bCounterReady) c = Take<int8_t>(r);
    p.m_bCounterPending = Take<uint8_t>(r) & 1;
    p.m_cParticleSpeed = Take<int8_t>(r) % 4;
    p.m_cGuardMode = Take<int8_t>(r) % 5;
    p.m_cBlockState = Take<uint8_t>(r);
    p.m_nWallSlamX = Take<int16_t>(r);
    p.m_bRiding = Take<uint8_t>(r) & 1;
    for (int& h : p.m_anFrameHold) h = Take<uint8_t>(r) % 24;
    g_MyInfoState.m_aEquip[0].nItemID = Take<int32_t>(r);
    if (Take<uint8_t>(r) & 1) g_pPreview = &s_Preview;
    s_Preview.bRunning = true;
    s_Preview.bSlide = Take<uint8_t>(r) & 1;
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

    // Only the slots this input used: a slot is reset when it is taken, and one never taken
    // is neither live nor of a kind. Resetting all of them cost a quarter of an input.
    for (jObject_Effect& e : w.project->m_Effects)
        if (e.m_bActive || e.m_nKind != 0) e.Reset();
    g_pPreview = nullptr;
    g_MyInfoState.m_aEquip[0].nItemID = 0;
    g_MyInfoState.m_byCharState = 0;
    g_MyInfoState.m_nCharStateTime = 0;
    g_FieldServer.m_Sent.clear();
    g_M000011Tbl = M000011Tbl();
    g_bSkillSyncPending = 0;
    g_pProject = nullptr;
    g_nTheme = g_nStage = 0;
    g_MyInfoState.m_Combat.Clear();
    g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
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
    // A skill run whose record gives a speed far past any map.
    std::vector<uint8_t> run(260, 0);
    for (int l = 0; l < kSkillLevels; ++l) {
        const float v = 1.5e16f;
        std::memcpy(run.data() + 4 * l, &v, sizeof v);
    }
    run[160] = 5;
    run[165] = 1;
    run[166] = 15;
    out->push_back(run);
    out->push_back(std::vector<uint8_t>(260, 0xFF));

    // The skill actions: a volley at four targets, the wind-up of a held shot, a knock-back
    // slam with the mode-2 counter at the top level, and a random blink without a count.
    const auto pick = [](int skill) {
        uint8_t i = 0;
        while (kSkills[i] != skill) ++i;
        return i;
    };
    const auto put16 = [](std::vector<uint8_t>& v, size_t o, int16_t x) { std::memcpy(v.data() + o, &x, sizeof x); };
    std::vector<uint8_t> volley(280, 0);
    volley[160] = pick(13203);
    volley[165] = 1;
    volley[167] = 3;   // count
    volley[168] = 4;   // target kind
    put16(volley, 169, 10005);
    put16(volley, 171, 5);
    put16(volley, 173, -1);
    volley[187] = 11;  // action
    volley[188] = 1;
    put16(volley, 189, 300);
    put16(volley, 191, 255);
    volley[217] = 9;   // steps
    out->push_back(volley);
    std::vector<uint8_t> held = volley;
    held[160] = pick(32504);
    held[166] = 21;  // step
    put16(held, 183, 1300);
    held[187] = 10;
    out->push_back(held);
    std::vector<uint8_t> slam = volley;
    slam[160] = pick(31504);
    slam[165] = 40;
    put16(slam, 181, 1300);
    slam[187] = 15;
    slam[195] = 32;  // accel 8.0
    slam[196] = 1;   // sliding
    slam[203] = 5;   // knock-back
    slam[207] = 1;   // the ledge armed
    slam[232] = 1;   // counter of mode 2
    slam[233] = 1;
    slam[234] = 2;
    out->push_back(slam);
    std::vector<uint8_t> blink = volley;
    blink[160] = pick(10308);
    blink[167] = 0;
    blink[187] = 18;
    out->push_back(blink);
}
