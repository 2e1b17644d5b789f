// The fishing and collecting messages of the loopback field server and the keys that wait on
// them: the gathering states the messages keep hold the arrows with their own lines, and the
// player's two activity values hold the tools, until the message that ends the activity.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Input.h"
#include "protocol/GatheringMessages.h"
#include "stage/MyStage.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MyInfoStateReset.h"
#include "support/StageActionFixture.h"
#include "support/ScopedTextTables.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kMe = 7;
constexpr int kLeftKey = 0xCB;

class GatheringKeys : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(lineTexts.Loaded());
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;  // the money marker is taken only then
        welcome.playerIndex = kMe;
        Start();
        input = stageaction::HeadlessInput(false);
        project = stageaction::CurrentProject(map);
        stage = std::make_unique<MyStage>();
        motion = stageaction::KeysMotion();
        stageaction::PlaceLocalPlayer(*stage, me, *motion);
        me.m_bActive = true;
        me.m_nServerId = kMe;
        g_nTheme = 2, g_nStage = 1;
        g_SystemMsg = CSystemMsg();
        // Typing in a box would hold every key.
        g_bEditFocus = false;
    }
    void TearDown() override {
        g_byFishingStage = g_byCollectState = 0;
        stageaction::LeaveKeyWorld(input, *project, stage, me);
        g_nTheme = g_nStage = 0;
        g_SystemMsg = CSystemMsg();
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // The message, handled once the money marker after it has been (plain and wrapped by turns).
    void Deliver(uint16_t id, const Bytes& body) {
        wrapped = !wrapped;
        ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(id, body)}, wrapped));
    }
    // Message 225: player index, value, stage byte.
    void Fishing(int32_t value, uint8_t stageByte) {
        Bytes b(12, 0);
        std::memcpy(b.data(), &kMe, 4);
        std::memcpy(b.data() + 4, &value, 4);
        b[8] = stageByte;
        Deliver(225, b);
    }
    // Message 306: player index, value.
    void Collecting(int32_t value) {
        Bytes b(8, 0);
        std::memcpy(b.data(), &kMe, 4);
        std::memcpy(b.data() + 4, &value, 4);
        Deliver(306, b);
    }
    // A fresh press of the left arrow, on an empty line list.
    void PressLeft() {
        g_SystemMsg = CSystemMsg();
        plat::input::SetKey(kLeftKey, false);
        input->Update();
        plat::input::SetKey(kLeftKey, true);
        input->Update();
    }
    // The arrow's line of the text ("t<id>"), rose for 1600.
    static bool RoseLine(int32_t id) {
        const std::string want = "t" + std::to_string(id);
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.m_aszText[i]) == std::u16string(want.begin(), want.end()) &&
                g_SystemMsg.m_anRed[i] == 255 && g_SystemMsg.m_anGreen[i] == 50 && g_SystemMsg.m_anBlue[i] == 50)
                return true;
        return false;
    }

    fixture::ScopedTextTables lineTexts{{{1120018, "t1120018"}, {1120051, "t1120051"}}, {}};
    std::unique_ptr<cInputLayer> input;
    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<MyStage> stage;
    jObject_MyPlayer me;
    std::unique_ptr<jMotion> motion;
    bool wrapped = false;
};

TEST_F(GatheringKeys, TheArrowsWaitWhileTheLineIsOutOrTheCollectingRunsAndMoveOnceItEnds) {
    PressLeft();
    EXPECT_FALSE(stage->ProcessBlockedStateKeys(&me)) << "no activity yet";

    // A bite: the fishing state is kept by the message, on the player and for the keys.
    Fishing(0, 1);
    EXPECT_EQ(me.GetActivity(0), 1);
    PressLeft();
    EXPECT_TRUE(stage->ProcessBlockedStateKeys(&me));
    EXPECT_TRUE(RoseLine(1120018));
    // The line pulled in ends it.
    Fishing(5, 0);
    EXPECT_EQ(me.GetActivity(0), 0);
    PressLeft();
    EXPECT_FALSE(stage->ProcessBlockedStateKeys(&me));
    EXPECT_FALSE(RoseLine(1120018));

    // Collecting starts, then stops.
    Collecting(1);
    EXPECT_EQ(me.GetActivity(1), 1);
    PressLeft();
    EXPECT_TRUE(stage->ProcessBlockedStateKeys(&me));
    EXPECT_TRUE(RoseLine(1120051));
    Collecting(-1);
    EXPECT_EQ(me.GetActivity(1), 0);
    PressLeft();
    EXPECT_FALSE(stage->ProcessBlockedStateKeys(&me));
}

}  // namespace
