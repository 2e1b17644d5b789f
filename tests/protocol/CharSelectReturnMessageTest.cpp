// Message 790 end to end: the loopback field server sends the header alone and the stage is
// asked, once per message, to leave for the character select.
#include <gtest/gtest.h>

#include "StageMessageFixture.h"
#include "stage/CharSelectReturnPending.h"

namespace {

using namespace statefix;

class CharSelectReturnMessage : public StageMessageTest {
protected:
    CharSelectReturnMessage() : StageMessageTest({}) {}
    void Reset() override { g_nCharSelectReturnsPending = 0; }
};

}  // namespace

TEST_F(CharSelectReturnMessage, EachMessageAsksTheStageOnce) {
    ASSERT_TRUE(Send(790, {}));
    EXPECT_EQ(g_nCharSelectReturnsPending, 1);
    ASSERT_TRUE(Send(790, {}, true));
    EXPECT_EQ(g_nCharSelectReturnsPending, 2);
}
