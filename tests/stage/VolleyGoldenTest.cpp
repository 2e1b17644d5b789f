// One fixed-step run of a kind-1240 volley in the real pool: the casting effect fires its shots
// at the moments and with the indexes its rules give, the shots fly from their starts toward
// their targets at the speed their charge gives, and each is drawn into the real device's back
// buffer where it should be; faded out, they leave the pool.
#include <cmath>
#include <vector>

#include "VolleyFixture.h"

using volleyfix::kMe;

namespace {

using VolleyGolden = volleyfix::Volleys;

struct Fired {
    int pass, index;
    jObject_Effect* shot;
};

}  // namespace

TEST_F(VolleyGolden, The1240VolleyFliesAlongItsFourDiagonalsAndIsDrawnThere) {
    stayfix::Screen screen;
    ASSERT_TRUE(screen.ok);
    // The shots take a 4-pixel frame from the effect pack, centred on their place.
    stayfix::WithEffectPack pack({1239}, 39);
    ASSERT_TRUE(pack.ok);
    constexpr double kOx = 1000, kOy = 500;
    const int start[4][2] = {{74, -84}, {74, -21}, {-74, -84}, {-74, -21}};
    const int target[4][2] = {{377, -144}, {377, 144}, {-377, -144}, {-377, 144}};

    fixture::EffectArt sevenFrames = fixture::UniformEffectArt({7}, 3);
    jObject_Effect* volley = Fresh(1240, 0, 0, kMe, &sevenFrames);
    volley->SetDirection(-1);
    std::vector<Fired> fired;
    for (int pass = 1; pass <= 18; ++pass) {
        stage->UpdateObjects();
        for (jObject_Effect* s : AllOfKind(1239)) {
            bool known = false;
            for (const Fired& f : fired) known = known || f.shot == s;
            if (known) continue;
            // Fired this pass and already moved once along its line: find its start.
            int index = -1;
            for (int i = 0; i < 4; ++i) {
                const double dx = s->GetX() - (kOx + start[i][0]), dy = s->GetY() - (kOy + start[i][1]);
                if (std::hypot(dx, dy) < 10.5) index = i;
            }
            fired.push_back({pass, index, s});
        }
    }
    ASSERT_EQ(fired.size(), 5u);
    const int passes[5] = {1, 4, 7, 10, 16}, indexes[5] = {2, 3, 0, 1, 0};
    for (int k = 0; k < 5; ++k) {
        const Fired& f = fired[k];
        EXPECT_EQ(f.pass, passes[k]) << k;
        EXPECT_EQ(f.index, indexes[k]) << k;
        ASSERT_GE(f.index, 0);
        // 10 pixels a pass (timer 200 / 20) from the start toward the target, each pass it
        // lived including the one that fired it.
        const double sx = kOx + start[f.index][0], sy = kOy + start[f.index][1];
        const double tx = kOx + target[f.index][0], ty = kOy + target[f.index][1];
        const double len = std::hypot(tx - sx, ty - sy), run = 10.0 * (18 - f.pass + 1);
        const double wantX = sx + (tx - sx) / len * run, wantY = sy + (ty - sy) / len * run;
        EXPECT_NEAR(f.shot->GetX(), wantX, 0.15) << k;  // places are kept to a tenth
        EXPECT_NEAR(f.shot->GetY(), wantY, 0.15) << k;
        EXPECT_EQ(f.shot->Timer(), 200 - static_cast<int>(run)) << k;
        EXPECT_FLOAT_EQ(f.shot->m_fAlpha, 255.0f - 12.75f * static_cast<float>(18 - f.pass + 1)) << k;
        const int left = static_cast<int>(wantX) - 160, top = static_cast<int>(wantY) - 120;
        const auto [x, y] = screen.Draw(*f.shot, left, top);
        EXPECT_NEAR(x, wantX - left, 1.0) << k;
        EXPECT_NEAR(y, wantY - top, 1.0) << k;
    }
    // The last frame fires once more and the volley ends with it.
    for (int pass = 19; pass <= 21; ++pass) stage->UpdateObjects();
    EXPECT_FALSE(volley->m_bActive);
    EXPECT_EQ(LiveOfKind(1239), 5);  // the first shot faded out on pass 20
    // Twenty fade steps after the last one fired, the pool holds none of them.
    for (int pass = 22; pass <= 37; ++pass) stage->UpdateObjects();
    EXPECT_EQ(LiveOfKind(1239), 1);
    stage->UpdateObjects();
    EXPECT_EQ(LiveOfKind(1239), 0);
}
