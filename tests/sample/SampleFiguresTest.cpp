// The character list and creation find every worn piece they ask for in the sample avatar
// packs: each job's dress in both bodies (the default body 8110011 among them) and weapons,
// every hair and eye of both bodies, and the training grounds find the tutorial costume's tunic
// and sword for either gender, each with a motion of every player action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/CTutorial.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/SampleClientData.h"
#include "support/ScopedCwd.h"

namespace {

class SampleFigures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture::WriteStartupMediaFiles(m_cwd.Path()));
        plat::fs::InvalidateCache();
        m_saved = g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        for (const fixture::AvatarPackFile& p : fixture::AvatarPackFiles()) {
            const std::u16string base = u"./data/Avatar/" + std::u16string(p.base, p.base + std::char_traits<char>::length(p.base));
            ASSERT_TRUE(LoadSpritePackWithMotions(p.pack, (base + u".csp").c_str(), (base + u".cmo").c_str(), true))
                << p.base;
        }
    }
    void TearDown() override {
        delete g_pSpritePackList;
        g_pSpritePackList = m_saved;
        plat::fs::InvalidateCache();
    }
    fixture::ScopedCwd m_cwd{"samplefigures"};
    jSpritePackList* m_saved = nullptr;
};

TEST_F(SampleFigures, EveryPieceOfTheRoadHasASpriteAndAMotion) {
    std::vector<int> items = {8110011};
    for (int job = 0; job < kJobCount; ++job) {
        const JobRow& row = GetJobRow(job);
        for (int d : row.dress) items.push_back(d);
        for (int w : row.weapon)
            if (w != 0) items.push_back(w);
    }
    for (int body : {1, 2}) {
        for (int i = 0; i < kHairPerBody; ++i) items.push_back(HairItem(body, i));
        for (int i = 0; i < kEyesPerBody; ++i) items.push_back(EyeItem(body, i));
        // The costume's other pieces have no pictures: their places stay empty.
        int32_t costume[11];
        TutorialCostume(body, costume);
        items.push_back(costume[0]);  // the weapon
        items.push_back(costume[1]);  // the dress
    }
    for (int id : items) {
        jSprite* s = GetAvatarSprite(id);
        jMotion* m = GetAvatarMotion(id);
        ASSERT_NE(s, nullptr) << id;
        ASSERT_NE(m, nullptr) << id;
        EXPECT_GT(s->GetFrameCount(), 0) << id;
        // A player plays actions up to 31 (stand, walk, attack, ...): each must be there.
        EXPECT_GE(m->m_nActionCount, 32) << id;
    }
}

}  // namespace
