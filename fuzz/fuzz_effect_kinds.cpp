// The shot, launcher, follow-up, fragment, swing and screen-effect steps on effect fields from
// arbitrary bytes: random kinds (among them kinds without a step, negative ones and ones above
// every table), actions, frames, delays, timers, target points, owner ids and shadow flags,
// through a few updates of Update and the stage's step, with the local player, other players
// and shadows present or not.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzSeeds.h"
#include "FuzzBytes.h"
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "support/EffectArt.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Actions of different lengths, a frame that lasts no update among them.
fixture::EffectArt MakeArt() {
    using F = fixture::EffectFrameSpec;
    // Three actions of seven, three and one frames, numbered 0 to 2.
    return fixture::MakeEffectArt({{F{2, 0}, F{1, 0}, F{3, 0}, F{1, 0}, F{4, 0}, F{2, 0}, F{1, 0}},
                                   {F{1, 0}, F{0, 0}, F{2, 0}},
                                   {F{1, 0}}},
                                  16);
}

struct World {
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jMap map;
    MyStage stage;
    jObject_MyPlayer me;
    fixture::EffectArt art = MakeArt();
    World() {
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        stage.m_bLoaded = true;
        me.m_nServerId = 7;
    }
    // Members are destroyed in reverse order, so the map goes before the project. Clearing the
    // pointer first keeps the project from holding a dead map while it is torn down.
    ~World() { project->m_pMap = nullptr; }
};

// Whole values while the input lasts, then zeros.
class Bytes {
public:
    Bytes(const uint8_t* d, size_t n) : m_in{d, n} {}
    template <typename T>
    T Take() {
        // The zero start gives every caller a defined value once the input runs out, so the reads
        // below need no length checks of their own.
        T v{};
        m_in.Take(v);
        return v;
    }
    bool Left() const { return m_in.n != 0; }

private:
    vdfuzz::Bytes m_in;
};

// The list has 46 entries, a count that the pick limit of 230 and the seed loop below both rely
// on.
constexpr int32_t kKinds[] = {400,  401,  1804, 1560, 1952, 1755, 1757, 1767, 1571, 1554, 1556, 1564,
                              1555, 1557, 1565, 1572, 1784, 1771, 2271, 2613, 2627, 2671, 2674, 1821,
                              1644, 1546, 1549, 1550, 1553, 1656, 1632, 1636, 1501, 1515, 1530, 1239,
                              1253, 1561, 1657, 1756, 1768, 102,  2300, 2508, 60000, -1};
// Bounds the cost of one input, since effects may still be live after any number of steps.
constexpr int kUpdates = 40;

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once and kept for all inputs, so whatever an input changes must be reset or
    // overwritten before the next one uses it.
    static World w;
    g_pProject = w.project.get();
    g_nMyPlayerIndex = 7;
    for (jObject_Effect& e : w.project->m_Effects)
        if (e.m_bActive || e.m_nKind != 0) e.Reset();
    static std::vector<jObject*> s_touched;
    // Only the slots the previous input picked are reset. The same slot can be listed twice, and
    // the pointers stay valid because the project lives as long as the world.
    for (jObject* o : s_touched) o->Reset();
    s_touched.clear();
    Bytes b(data, size);
    // Seeding from the input makes the C runtime's random choices repeat when an input is
    // replayed.
    plat::Srand(b.Take<uint32_t>());
    const uint8_t mine = b.Take<uint8_t>();
    w.stage.m_pMyPlayer = mine & 1 ? nullptr : &w.me;
    w.me.m_bActive = !(mine & 2);
    w.me.SetDirection(mine & 4 ? -1 : 1);
    // The remainder keeps its sign, so x runs from -2399 to 2399 and y from -1199 to 1199, which
    // reaches past every edge of the 2000 by 1000 map.
    w.me.SetPos(b.Take<int16_t>() % 2400, b.Take<int16_t>() % 1200);
    w.me.m_nAttackDamage = b.Take<int32_t>();
    const int players = b.Take<uint8_t>() % 5;
    for (int i = 0; i < players; ++i) {
        jObject_Player* p = w.project->GetPlayer(b.Take<uint8_t>() % jProject::kPlayers);
        jObject_PlayerShadow* s = w.project->m_Shadows.Get(b.Take<uint8_t>() % jProject::kShadows);
        s_touched.push_back(p);
        s_touched.push_back(s);
        const uint8_t bits = b.Take<uint8_t>();
        p->m_bActive = bits & 1;
        s->m_bActive = bits & 2;
        p->SetDirection(bits & 4 ? -1 : 1);
        s->SetDirection(bits & 8 ? -1 : 1);
        // Player and shadow share one id, and bit 16 makes it the local player's 7. The seeds'
        // 0x13 sets both active, facing 1, with id 7. Without the bit two more bytes are read,
        // which shifts all later fields.
        p->m_nServerId = s->m_nServerId = bits & 16 ? 7 : b.Take<int16_t>();
        p->m_nSkillAttackValue = b.Take<int32_t>();
        p->SetPos(b.Take<int16_t>() % 2400, b.Take<int16_t>() % 1200);
        s->SetPos(b.Take<int16_t>() % 2400, b.Take<int16_t>() % 1200);
    }
    const int effects = 1 + b.Take<uint8_t>() % 12;
    for (int i = 0; i < effects && b.Left(); ++i) {
        jObject_Effect* e = w.project->GetFreeEffect();
        if (!e) break;
        const uint8_t pick = b.Take<uint8_t>();
        // 230 is five times 46, so each listed kind has exactly five pick values: 1 and 47 both
        // give 401. The 26 values from 230 up read a raw 32-bit kind instead.
        e->m_nKind = pick < 230 ? kKinds[pick % (sizeof kKinds / sizeof kKinds[0])] : b.Take<int32_t>();
        // Sprite and motion are attached together or not at all; the world's art keeps ownership
        // of both.
        if (b.Take<uint8_t>() & 1) {
            e->SetSprite(w.art.sprite.get());
            e->m_pMotion = w.art.motion.get();
        }
        e->ChangeAction(b.Take<uint8_t>() % 4);  // action 3 does not exist
        // Up to seven updates run before the fields below are set, so the effect can enter the
        // stage partway through its action. Moving this loop down would let those updates act on
        // the input's timer, speed and target.
        for (int f = b.Take<uint8_t>() % 8; f > 0; --f) e->Update();
        e->SetFrameDelay(b.Take<int8_t>());
        e->SetLoop(b.Take<uint8_t>() & 1);
        e->m_bActive = true;
        e->m_bShow = b.Take<uint8_t>() & 1;
        e->m_nServerId = b.Take<uint8_t>() & 1 ? 7 : b.Take<int16_t>();
        e->m_byOwnerKind = b.Take<uint8_t>() & 1;
        e->SetPos(b.Take<int16_t>(), b.Take<int16_t>());
        e->SetDirection(b.Take<uint8_t>() & 1 ? 1 : -1);
        e->Timer() = b.Take<int16_t>();
        e->m_nParam2 = b.Take<int16_t>();
        e->m_nLife = b.Take<int16_t>();
        e->m_fSpeed = static_cast<float>(b.Take<int8_t>());
        // Eighths give fractional accelerations from -16 to 15.875.
        e->m_fAccel = static_cast<float>(b.Take<int8_t>()) / 8.0f;
        e->m_byHitCount = b.Take<int8_t>();
        e->m_nAttack = b.Take<int32_t>();
        e->SetSkill(b.Take<int32_t>(), b.Take<uint8_t>());
        e->m_bFade = b.Take<uint8_t>() & 1;
        e->m_fFadeStep = static_cast<float>(b.Take<int8_t>());
        e->m_fAlpha = static_cast<float>(b.Take<int16_t>());
        e->m_bDelayed = b.Take<uint8_t>() & 1;
        e->m_nDelay = b.Take<uint8_t>();
        // Quarter units give fractional targets: the seeds' 2400 and 1800 become 600 and 450.
        e->SetTarget(static_cast<float>(b.Take<int16_t>()) / 4.0f, static_cast<float>(b.Take<int16_t>()) / 4.0f, 0.0f);
    }
    auto& pool = w.project->m_Effects;
    auto anyLive = [&] { return pool.NextInUse(pool.begin()) != pool.end(); };
    // The pool is searched again before each step, so effects spawned by a step keep the loop
    // going and an empty pool ends it early.
    for (int step = 0; step < kUpdates && anyLive(); ++step) w.stage.UpdateObjects();
    g_pProject = nullptr;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    std::vector<uint8_t> seed(200);
    // 53 is odd, so the 200 bytes are all different. The fifth is 217, whose low bit leaves the
    // stage without a local player.
    for (size_t i = 0; i < seed.size(); ++i) seed[i] = static_cast<uint8_t>(i * 53 + 5);
    out->push_back(seed);
    // Each kind of the list once, on the local player with its art, a long timer and speed.
    auto put = [](std::vector<uint8_t>& v, auto x, int n) {
        // Writes the low n bytes, lowest first: 500 in two bytes is F4 01. The puts below must
        // follow the order and widths of the Take calls above, or every later field shifts.
        for (int i = 0; i < n; ++i) v.push_back(static_cast<uint8_t>(static_cast<int64_t>(x) >> (8 * i)));
    };
    // Four seeds of twelve effects each, as 11 is read as 1 + 11 % 12. In the last, k runs from 36
    // to 47, and 46 and 47 wrap round to kinds 400 and 401.
    for (int first = 0; first < 46; first += 12) {
        std::vector<uint8_t> s;
        put(s, 1, 4), put(s, 0, 1), put(s, 500, 2), put(s, 400, 2), put(s, 120, 4);
        put(s, 1, 1), put(s, 3, 1), put(s, 9, 1), put(s, 0x13, 1), put(s, 33, 4), put(s, 600, 2), put(s, 300, 2),
            put(s, 640, 2), put(s, 300, 2);
        put(s, 11, 1);
        for (int k = first; k < first + 12; ++k) {
            put(s, k, 1), put(s, 1, 1), put(s, 0, 1), put(s, k % 3, 1), put(s, 2, 1), put(s, 0, 1), put(s, 1, 1);
            put(s, 1, 1), put(s, k % 2, 1);
            put(s, 500 + 10 * k, 2), put(s, 400, 2), put(s, k % 2, 1);
            put(s, 100, 2), put(s, 100, 2), put(s, k % 4, 2), put(s, 16, 1), put(s, 0, 1), put(s, 1, 1);
            put(s, 50, 4), put(s, 13403, 4), put(s, 3, 1);
            put(s, 0, 1), put(s, 0, 1), put(s, 255, 2), put(s, 0, 1), put(s, 0, 1);
            put(s, 2400, 2), put(s, 1800, 2);
        }
        out->push_back(s);
    }
}
