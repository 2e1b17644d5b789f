// The chain counter's display: its art loaded once, the letter's pulse with the trail it
// leaves, the digits showing the count, the tiers, and the number's pop; nothing moves while a
// piece of its art is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/jMotion.h"
#include "objects/jObject.h"
#include "protocol/CChainCounter.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"

namespace {

class ChainCounter : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<fixture::SolidFrame> frames;
        for (int i = 0; i < 10; ++i) frames.push_back({8, 8, static_cast<uint32_t>(i * 20) << 16});
        fixture::MotionRecord mot;
        mot.name = "chain";
        fixture::MotionActionRecord action;
        action.name = "a0";
        for (int16_t i = 0; i < 10; ++i) action.frames.push_back(fixture::Frame(2, i));
        mot.actions.push_back(action);
        for (const char* name : {"ChaineffectLetter", "ChaineffectBKAni", "number1", "number0", "ChaineffectNumberAni"}) {
            cwd.Dir().Write(std::string(name) + ".spr", fixture::SolidSpriteFile(frames));
            cwd.Dir().Write(std::string(name) + ".mot", fixture::WriteMotion(mot));
        }
        g_nChainCount = 0;
    }
    void TearDown() override { g_nChainCount = 0; }
    void Links(int n) {
        for (int i = 0; i < n; ++i) chain.OnChainLink(0);
    }

    fixture::ScopedCwd cwd{"chaincounter"};
    CChainCounter chain;
};

TEST_F(ChainCounter, LoadsItsArtOnce) {
    chain.Load();
    ASSERT_TRUE(chain.m_bLoaded);
    ASSERT_NE(chain.m_Digit1.pObject, nullptr);
    jObject* digit = chain.m_Digit1.pObject;
    EXPECT_TRUE(digit->IsLoop());
    EXPECT_EQ(chain.m_Number.pObject->m_nCoordMode, 1);
    EXPECT_EQ(chain.m_Digit0.pObject->m_nCoordMode, 2);
    chain.Load();
    EXPECT_EQ(chain.m_Digit1.pObject, digit);
    chain.Free();
    EXPECT_FALSE(chain.m_bLoaded);
    EXPECT_EQ(chain.m_Digit1.pObject, nullptr);
}

TEST_F(ChainCounter, TheLetterPulsesAndLeavesItsTrailWhileShrinking) {
    chain.Load();
    Links(3);
    ASSERT_FLOAT_EQ(chain.m_fLetterScale, 0.5f);
    chain.Animate();
    EXPECT_FLOAT_EQ(chain.m_fLetterScale, 0.6f);
    EXPECT_EQ(chain.m_Digit1.pObject->GetFrame(), 2);  // the count less one
    EXPECT_EQ(chain.m_Digit0.pObject->GetFrame(), 2);
    EXPECT_FLOAT_EQ(chain.m_Digit1.pObject->GetScale(), 0.6f);
    for (int i = 0; i < 4; ++i) chain.Animate();
    EXPECT_FLOAT_EQ(chain.m_fLetterStep, -0.1f);  // 1.0 reached: it shrinks
    int trails = 0;
    for (int i = 0; i < 3; ++i) {
        chain.Animate();
        // A trail starts at 200 and fades by 10 in the frame that made it.
        for (const CChainCounter::Trail& t : chain.m_aTrails) trails += t.bActive && t.nAlpha == 190 ? 1 : 0;
    }
    EXPECT_GT(trails, 0);
    for (int i = 0; i < 10; ++i) chain.Animate();
    EXPECT_FLOAT_EQ(chain.m_fLetterScale, 0.4f);  // held at its smallest
    // Each trail fades by 10 a frame and is gone within 20 frames.
    for (int i = 0; i < 20; ++i) chain.Animate();
    for (const CChainCounter::Trail& t : chain.m_aTrails)
        if (t.bActive) EXPECT_GE(t.nAlpha, 1);
}

TEST_F(ChainCounter, TiersFollowTheCount) {
    chain.Load();
    struct Case {
        int links, tier;
    } const cases[] = {{1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}, {5, 2}};
    for (const Case& c : cases) {
        Links(c.links);
        chain.Animate();
        EXPECT_EQ(chain.m_nTier, c.tier) << g_nChainCount;
    }
    EXPECT_EQ(g_nChainCount, 10);
}

TEST_F(ChainCounter, TheNumberPopsShrinkingThenSwellsAndSettles) {
    chain.Load();
    Links(2);
    ASSERT_TRUE(chain.m_bPopActive);
    EXPECT_FLOAT_EQ(chain.m_fPopScale, 3.0f);
    std::vector<int> phases;
    int frames = 0;
    while (chain.m_bPopActive && frames < 200) {
        chain.Animate();
        ++frames;
        if (phases.empty() || phases.back() != chain.m_nPopPhase) phases.push_back(chain.m_nPopPhase);
        if (chain.m_nPopPhase == 1) EXPECT_LE(chain.m_fPopScale, 1.3f);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(chain.m_bPopActive);
    EXPECT_LT(frames, 60);
    EXPECT_EQ(chain.m_Number.pObject->m_dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(chain.m_Number.pObject->GetFrame(), 1);
}

TEST_F(ChainCounter, AMissingPieceOfArtStopsTheAnimation) {
    std::filesystem::remove(cwd.Path() / "number0.mot");
    chain.Load();
    ASSERT_TRUE(chain.m_bLoaded);
    Links(2);
    chain.Animate();
    EXPECT_FLOAT_EQ(chain.m_fLetterScale, 0.5f);
    EXPECT_FLOAT_EQ(chain.m_fPopScale, 3.0f);
}

}  // namespace
