// A monster of arbitrary kind, type, action, pattern, status and target on a tile map, its
// motion's frames carrying arbitrary effect ids and delays, stepped through its update, its
// action handlers, frame events and world contact.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "FuzzSeeds.h"
#include "platform/ByteReader.h"
#include "core/PlayerIndex.h"
#include "media/jMotion.h"
#include "objects/jObject_Monster.h"
#include "support/MapWorld.h"
#include "support/MotionWriter.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kKinds[] = {1000001, 1000026, 1000031, 1000032, 1000033, 1000035, 1000037, 1007002, 1010003,
                              1010008, 1010201, 1010202, 1012701, 1013003, 1013004, 1015004, 1015006, 1018511,
                              1060061, 1090012, 1090017};

fixture::MapWorld* NewWorld() {
    auto* w = new fixture::MapWorld(40, 20, fixture::FloorRow(30, 5, 16));
    w->project->ResetWorld();
    return w;
}

uint8_t Byte(const uint8_t*& p, const uint8_t* end) { return p < end ? *p++ : 0; }
int16_t Short(const uint8_t*& p, const uint8_t* end) {
    const int lo = Byte(p, end);
    return static_cast<int16_t>(lo | Byte(p, end) << 8);
}

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fixture::MapWorld* w = NewWorld();
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    // The world is reset once: an input touches one monster and the effects it makes, which
    // go again at the end, so the thousands of other slots need no reset of their own.
    g_pProject = w->project.get();

    // The motion: up to 20 actions of up to 8 frames, each with a delay and an effect id.
    fixture::MotionRecord rec;
    rec.name = "fuzz";
    const int actions = Byte(p, end) % 21;
    rec.actions.reserve(actions);
    for (int a = 0; a < actions; ++a) {
        fixture::MotionActionRecord act{0, "a", {}, -1};
        const int frames = Byte(p, end) % 9;
        act.frames.reserve(frames);
        for (int f = 0; f < frames; ++f) {
            jMotionFrame fr = fixture::Frame(static_cast<int16_t>(Byte(p, end) % 6), 0);
            fr.sEffect = Short(p, end);
            act.frames.push_back(fr);
        }
        rec.actions.push_back(std::move(act));
    }
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader r(bytes);
    jMotion motion;
    motion.Read(r);

    jObject_Monster* m = w->project->GetFreeMonster();
    if (!m) return 0;
    const uint8_t pick = Byte(p, end);
    m->m_nKind = pick < 200 ? kKinds[pick % (sizeof(kKinds) / sizeof(kKinds[0]))] : 1000000 + Short(p, end);
    m->m_pMotion = &motion;
    m->m_bActive = m->m_bShow = true;
    m->m_nServerId = static_cast<int8_t>(Byte(p, end));
    m->m_nType = Byte(p, end) % 12;
    m->m_nMoveType = Byte(p, end) % 5;
    m->m_bFlag4 = Byte(p, end) & 1;
    m->m_byLayer = Byte(p, end) % 3;
    m->m_nAttackPattern = static_cast<int8_t>(Byte(p, end));
    m->m_nTargetIndex = static_cast<int8_t>(Byte(p, end));
    m->m_nStatus = Byte(p, end) % 40;
    m->m_nStatusTime = Byte(p, end);
    m->m_nStatusValue = static_cast<int8_t>(Byte(p, end));
    m->m_nStatusValue2 = static_cast<int8_t>(Byte(p, end));
    m->m_nAttackNo = Byte(p, end) % 11;
    m->m_nDamage = static_cast<int8_t>(Byte(p, end));
    m->m_nDeath = Byte(p, end) % 3;
    m->m_nHP = Byte(p, end);
    m->m_nMaxHP = Byte(p, end);
    m->m_nEmitPattern = Byte(p, end) % 4;
    m->m_bHit = Byte(p, end) & 1;
    m->m_fAccel = static_cast<float>(Byte(p, end)) / 10.0f;
    m->m_fSpeed = static_cast<float>(Byte(p, end) % 40) / 4.0f;
    m->m_fMaxSpeed = static_cast<float>(static_cast<int8_t>(Byte(p, end))) / 4.0f;
    m->m_bFlag5 = Byte(p, end) & 1;
    m->m_bFading = Byte(p, end) & 1;
    m->m_fFadeStep = static_cast<float>(static_cast<int8_t>(Byte(p, end)));
    m->SetPos(Short(p, end), Short(p, end));
    m->SetDirection(Byte(p, end) & 1 ? 1 : -1);
    m->ChangeAction(Byte(p, end) % 22);
    g_nMyPlayerIndex = static_cast<int8_t>(Byte(p, end));
    g_nBossFadeDelay = Byte(p, end);
    const int steps = 1 + Byte(p, end) % 64;
    for (int i = 0; i < steps && m->m_bActive; ++i) {
        // Later bytes change the action between steps, as field messages would.
        if (p < end && (*p & 0x80)) m->ChangeAction(Byte(p, end) % 22);
        m->Update();
    }
    m->Reset();
    for (jObject_Effect& e : w->project->m_Effects)
        if (e.m_bActive || e.m_nKind != 0) e.Reset();
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // 19 actions of two frames (delay 1, effect ids 3405, 3001), a walker in action 2.
    std::vector<uint8_t> s;
    s.push_back(19);
    for (int a = 0; a < 19; ++a) {
        s.push_back(2);
        s.insert(s.end(), {1, 0x4D, 0x0D, 2, 0xB9, 0x0B});
    }
    s.insert(s.end(), {0, 100, 7, 0, 1, 1, 9, 3, 0, 0, 5, 0, 1, 0, 0, 100, 100, 0, 0, 0, 8, 0, 0, 0, 0,
                       0x2C, 0x01, 0xAF, 0x00, 1, 2, 3, 10, 40});
    out->push_back(s);
    std::vector<uint8_t> t = s;
    t[t.size() - 34] = 5;  // another kind
    out->push_back(t);
}
