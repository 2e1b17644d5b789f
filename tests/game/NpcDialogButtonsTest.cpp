// The NPC dialog's button script functions: their names in the script state, the placement of
// each layout form below the speech and the last button, captions by NPC, the warp value and
// the answer codes.
#include <string>
#include <vector>

#include "NpcScriptFixture.h"
#include "NpcScriptNames.h"

namespace {

using npcfix::kSpeechY;

class NpcButtons : public npcfix::NpcScript {
protected:
    // The buttons as (id, x, y, answer).
    struct Placed {
        int id, x, y, answer;
        bool operator==(const Placed&) const = default;
    };
    std::vector<Placed> Placement() {
        std::vector<Placed> out;
        for (CGUIButton* b : Buttons()) out.push_back({b->m_nID, b->m_x, b->m_y, b->m_nKeptValue});
        return out;
    }
    std::u16string Caption(size_t i) {
        const auto b = Buttons();
        return i < b.size() ? std::u16string(b[i]->m_szText) : u"(none)";
    }
    void Say(const std::string& text) { ASSERT_EQ(Run("NPC_SAY(4210002, 0, '" + text + "')"), ""); }
};

TEST_F(NpcButtons, EveryNameOfTheGroupsIsAFunctionOfTheScriptState) {
    struct Group {
        const char* const* names;
        size_t count;
    } groups[] = {{npcnames::kButtons, std::size(npcnames::kButtons)}, {npcnames::kEmpty, std::size(npcnames::kEmpty)},
                  {npcnames::kConditional, std::size(npcnames::kConditional)},
                  {npcnames::kSpeech, std::size(npcnames::kSpeech)}, {npcnames::kHelpers, std::size(npcnames::kHelpers)}};
    EXPECT_EQ(groups[0].count, 274u);
    EXPECT_EQ(groups[1].count, 40u);
    EXPECT_EQ(groups[2].count, 26u);
    EXPECT_EQ(groups[3].count, 4u);
    EXPECT_EQ(groups[4].count, 3u);
    for (const Group& g : groups)
        for (size_t i = 0; i < g.count; ++i) {
            lua_getglobal(L, g.names[i]);
            EXPECT_TRUE(lua_iscfunction(L, -1)) << g.names[i];
            lua_pop(L, 1);
        }
}

TEST_F(NpcButtons, EmptyFunctionsAddNothingAndYieldNoValue) {
    for (const char* name : npcnames::kEmpty) {
        ASSERT_EQ(Run(std::string("RESULTS = select('#', ") + name + "(4210002))"), "") << name;
        lua_getglobal(L, "RESULTS");
        EXPECT_EQ(lua_tonumber(L, -1), 0) << name;
        lua_pop(L, 1);
        // They read no argument, so none of the wrong type is an error.
        EXPECT_EQ(Run(std::string(name) + "({})"), "") << name;
    }
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(NpcButtons, EveryButtonFunctionAddsItsButtonWithTheNpcIdAsAnswer) {
    for (const char* name : npcnames::kButtons) {
        g_NpcDialog.RemoveTempControls();
        ASSERT_EQ(Run(std::string(name) + "(4210002)"), "") << name;
        const auto b = Buttons();
        ASSERT_FALSE(b.empty()) << name;
        EXPECT_LE(b.size(), 2u) << name;
        for (CGUIButton* button : b) {
            EXPECT_EQ(button->m_nKeptValue, 4210002) << name;
            EXPECT_FALSE(button->m_bKeep) << name;
            EXPECT_TRUE(button->m_bVisible) << name;
            EXPECT_EQ(button->m_height, 15) << name;
        }
    }
}

TEST_F(NpcButtons, PlainButtonsFollowTheWrappedSpeechAndEachOther) {
    struct Case {
        std::string speech;
        int lines;
    } cases[] = {{std::string(100, 'x') + " three", 3}, {"One line.", 1}};
    for (const Case& c : cases) {
        g_NpcDialog.RemoveTempControls();
        Say(c.speech);
        ASSERT_EQ(Run("ADD_STORE_BTN(4210002) ADD_MOVESOUL_BTN(4210002)"), "");
        const int y0 = kSpeechY + 15 * c.lines + 15;
        EXPECT_EQ(Placement(), (std::vector<Placed>{{49011, 140, y0, 4210002}, {49009, 140, y0 + 15, 4210002}}))
            << c.lines;
        EXPECT_EQ(Caption(0), u"Store");
        EXPECT_EQ(Buttons()[0]->m_width, 30);  // five letters
    }
    // Drawn: the speech's line, an empty row, then the two captions on their rows at 140.
    Draw();
    EXPECT_EQ(InkColumns(kSpeechY, kSpeechY + 15).first, 140);
    EXPECT_EQ(Lit(0, kSpeechY + 15, 640, kSpeechY + 30), 0);
    const auto store = InkColumns(kSpeechY + 30, kSpeechY + 45);
    EXPECT_EQ(store.first, 140);
    EXPECT_LT(store.second, 140 + 30);  // within the caption's 30 pixels
    EXPECT_EQ(InkColumns(kSpeechY + 45, kSpeechY + 60).first, 140);
    EXPECT_EQ(Lit(0, kSpeechY + 60, 640, 480), 0);
}

TEST_F(NpcButtons, TwoColumnFormsFillRowsLeftThenRight) {
    Say("Where to?");
    const int y0 = kSpeechY + 30;
    ASSERT_EQ(Run("NPC_WARP_THEME_1(4210002) NPC_WARP_THEME_10(4210002) NPC_WARP_THEME_1(4210002)"), "");
    EXPECT_EQ(Placement(), (std::vector<Placed>{{49025, 140, y0, 4210002}, {49026, 300, y0, 4210002},
                                                {49025, 140, y0 + 15, 4210002}}));
    // After a plain button at 140 a two-column button takes the right column of its row; a
    // form-H button after one at 300 stays on the row at 305, and only 305 opens a new row.
    g_NpcDialog.RemoveTempControls();
    ASSERT_EQ(Run("ADD_STORE_BTN(1) NPC_WARP_THEME_1(2) NPC_WARP_TO_HELL_OF_GUILIN(3) NPC_WARP_TO_HELL_OF_AKGUI(4)"),
              "");
    EXPECT_EQ(Placement(), (std::vector<Placed>{{49011, 140, y0, 1}, {49025, 300, y0, 2}, {37733, 305, y0, 3},
                                                {37736, 130, y0 + 15, 4}}));
    // Form H right after the speech starts at 130.
    g_NpcDialog.RemoveTempControls();
    ASSERT_EQ(Run("NPC_WARP_TO_HELL_OF_GUILIN(5) NPC_WARP_TO_HELL_OF_AKGUI(6)"), "");
    EXPECT_EQ(Placement(), (std::vector<Placed>{{37733, 130, y0, 5}, {37736, 305, y0, 6}}));
}

TEST_F(NpcButtons, WarpCaptionsFollowTheNpcAndTheLastWarpValueStays) {
    struct Case {
        const char* call;
        const char16_t* caption;
    } cases[] = {
        {"NPC_WARP_THEME_1(4213009)", u"ToCity"},          {"NPC_WARP_THEME_1(4314048)", u"ToCity"},
        {"NPC_WARP_THEME_1(4213008)", u"ToTown"},          {"NPC_WARP_THEME_1(4210002)", u"ToTown"},
        {"NPC_WARP_TO_HANYA_MARKET_PLACE(4213009)", u"Bazaar"}, {"NPC_WARP_TO_HANYA_MARKET_PLACE(4314048)", u"Market"},
        {"ADD_SHOP_BTN_WEAPON(4240006)", u"Arms"},         {"ADD_SHOP_BTN_WEAPON(4240007)", u"Arms"},
        {"ADD_SHOP_BTN_WEAPON(4240008)", u"Weapon"},
    };
    for (const Case& c : cases) {
        g_NpcDialog.RemoveTempControls();
        ASSERT_EQ(Run(c.call), "") << c.call;
        EXPECT_EQ(Caption(0), c.caption) << c.call;
    }
    ASSERT_EQ(Run("NPC_WARP_THEME_1(4213009) ADD_NPC_WARP_A(4210002)"), "");
    EXPECT_EQ(g_nNpcWarpValue, 4210002);
    ASSERT_EQ(Run("NPC_WARP_TO_HELL_OF_GUILIN(4000001) ADD_STORE_BTN(4000002)"), "");
    EXPECT_EQ(g_nNpcWarpValue, 4210002);  // forms H and P leave it
}

TEST_F(NpcButtons, OwnLayoutsAndSharedIds) {
    Say("Hi");
    const int bottom = kSpeechY + 15;
    struct Case {
        const char* calls;
        std::vector<Placed> want;
    } cases[] = {
        {"ADD_10000YEARSEED_BTN(1) ADD_10000YEARSEED_BTN(2)", {{49056, 140, bottom + 30, 1}, {49056, 140, bottom + 60, 2}}},
        {"NPC_WARP_TO_SEA_TO_HANYA(1) NPC_WARP_TO_SEA_TO_HANYA(2)", {{37874, 130, bottom + 15, 1}, {37874, 140, bottom + 30, 2}}},
        {"NPC_WARP_THANKS_GIVING_EVENT_100(1) NPC_WARP_THANKS_GIVING_EVENT_100(2)",
         {{37845, 140, bottom + 50, 1}, {37845, 300, bottom + 50, 2}}},
        {"ADD_CHANGE_SEANCECARD_BTN(7)", {{49215, 140, bottom + 15, 7}, {49216, 140, bottom + 30, 7}}},
        // Two functions of one id: two buttons, each with its own answer.
        {"ADD_BLOODSEED_BTN(11) ADD_HELL_EXCHANGE(12)", {{49056, 140, bottom + 15, 11}, {49056, 140, bottom + 30, 12}}},
        {"IDC_BTN_GEMBLE_SEAL_001(3)", {{49194, 20, bottom + 15, 3}}},
    };
    for (const Case& c : cases) {
        g_NpcDialog.RemoveTempControls();
        ASSERT_EQ(Run(c.calls), "") << c.calls;
        EXPECT_EQ(Placement(), c.want) << c.calls;
    }
    EXPECT_EQ(Caption(0), u"[ msg_btn_2 ]");  // a literal, not a string-table text
    ASSERT_EQ(Run("IDC_BTN_GEMBLE_SEAL_010(3)"), "");
    EXPECT_EQ(Caption(1), u"[ msg_btn_11 ]");
    g_NpcDialog.RemoveTempControls();
    ASSERT_EQ(Run("ADD_CHANGE_SEANCECARD_BTN(7)"), "");
    EXPECT_EQ(Caption(0), u"Card1");
    EXPECT_EQ(Caption(1), u"Card2");
}

TEST_F(NpcButtons, ACaptionTheStringTableLacksReadsNonData) {
    ASSERT_EQ(Run("ADD_ENCHANT_BTN(1)"), "");  // 1012118 is not in the test table
    EXPECT_EQ(Caption(0), u"NonData");
}

TEST_F(NpcButtons, ABadArgumentIsAScriptErrorThatAddsNothing) {
    EXPECT_NE(Run("ADD_STORE_BTN('shop')"), "");
    EXPECT_NE(Run("ADD_STORE_BTN()"), "");
    EXPECT_NE(Run("NPC_WARP_THEME_1({})"), "");
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(g_nNpcWarpValue, 0);
    EXPECT_EQ(Run("ADD_STORE_BTN(1)"), "");  // the state goes on
    EXPECT_EQ(Buttons().size(), 1u);
}

TEST_F(NpcButtons, TheAddedButtonTakesClicksAtItsPlace) {
    Say("Hi");
    ASSERT_EQ(Run("ADD_STORE_BTN(4210002)"), "");
    CGUIButton* b = Buttons().at(0);
    // The dialog laid out again: the hit rectangle is the button's final box on the screen.
    g_NpcDialog.SetLocation(100, 50);
    g_NpcDialog.UpdateRects();
    EXPECT_TRUE(b->ContainsPoint(100 + 140, 50 + kSpeechY + 30));
    EXPECT_TRUE(b->ContainsPoint(100 + 140 + 29, 50 + kSpeechY + 44));
    EXPECT_FALSE(b->ContainsPoint(100 + 140 + 30, 50 + kSpeechY + 30));
    EXPECT_FALSE(b->ContainsPoint(100 + 140, 50 + kSpeechY + 45));
}

}  // namespace
