// The conditional NPC dialog buttons: each appears only when the level bracket's event state,
// the server or channel, the guild and alliance, the CW war, the map, the open windows or the
// speaking NPC allow it, and a few leave a shop flag or shop number behind.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NpcScriptFixture.h"
#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "game/NpcConditionalButtons.h"
#include "gui/CGUIManager.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/MessengerGuild.h"
#include "scenes/MyCharSelect.h"
#include "ui/handlers/npc/NpcStoreState.h"
#include "world/MapDrawInputs.h"

namespace {

using npcfix::kSpeechY;

class NpcConditional : public npcfix::NpcScript {
protected:
    void SetUp() override {
        NpcScript::SetUp();
        Neutral();
    }
    void TearDown() override {
        for (auto& d : m_windows) g_GUIManager.m_Dialogs.Remove(g_GUIManager.m_Dialogs.IndexOf(d.get()));
        m_windows.clear();
        Neutral();
        g_pMyPlayer = nullptr;
        NpcScript::TearDown();
    }
    // Every state the conditions read, at values that hold none of them.
    static void Neutral() {
        g_EventPhases = EventPhases{};
        g_bDirectLogin = 0;
        g_MyCharSelect.SetChannelIndex(0);
        g_MyCharSelect.SetServerIndex(0);
        g_GuildValues.nGuildId = -1;
        g_GuildValues.nGrade = -1;
        g_GuildValues.nAllianceId = -1;
        g_GuildValues.nRole = 0;
        std::memset(g_CastleValues.abWarRecord, 0, sizeof g_CastleValues.abWarRecord);
        g_nTheme = g_nStage = 0;
        g_bBigSnowman = 0;
        g_bGaboShopOpen = g_b8YearsShopOpen = g_bLegendWeaponShopOpen = 0;
        g_nStoreNpcId = 0;
    }
    void OpenWindow(int id) {
        m_windows.push_back(std::make_unique<CGUIDialog>(id));
        m_windows.back()->SetVisible(true);
        g_GUIManager.m_Dialogs.Add(m_windows.back().get());
    }
    // The ids of the buttons one call adds.
    std::vector<int> Added(const std::string& call) {
        g_NpcDialog.RemoveTempControls();
        EXPECT_EQ(Run(call), "") << call;
        std::vector<int> ids;
        for (CGUIButton* b : Buttons()) ids.push_back(b->m_nID);
        return ids;
    }
    std::vector<std::unique_ptr<CGUIDialog>> m_windows;
};

TEST_F(NpcConditional, LevelBracketEventStates) {
    g_MyCharSelect.SetChannelIndex(5);
    g_EventPhases.byLowerPhase = 3;
    g_MyInfoState.m_byLevel = 119;
    EXPECT_EQ(Added("ADD_WARP_YANGTEMPLE(1)"), std::vector<int>{49265});
    g_MyInfoState.m_byLevel = 120;  // the other bracket's state (0) is read now
    EXPECT_TRUE(Added("ADD_WARP_YANGTEMPLE(1)").empty());
    g_EventPhases.byUpperPhase = 3;
    g_MyCharSelect.SetChannelIndex(4);
    EXPECT_TRUE(Added("ADD_WARP_YANGTEMPLE(1)").empty());
    g_bDirectLogin = 1;
    EXPECT_EQ(Added("ADD_WARP_YANGTEMPLE(1)"), std::vector<int>{49265});

    struct Case {
        uint8_t state;
        bool delivery;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    g_bDirectLogin = 0;
    for (const Case& c : cases) {
        g_EventPhases.byUpperPhase = c.state;
        EXPECT_EQ(Added("ADD_EQUIP_DELIVERY(1)").size(), c.delivery ? 1u : 0u) << int(c.state);
        EXPECT_TRUE(Added("ADD_EQUIP_DELIVERY_CURRENT(1)").empty()) << int(c.state);  // channel 4, no login start
    }
    g_MyCharSelect.SetChannelIndex(5);
    g_EventPhases.byUpperPhase = 2;
    EXPECT_EQ(Added("ADD_EQUIP_DELIVERY_CURRENT(1)"), std::vector<int>{49266});
}

TEST_F(NpcConditional, OpenWindowsKeepShopButtonsAndFlagsBack) {
    OpenWindow(70373);
    EXPECT_TRUE(Added("ADD_10JUNGSU_BTN(1)").empty());
    EXPECT_TRUE(Added("ADD_NEW_SHOP_BTN(1, 9)").empty());
    EXPECT_EQ(g_nStoreNpcId, 0);
    EXPECT_EQ(Added("ADD_PROTECT_BTN(1)"), std::vector<int>{49056});  // 70373 is not in its list
    OpenWindow(27000);
    EXPECT_TRUE(Added("ADD_GABO_SHOP_BTN(1)").empty());
    EXPECT_EQ(g_bGaboShopOpen, 0);
    EXPECT_TRUE(Added("ADD_1ST_ANNIVERSARY_SHOP_BTN(1)").empty());
    EXPECT_EQ(Added("ADD_LEGEND_WEAPON_SHOP_BTN(1)"), std::vector<int>{49056});  // always
    EXPECT_EQ(g_bLegendWeaponShopOpen, 1);
    m_windows.back()->SetVisible(false);
    m_windows.front()->SetVisible(false);
    EXPECT_EQ(Added("ADD_GABO_SHOP_BTN(1) ADD_8YEARS_SHOP_BTN(2)"), (std::vector<int>{49056, 49056}));
    EXPECT_EQ(g_bGaboShopOpen, 1);
    EXPECT_EQ(g_b8YearsShopOpen, 1);
    EXPECT_EQ(Added("ADD_NEW_SHOP_BTN(4210002, 9)"), std::vector<int>{49008});
    EXPECT_EQ(g_nStoreNpcId, 9);
    EXPECT_EQ(Buttons()[0]->m_nKeptValue, 4210002);
}

TEST_F(NpcConditional, NpcIdsChooseTheButtonAndItsCaption) {
    struct Case {
        const char* call;
        std::vector<int> ids;
    } cases[] = {
        {"NPC_ANSWER_CANCEL(4315021)", {49104}}, {"NPC_ANSWER_CANCEL(4315022)", {49104}},
        {"NPC_ANSWER_CANCEL(4315023)", {}},      {"ADD_RETURN_WARP_BTN(4392001)", {30049}},
        {"ADD_RETURN_WARP_BTN(4314053)", {30049}}, {"ADD_RETURN_WARP_BTN(4392002)", {30065}},
        {"ADD_RETURN_WARP_BTN(4392003)", {}},    {"NPC_WARP_THEME_52_19(4221001)", {37839}},
        {"NPC_WARP_THEME_52_19(4322011)", {}},   {"NPC_WARP_THEME_51_19(4322011)", {37842}},
    };
    for (const Case& c : cases) EXPECT_EQ(Added(c.call), c.ids) << c.call;
    // The warp value is kept for every NPC, also when no button came.
    EXPECT_TRUE(Added("NPC_WARP_THEME_52_19(4322011)").empty());
    EXPECT_EQ(g_nNpcWarpValue, 4322011);
    // A refused NPC leaves the answers of the buttons already there.
    g_NpcDialog.RemoveTempControls();
    ASSERT_EQ(Run("ADD_STORE_BTN(5) NPC_ANSWER_CANCEL(4315023)"), "");
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(Buttons()[0]->m_nKeptValue, 5);
}

TEST_F(NpcConditional, ServerChannelGuildAndAlliance) {
    EXPECT_TRUE(Added("ADD_BTN_MOTHERSDAY_SYSTEMEVENT_ROSE(1)").empty());
    EXPECT_TRUE(Added("ADD_SOULBOX_STATUS(1)").empty());
    g_MyCharSelect.SetServerIndex(3);
    EXPECT_EQ(Added("ADD_BTN_MOTHERSDAY_SYSTEMEVENT_ROSE(1) ADD_BTN_MOTHERSDAY_SYSTEMEVENT_COSMOS(1)"),
              (std::vector<int>{49333, 49334}));
    g_MyCharSelect.SetServerIndex(1);
    EXPECT_EQ(Added("ADD_SOULBOX_STATUS(1)"), std::vector<int>{49065});

    // A guild master whose guild is in no alliance may create one, off channel 5.
    g_GuildValues.nGuildId = 12;
    g_GuildValues.nGrade = 10;
    g_MyCharSelect.SetChannelIndex(4);
    EXPECT_EQ(Added("ALLI_CREATE(1)"), std::vector<int>{14904});
    g_MyCharSelect.SetChannelIndex(5);
    EXPECT_TRUE(Added("ALLI_CREATE(1)").empty());
    g_bDirectLogin = 1;
    EXPECT_EQ(Added("ALLI_CREATE(1)"), std::vector<int>{14904});
    g_GuildValues.nAllianceId = 3;  // in an alliance: only as its leading guild
    EXPECT_TRUE(Added("ALLI_CREATE(1)").empty());
    g_GuildValues.nRole = 1;
    EXPECT_EQ(Added("ALLI_CREATE(1)"), std::vector<int>{14904});
    g_GuildValues.nGrade = 9;
    EXPECT_TRUE(Added("ALLI_CREATE(1)").empty());

    g_GuildValues.nAllianceId = -2;  // only -1 means none
    EXPECT_EQ(Added("GIVE_REPAY(1)"), std::vector<int>{14909});
    g_GuildValues.nAllianceId = -1;
    EXPECT_TRUE(Added("GIVE_REPAY(1)").empty());

    EXPECT_TRUE(Added("ADD_GIVE_SOULBOX(1)").empty());  // no player object
    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    me.m_nGuildState = 0;
    EXPECT_EQ(Added("ADD_GIVE_SOULBOX(1)"), std::vector<int>{49066});
    g_pMyPlayer = nullptr;
}

TEST_F(NpcConditional, TheCwWarState) {
    g_MyCharSelect.SetChannelIndex(5);
    for (uint8_t state = 0; state <= 5; ++state) {
        g_CastleValues.abWarRecord[2] = state;
        EXPECT_EQ(Added("CW_REQUEST(1)").size(), state != 0 && state != 5 ? 1u : 0u) << int(state);
        EXPECT_EQ(Added("CW_PROCLAMATION(1)").size(), state == 1 ? 1u : 0u) << int(state);
    }
    g_MyCharSelect.SetChannelIndex(4);
    g_CastleValues.abWarRecord[2] = 2;
    EXPECT_TRUE(Added("CW_REQUEST(1)").empty());

    // CW_SHOW at x 20 with the second number of the record in its caption.
    fixture::ScopedTextTables texts({{1012032, "Round %d"}}, {});
    g_CastleValues.abWarRecord[2] = 4;
    const int16_t second = -7;
    std::memcpy(g_CastleValues.abWarRecord + 18, &second, 2);
    EXPECT_EQ(Added("CW_SHOW(1)"), std::vector<int>{14924});
    EXPECT_EQ(Buttons()[0]->m_x, 20);
    EXPECT_EQ(std::u16string(Buttons()[0]->m_szText), u"Round -7");
    g_CastleValues.abWarRecord[2] = 3;
    EXPECT_TRUE(Added("CW_SHOW(1)").empty());
}

TEST_F(NpcConditional, MapAndSnowman) {
    EXPECT_TRUE(Added("ADD_NPC_CHRISTMAS(1)").empty());
    g_nTheme = g_nStage = 1;
    EXPECT_EQ(Added("ADD_NPC_CHRISTMAS(1)"), std::vector<int>{49131});
    EXPECT_TRUE(Added("ADD_EVENT_BTN_CHRISTMAS_BIGSNOWMAN(1)").empty());
    g_bBigSnowman = 1;
    EXPECT_EQ(Added("ADD_EVENT_BTN_CHRISTMAS_BIGSNOWMAN(1)"), std::vector<int>{49418});
    g_nTheme = 2;
    // It reads its argument on any map; the others do not when their state says no.
    EXPECT_NE(Run("ADD_EVENT_BTN_CHRISTMAS_BIGSNOWMAN('x')"), "");
    EXPECT_EQ(Run("ADD_NPC_CHRISTMAS('x')"), "");
}

TEST_F(NpcConditional, TheIndunExitWaitsForTheRewardButtonAndSitsLower) {
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'Hi')"), "");
    EXPECT_EQ(Added("ADD_NPC_WARP_INDUN_EXIT(4200004)"), std::vector<int>{49122});
    // A form-P button would be at 45 + 15 + 15; this one lies lower by the static's height + 45.
    const int height = g_NpcDialog.GetSpeechStatic()->m_height;
    EXPECT_EQ(Buttons()[0]->m_y, kSpeechY + 15 + 15 + height + 45);
    ASSERT_EQ(Run("ADD_NPC_WARP_INDUN_EXIT(1)"), "");
    EXPECT_EQ(Buttons()[1]->m_y, Buttons()[0]->m_y + 15);
    g_NpcDialog.GetButton(16014)->SetVisible(true);
    EXPECT_TRUE(Added("ADD_NPC_WARP_INDUN_EXIT(1)").empty());
    EXPECT_EQ(Run("ADD_NPC_WARP_INDUN_EXIT('x')"), "");  // refused before the argument is read
}

}  // namespace
