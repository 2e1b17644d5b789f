// The shadow's life: summoned by packet 391 (strength-scaled combat values), fading in and out,
// kept inside the map, and reset without an owner.
#include <cstring>
#include <string>

#include "PlayerShadowFixture.h"
#include "core/CLog.h"
#include "net/GameHeader.h"
#include "stage/MyStage.h"
#include "support/LearnedSkills.h"
#include "support/BuffBarHolder.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

using shfix::kMe;
using shfix::kStandY;

// Packet 391 as the handler reads it: a header in the first 12 bytes, the player's id at offset 12
// and the state at 16, where 1 summons and 0 dismisses.
std::vector<uint8_t> ShadowPacket(int32_t id, int32_t state, int length = 20) {
    std::vector<uint8_t> p(20, 0);
    WriteGameHeader(p.data(), kGameMagic, 391, 20, 0);
    std::memcpy(p.data() + 12, &id, 4);
    std::memcpy(p.data() + 16, &state, 4);
    // The header keeps saying 20 bytes, so with length 19 only the size passed to the handler
    // tells that the packet is cut.
    p.resize(static_cast<size_t>(length));
    return p;
}

// The base fixture leaves a live shadow in slot 0. The constructor empties that slot again, so an
// active shadow there can only come from a packet.
class ShadowLife : public shfix::ShadowWorld {
protected:
    ShadowLife() : sprite(objfix::MakeSprite({objfix::Solid16(4, 4, 0x801F)})) {
        me->SetSprite(sprite.get());
        s->Reset();
        s->m_bActive = false;
        s->m_pOwner = nullptr;
    }
    void Packet(int32_t id, int32_t state, int length = 20) {
        const auto p = ShadowPacket(id, state, length);
        // The handler is called directly with the bytes, so the summon has taken effect by the
        // time this returns and a test can check the slot at once.
        g_MyStage.OnPlayerShadow(p.data(), static_cast<int>(p.size()));
    }
    void LearnShadow(int32_t id, int8_t level) {
        fixture::LearnSkillAt(1, 0, id, level);
    }
    std::unique_ptr<jSprite> sprite;
};

// Each value becomes value x strength / 100 with the fraction cut: at 50, 2001 gives 1000 and -301
// gives -150; at 150, 11 gives 16 and -3 gives -4. At 200 the unsigned 4294967295 is held at its
// maximum, which reads back as -1, and the 16-bit values stay at 32767 and -32768.
TEST_F(ShadowLife, AnOwnSummonMakesSlotZeroWithStrengthScaledValues) {
    struct Case {
        int32_t skill;
        float strength;
        int32_t w[4];
        int16_t c[4];
        int32_t sw[4];
        int16_t sc[4];
    } cases[] = {
        // r = 0.5: toward zero; the 32-bit values are read as unsigned (-1 is 4294967295).
        {31206, 50.0f, {1000, 2001, -1, 0}, {301, -301, 32767, 1}, {500, 1000, 2147483647, 0}, {150, -150, 16383, 0}},
        {32206, 150.0f, {10, 11, 3, 200}, {2, -3, 100, 0}, {15, 16, 4, 300}, {3, -4, 150, 0}},
        // A product beyond the cell is held at its largest value, never wrapped.
        {31206, 200.0f, {-1, 0, 0, 0}, {32767, -32768, 0, 0}, {-1, 0, 0, 0}, {32767, -32768, 0, 0}},
    };
    for (const Case& c : cases) {
        LearnShadow(c.skill, 5);
        // The strength fills value row 1 at every level, so the learned level 5 picks the same
        // number as any other valid level would.
        Skills({{c.skill, 0}}, c.strength);
        std::memcpy(g_MyInfoState.m_Combat.anW, c.w, sizeof c.w);
        std::memcpy(g_MyInfoState.m_Combat.asCombat, c.c, sizeof c.c);
        me->m_szName = u"mine";
        Packet(kMe, 1);
        jObject_PlayerShadow* made = world->m_Shadows.Get(0);
        ASSERT_TRUE(made->m_bActive) << c.skill;
        EXPECT_EQ(made->m_nServerId, kMe);
        EXPECT_EQ(made->GetOwner(), me.get());
        EXPECT_EQ(made->m_bShadowCopy, 1);
        // Fade state 1 at alpha 0 is a shadow just made. From the second case on, it also shows
        // that the summon replaced the shadow still standing in slot 0.
        EXPECT_EQ(made->m_nFadeState, 1);
        EXPECT_EQ(made->m_fAlpha, 0.0f);
        EXPECT_EQ(std::u16string(made->m_szName.c_str()), u"mine");
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(g_MyInfoState.m_Combat.anShadowW[i], c.sw[i]) << c.skill << " value " << i;
            EXPECT_EQ(g_MyInfoState.m_Combat.asShadowCombat[i], c.sc[i]) << c.skill << " combat " << i;
        }
        g_MyInfoState.m_Combat.Clear();
        g_MyInfoState.m_nHP = g_MyInfoState.m_nMaxHP = 100;
    }
}

// A summon needs the learned skill, its record and a strength value in row 1 at the learned level.
// The first two failures are silent, the others write a log line. With rows = 1 the record holds
// only row 0, so there is no strength to read.
TEST_F(ShadowLife, NoOwnShadowWithoutTheSkillItsRecordOrAStrengthInsideTheValues) {
    fixture::ScopedCwd cwd("shadowlog");
    // Opened after the working directory has changed, because the log is read back from that
    // directory.
    g_Log.Open();
    struct Case {
        const char* what;
        int32_t learned;
        int8_t level;
        bool record;
        int rows;
        bool logged;
    } cases[] = {
        {"not learned", 0, 5, true, 3, false},
        {"no record", 31206, 5, false, 3, false},
        {"level 41", 31206, 41, true, 3, true},
        {"level 0", 31206, 0, true, 3, true},
        {"no strength row", 31206, 5, true, 1, true},
    };
    for (const Case& c : cases) {
        LearnShadow(c.learned, c.level);
        if (c.record)
            Skills({{31206, 0}}, 80.0f, c.rows);
        else
            g_M000011Tbl = M000011Tbl();
        Packet(kMe, 1);
        EXPECT_FALSE(world->m_Shadows.Get(0)->m_bActive) << c.what;
        // The whole log is searched each time, so a line from an earlier case would still be
        // found. The cases that expect no line must therefore stay first in the table.
        const auto log = fixture::ReadAll(cwd.Path() / "Vesk.log");
        const bool logged = std::string(log.begin(), log.end()).find("has no strength value") != std::string::npos;
        EXPECT_EQ(logged, c.logged) << c.what;
    }
}

TEST_F(ShadowLife, AShortPacketIsDroppedAndAnotherPlayersSummonTakesAFreeSlot) {
    LearnShadow(31206, 5);
    Skills({{31206, 0}}, 50.0f);
    Packet(kMe, 1, 19);
    EXPECT_FALSE(world->m_Shadows.Get(0)->m_bActive) << "19 bytes";

    Packet(555, 1);  // nobody of that id on the map
    for (int i = 0; i < jProject::kShadows; ++i) EXPECT_FALSE(world->m_Shadows.Get(i)->m_bActive);

    jObject_Player* other = world->GetPlayer(3);
    // Body resets the object, so the sprite and the id that the packet is matched against have to
    // be set after it.
    Body(*other, 700);
    other->SetSprite(sprite.get());
    other->m_nServerId = 555;
    Packet(555, 1);
    jObject_PlayerShadow* made = world->m_Shadows.Get(1);
    ASSERT_TRUE(made->m_bActive);
    EXPECT_EQ(made->m_nServerId, 555);
    EXPECT_EQ(made->GetOwner(), other);
    EXPECT_FALSE(world->m_Shadows.Get(0)->m_bActive);

    // A second summon replaces the first.
    Packet(555, 1);
    // Counting over the whole pool catches a second copy in whichever slot it might land.
    int live = 0;
    for (int i = 0; i < jProject::kShadows; ++i) live += world->m_Shadows.Get(i)->m_bActive ? 1 : 0;
    EXPECT_EQ(live, 1);
}

// Each step adds 5.625, which a float holds exactly, so the alphas can be compared for equality.
// Step 26 gives 146.25, shown as 146 in the colour's top byte; step 27 would give 151.875 and is
// held at 150 (0x96). The step after that jumps to 255.
TEST_F(ShadowLife, ItFadesInTo150In27StepsThenShowsOpaque) {
    LearnShadow(31206, 5);
    Skills({{31206, 0}}, 50.0f);
    Packet(kMe, 1);
    jObject_PlayerShadow* sh = world->m_Shadows.Get(0);
    ASSERT_TRUE(sh->m_bActive);
    const RECT view{0, 0, 1280, 640};
    for (int k = 1; k <= 26; ++k) {
        sh->Process(view);
        EXPECT_EQ(sh->m_fAlpha, 5.625f * static_cast<float>(k)) << k;
        EXPECT_EQ(sh->m_dwColor >> 24, static_cast<uint32_t>(5.625f * static_cast<float>(k))) << k;
        EXPECT_EQ(sh->m_dwColor & 0xFFFFFF, 0xFFFFFFu) << k;
        EXPECT_EQ(sh->m_nFadeState, 1) << k;
    }
    sh->Process(view);
    EXPECT_EQ(sh->m_fAlpha, 150.0f);
    EXPECT_EQ(sh->m_nFadeState, 0);
    EXPECT_EQ(sh->m_dwColor, 0x96FFFFFFu);
    sh->Process(view);
    EXPECT_EQ(sh->m_fAlpha, 255.0f);
    EXPECT_EQ(sh->m_dwColor, 0xFFFFFFFFu);
}

// The shadow has not been processed since its summon, so its alpha is still 0 and the dismissal
// itself sets 255. After 45 steps 255 - 253.125 = 1.875 is left; the 46th step would go below
// zero, so alpha ends at 0 and the slot is freed.
TEST_F(ShadowLife, ADismissalFadesItOutFrom255In46Steps) {
    LearnShadow(31206, 5);
    Skills({{31206, 0}}, 50.0f);
    Packet(kMe, 1);
    jObject_PlayerShadow* sh = world->m_Shadows.Get(0);
    fixture::BuffBarHolder bar;
    bar.Show({31206});
    Packet(kMe, 0);
    EXPECT_EQ(sh->m_nFadeState, 2);
    EXPECT_EQ(sh->m_fAlpha, 255.0f);
    EXPECT_FALSE(bar.Shows(31206)) << "state 0 of the own shadow takes its icons away";
    const RECT view{0, 0, 1280, 640};
    for (int k = 1; k <= 45; ++k) {
        sh->Process(view);
        ASSERT_TRUE(sh->m_bActive) << k;
        EXPECT_EQ(sh->m_fAlpha, 255.0f - 5.625f * static_cast<float>(k)) << k;
    }
    sh->Process(view);
    EXPECT_FALSE(sh->m_bActive);
    EXPECT_EQ(sh->m_fAlpha, 0.0f);
    EXPECT_EQ(sh->m_nFadeState, 0);
}

TEST_F(ShadowLife, ADyingShadowHoldsItsAlphaUntilItsLastFrameIsSpent) {
    Body(*s, 400);
    s->m_nServerId = kMe;
    s->m_pOwner = me.get();
    s->m_nFadeState = 2;
    s->m_fAlpha = 255.0f;
    s->m_nReverseMode = 1;
    s->m_nSkillID = 32406;  // its motion holds on its last frame when it ends
    s->ChangeAction(8);     // a motion that does not loop: two frames of four steps
    const RECT view{0, 0, 1280, 640};
    int held = 0;
    for (int k = 0; k < 30; ++k) {
        s->Process(view);
        // The first change of alpha ends the hold; the limit of 30 steps only keeps the loop
        // finite if the fade never starts.
        if (s->m_fAlpha != 255.0f) break;
        EXPECT_FALSE(s->IsLastFrame() && s->GetFrameDelay() <= 0) << "held on a spent frame at step " << k;
        ++held;
    }
    EXPECT_EQ(held, 7) << "two frames of four steps: the last one is spent at the eighth update";
    EXPECT_TRUE(s->IsLastFrame() && s->GetFrameDelay() <= 0);
    // The update that spends the last tick also takes the first fade step, so alpha is already
    // 249.375 here.
    EXPECT_EQ(s->m_fAlpha, 255.0f - 5.625f);
}

class ShadowStep : public shfix::ShadowWorld {};

// The map is 1280 wide and x is kept 25 pixels from either side, so 10 becomes 25 and 1270 becomes
// 1255. A y above 100 is set to 100 and the vertical speed cleared; a shadow already at 100 is not
// asserted to stop.
TEST_F(ShadowStep, ItStaysInsideTheMapAndBelowY100) {
    struct Case {
        double x, y, ox;
        double ex, ey;
        bool stopped;
    } cases[] = {
        {10, kStandY, 60, 25, kStandY, false},
        {1270, kStandY, 1200, 1255, kStandY, false},
        {400, 60, 500, 400, 100, true},
        {400, 100, 500, 400, 100, false},
    };
    for (const Case& c : cases) {
        Body(*s, c.x, c.y);
        s->m_nServerId = kMe;
        s->m_pOwner = me.get();
        // Without gravity, only the speed set below and the map limits act on y.
        s->m_bGravity = 0;
        Owner(c.ox, c.y);
        s->SetSpeed(-3.0f);
        s->Process(RECT{0, 0, 1280, 640});
        EXPECT_EQ(s->GetX(), c.ex) << c.x << "," << c.y;
        if (c.stopped) {
            EXPECT_EQ(s->GetY(), c.ey) << c.y;
            EXPECT_EQ(s->m_fMaxSpeed, 0.0f) << c.y;
        }
    }
}

// Process, not Update, does the cleanup: it answers false, frees the slot and clears the cooldown
// and the target.
TEST_F(ShadowStep, WithoutAnOwnerItIsResetAndProcessSaysSo) {
    s->m_pOwner = nullptr;
    s->m_nAttackCooldown = 30;
    s->m_nTargetMonsterId = 4;
    EXPECT_FALSE(s->Process(RECT{0, 0, 1280, 640}));
    EXPECT_FALSE(s->m_bActive);
    EXPECT_EQ(s->m_nAttackCooldown, 0);
    EXPECT_EQ(s->m_nTargetMonsterId, -1);
    EXPECT_TRUE(s->Update()) << "Update answers true without an owner";
}

// Dropping takes two calls: the first Process clears the owner pointer, and the next finds no
// owner and resets the shadow.
TEST_F(ShadowStep, AnOwnerThatIsNoLongerInTheWorldIsDropped) {
    auto stray = std::make_unique<jObject_Player>();  // neither the local player nor a pool slot
    s->m_pOwner = stray.get();
    const RECT view{0, 0, 1280, 640};
    s->Process(view);
    EXPECT_EQ(s->GetOwner(), nullptr);
    EXPECT_FALSE(s->Process(view));
    EXPECT_FALSE(s->m_bActive);
}

// The owner stands 50 pixels to the right but faces left, so -1 can only be the owner's facing and
// not the direction towards it.
TEST_F(ShadowStep, WithBothTargetsUnsetAndTheOwnerNearItStandsWithTheOwnersFacing) {
    me->SetDirection(-1);
    s->SetDirection(1);
    Place(450, kStandY, 500, kStandY);
    s->m_fSpeed = 0.0f;
    s->Think();
    EXPECT_EQ(s->GetDirection(), -1);
    EXPECT_EQ(s->m_fSpeed, 0.0f);
    EXPECT_EQ(s->m_bFollowing, 0);
}

TEST_F(ShadowStep, TheAttackCooldownAndTheWarpCountdownRunDown) {
    s->m_nAttackCooldown = 2;
    s->m_nWarpCountdown = 6;
    s->m_byReportState = 1;
    const RECT view{0, 0, 1280, 640};
    s->Process(view);
    EXPECT_EQ(s->m_nAttackCooldown, 1);
    EXPECT_EQ(s->m_nWarpCountdown, 5);
    EXPECT_EQ(s->m_byReportState, 2) << "at 5 the shadow is placed beside its owner";
    // Setting the countdown to 0 by hand skips the steps in between; the next Process then returns
    // the report state to 0, ending the warp.
    s->m_nWarpCountdown = 0;
    s->Process(view);
    EXPECT_EQ(s->m_nAttackCooldown, 0);
    EXPECT_EQ(s->m_byReportState, 0);
}

}  // namespace
