// One fixed-step run of each family of flights in the real pool, drawn into the real device's
// back buffer where the flights are expected to be; and a long run of flights that can never
// end, which must not keep their slots.
#include "FlightFixture.h"
#include "media/device/jD3DDevice.h"
#include "platform/GfxDevice.h"

using efffix::Flights;
using efffix::kMe;

namespace {

class FlightGolden : public Flights {
protected:
    static constexpr int kW = 1024, kH = 768;
    void SetUp() override {
        Flights::SetUp();
        g_DisplayEnvironment = VdDisplayEnvironment{};
        device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(device->Create(nullptr, kW, kH, true));
        device->SetScreenTransform(kW, kH);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, kW, kH};
        drawn = fixture::UniformEffectArt({4, 4, 4}, 3, 6, 0xFC00, true);
    }
    void TearDown() override {
        drawn = fixture::EffectArt{};
        g_pD3DDevice = nullptr;
        device.reset();
        g_rcClip = {0, 0, 1024, 768};
        g_DisplayEnvironment = VdDisplayEnvironment{};
        Flights::TearDown();
    }
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& s = *device->GetDevice()->BackBuffer();
        uint16_t v;
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }
    // Red pixels of the drawn frames within 8 pixels of a point.
    int RedNear(double x, double y) {
        int n = 0;
        for (int py = static_cast<int>(y) - 8; py <= static_cast<int>(y) + 8; ++py)
            for (int px = static_cast<int>(x) - 8; px <= static_cast<int>(x) + 8; ++px)
                if (px >= 0 && py >= 0 && px < kW && py < kH) n += Px(px, py) == 0xF800;
        return n;
    }
    std::unique_ptr<jD3DDevice> device;
    fixture::EffectArt drawn;
};

struct Golden {
    const char* family;
    int kind;
    double x, y;
    int timer;
    float speed;
    void (*set)(jObject_Effect&, FlightGolden&);
    double wantX, wantY;
    int wantTimer;
};

}  // namespace

TEST_F(FlightGolden, EachFamilyFliesWhereItsRulesSayAndIsDrawnThere) {
    Remote(0, 55, 800, 535);
    const Golden runs[] = {
        {"homing on a remote player", 1101, 500, 500, 1000, 32.0f,
         [](jObject_Effect& e, FlightGolden&) { e.m_byTargetKind = 1, e.m_nTargetId = 55; }, 596, 500, 904},
        {"by skill id", 1121, 500, 560, 100, 32.0f, [](jObject_Effect& e, FlightGolden&) { e.m_nSkillId = 10505; },
         596, 560, 4},
        {"shot to a point", 1234, 500, 620, 400, 32.0f,
         [](jObject_Effect& e, FlightGolden&) { e.m_fTargetX = 900, e.m_fTargetY = 620; }, 596, 620, 304},
        {"bolt", 1782, 300, 680, 800, 50.0f, [](jObject_Effect&, FlightGolden&) {}, 450, 680, 650},
        {"turning shot", 1228, 500, 740, 1000, 15.0f,
         [](jObject_Effect& e, FlightGolden&) { e.ChangeAction(1), e.m_fTargetX = 900, e.m_fTargetY = 740; }, 545,
         740, 955},
        {"straight", 1885, 100, 100, 100, 32.0f, [](jObject_Effect&, FlightGolden&) {}, 196, 100, 4},
        {"throw", 1928, 100, 300, 200, 10.0f,
         [](jObject_Effect& e, FlightGolden&) { e.m_nLife = 200, e.SetMoveDirection(1.0f, 0.0f, 0.0f); }, 130,
         300 - 27 - 24 - 21, 170},
        {"firework", 130, 300, 400, 0, 10.0f,
         [](jObject_Effect& e, FlightGolden&) { e.ChangeAction(2), e.SetTarget(300, 100, 0); }, 300, 370.9, 0},
    };
    std::vector<jObject_Effect*> live;
    for (const Golden& g : runs) {
        jObject_Effect* e = Fly(g.kind, g.x, g.y, g.timer, g.speed, kMe, &drawn);
        g.set(*e, *this);
        live.push_back(e);
    }
    for (int u = 0; u < 3; ++u) stage->UpdateObjects();
    device->Clear(0, 1.0f);
    const RECT view{0, 0, kW, kH};
    for (size_t i = 0; i < live.size(); ++i) {
        const Golden& g = runs[i];
        jObject_Effect* e = live[i];
        ASSERT_TRUE(e->m_bActive) << g.family;
        EXPECT_DOUBLE_EQ(e->GetX(), g.wantX) << g.family;
        EXPECT_DOUBLE_EQ(e->GetY(), g.wantY) << g.family;
        EXPECT_EQ(e->Timer(), g.wantTimer) << g.family;
        e->m_fAlpha = 255.0f;
        e->Draw(view, 0xFFFFFFFF);
    }
    for (size_t i = 0; i < live.size(); ++i) {
        const Golden& g = runs[i];
        EXPECT_GT(RedNear(g.wantX, g.wantY), 0) << g.family;
        EXPECT_EQ(RedNear(g.x, g.y), 0) << g.family << " left its start";
    }
    EXPECT_FLOAT_EQ(live[7]->m_fSpeed, 9.1f);  // the rocket slows by 0.3 a step
}

TEST_F(FlightGolden, FlightsThatCanNeverEndGiveTheirSlotsBack) {
    // A bolt whose monster is gone, a rocket with no target, a stalled speed-factor flight, a
    // targeted straight flight with a negative distance, and a throw with no way ahead.
    struct Stalled {
        int kind;
        uint8_t targetKind;
        int timer;
        float speed;
    } stalled[] = {{1533, 2, 300, 20.0f}, {1722, 1, 300, 20.0f}, {1492, 0, 300, 0.0f},
                   {1911, 1, -5, 20.0f},  {1928, 0, 300, 0.0f}};
    int n = 0;
    for (int copy = 0; copy < 40; ++copy)
        for (const Stalled& s : stalled) {
            jObject_Effect* e = Fly(s.kind, 100 + 20 * (n % 80), 100 + 100 * (n / 80), s.timer, s.speed);
            ASSERT_NE(e, nullptr);
            e->m_byTargetKind = s.targetKind;
            e->m_nTargetId = 12;
            e->m_nLife = 300;
            ++n;
        }
    ASSERT_EQ(n, 200);
    auto live = [&] {
        int k = 0;
        for (jObject_Effect& e : project->m_Effects) k += e.m_bActive;
        return k;
    };
    // The first update sees them as they are; 2,400 more without a change free them.
    for (int u = 0; u < 2400; ++u) stage->UpdateObjects();
    EXPECT_EQ(live(), 200);
    stage->UpdateObjects();
    EXPECT_EQ(live(), 0);
    EXPECT_NE(project->GetFreeEffect(), nullptr);
}
