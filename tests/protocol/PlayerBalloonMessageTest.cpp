// A player's balloon (544) end to end: the loopback field server sends the record and the stage
// puts the text over the named player, or takes the balloon down for an empty text.
#include <gtest/gtest.h>

#include <string>

#include "StageMessageFixture.h"
#include "objects/jObject_Player.h"

namespace {

using namespace statefix;

class PlayerBalloonMessage : public StageMessageTest {
protected:
    PlayerBalloonMessage() : StageMessageTest({}) {}
    static Bytes Balloon(const std::string& text, int32_t id, int32_t item) {
        Bytes b = Body(40, {{44, 4, id}, {48, 4, item}});
        for (size_t i = 0; i < text.size() && i < 32; ++i) b[i] = static_cast<uint8_t>(text[i]);
        return b;
    }
};

}  // namespace

TEST_F(PlayerBalloonMessage, TheNamedPlayerHoldsTheBalloonUntilAnEmptyTextTakesItDown) {
    jObject_Player& p = Slot(2);
    p.m_bShow = true;
    Slot(5).m_bShow = true;
    ASSERT_TRUE(Send(544, Balloon("hello there", kOther, 9300001)));
    EXPECT_EQ(p.m_nBalloonItem, 9300001);
    EXPECT_EQ(std::u16string(p.m_szOverheadCaption.c_str()), u"hello there");
    EXPECT_EQ(p.m_byOverheadFlag, 1);
    ASSERT_TRUE(Send(544, Balloon("", kOther, 9300001), true));
    EXPECT_EQ(p.m_nBalloonItem, 0);
    EXPECT_EQ(p.m_byOverheadFlag, 0);
    // A player found nowhere changes nothing.
    ASSERT_TRUE(Send(544, Balloon("lost", kThird + 50, 9300001)));
    EXPECT_EQ(p.m_nBalloonItem, 0);
}
