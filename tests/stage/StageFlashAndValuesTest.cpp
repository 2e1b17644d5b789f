// The stage's Flash state, kept only while its movie runner runs, and the six skill-target
// values of a player read by index.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "media/misc/PFlashHost.h"
#include "media/misc/PFlashRun.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"

namespace {

// Checks three small queries of a stage: whether a bonus counter is above its threshold, whether a
// movie is playing, and what a player's skill-target values read as by index. Each test builds its
// own objects on the stack and walks a table of cases, so none of them leans on a fixture. The
// threshold is strict: 100 gives false and 101 gives true.
TEST(StageBonus, TheBonusCountsOnlyAbove100) {
    MyStage stage;
    const struct {
        int32_t counter;
        bool above;
    } cases[] = {{0, false}, {100, false}, {101, true}, {-200, false}, {INT32_MAX, true}};
    for (const auto& c : cases) {
        stage.m_nBonusCounter = c.counter;
        EXPECT_EQ(stage.IsBonusAbove100(), c.above) << c.counter;
    }
}

TEST(StageFlash, APlayingMovieNeedsARunnerThatRuns) {
    MyStage stage;
    PFlashRun run;
    struct Case {
        const char* name;
        bool runner, available, host, finished, on, playing;
    };
    const Case cases[] = {
        {"no runner", false, true, true, false, true, false},
        {"unavailable", true, false, true, false, true, false},
        {"no host", true, true, false, false, true, false},
        {"finished", true, true, true, true, true, false},
        {"running", true, true, true, false, true, true},
        {"switched off", true, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        stage.m_pFlashRun = c.runner ? &run : nullptr;
        run.m_bAvailable = c.available;
        run.m_pHost = c.host ? std::make_unique<PFlashHost>() : nullptr;
        if (run.m_pHost) run.m_pHost->m_bFinished = c.finished;
        // Preset to the opposite of the expected answer, so a case cannot pass on what the one
        // before it left in the flag.
        stage.m_bFlashPlaying = !c.playing;
        stage.SetFlashPlaying(c.on);
        EXPECT_EQ(stage.IsFlashPlaying(), c.playing) << c.name;
    }
    // run is declared after stage and so is destroyed first; clearing the pointer keeps the stage
    // from outliving a runner it still points to.
    stage.m_pFlashRun = nullptr;
}

TEST(StagePlayerValues, SixValuesReadUnsignedAndOtherIndexesGiveMinusOne) {
    jObject_Player player;
    jObject_MyPlayer me;
    jObject other;
    const int16_t values[6] = {0, 1, -1, 300, -2, 32767};
    for (int i = 0; i < 6; ++i) player.m_asSkillTargetId[i] = me.m_asSkillTargetId[i] = values[i];
    // The int16_t values come back as unsigned 16-bit numbers, -1 as 65535 and -2 as 65534, which
    // leaves -1 free to mean no value.
    const int want[6] = {0, 1, 65535, 300, 65534, 32767};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(MyStage::GetPlayerValue6(&player, i), want[i]) << i;
        EXPECT_EQ(MyStage::GetPlayerValue6(&me, i), want[i]) << i;
    }
    for (int i : {-1, 6, 100}) EXPECT_EQ(MyStage::GetPlayerValue6(&player, i), -1) << i;
    EXPECT_EQ(MyStage::GetPlayerValue6(nullptr, 0), -1);
    EXPECT_EQ(MyStage::GetPlayerValue6(&other, 0), -1);
}

}  // namespace
