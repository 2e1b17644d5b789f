// The sample monster's motion holds every action the field server's records and the monster's
// own update put it in. A monster whose motion lacks the action a record asks for keeps the one
// it was in: a hit would leave it standing with the hit's push as its walking speed (it crosses
// the field to and fro, running into the player), and its death would never fade it out.
#include <gtest/gtest.h>

#include <string>

#include "media/jMotion.h"
#include "platform/FileSystem.h"
#include "support/FixtureDir.h"
#include "support/SampleScenery.h"

namespace {

TEST(SampleMonsterMotion, HasAFramedActionForEachStateTheServerPutsItIn) {
    fixture::FixtureDir dir("samplemonstermotion");
    ASSERT_TRUE(fixture::WriteSampleScenery(dir.Path()));
    plat::fs::InvalidateCache();
    const std::u16string path = (dir.Path() / "Data/OBJ/Monster/M000101.mot").u16string();
    jMotion motion;
    ASSERT_TRUE(motion.Load(path.c_str()));
    const struct {
        const char* state;
        int action;
    } states[] = {
        {"standing (a stand record, and where a hit's slide ends)", 0},
        {"walking (a walk record)", 1},
        {"being hit (a hit record: the flinch its push slides in)", 3},
        {"dying (a death record: the slide its fade-out follows)", 4},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        EXPECT_GT(motion.GetFrameCount(s.action), 0);
    }
    plat::fs::InvalidateCache();
}

}  // namespace
