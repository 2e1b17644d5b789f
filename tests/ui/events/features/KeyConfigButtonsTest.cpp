// The key configuration window's five buttons by real clicks: the dragged action each drops
// back first, the two questions that share a text under different kinds, and the tab the
// clear, revert and default buttons work on.
#include "FeatureSession.h"

#include "media/input/CKeyConfig.h"
#include "stage/MyStage.h"
#include "support/ScopedTextTables.h"
#include "ui/events/features/KeyConfigButtons.h"

namespace {

class KeyConfigButtons : public fixture::FeatureSession {
protected:
    void SetUp() override {
        FeatureSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
    }
    void ResetState() override {
        // The window's sprites go with the state they belong to.
        for (jSprite** s : {&g_KeyConfig.m_pActionSprite, &g_KeyConfig.m_pPrintSprite, &g_KeyConfig.m_pShortcutSprite}) {
            delete *s;
            *s = nullptr;
        }
        g_KeyConfig = CKeyConfig();
        g_MyStage.m_bModalUi = 0;
    }
    fixture::ScopedTextTables m_texts{{{160400, "Keep the keys?"}}, {}};
};

TEST_F(KeyConfigButtons, EveryButtonFirstDropsTheDraggedActionIntoItsTabsList) {
    struct Case {
        int button, tab, dragged;
        bool inKeyboardList, inPadList;
    } cases[] = {
        {60001, 0, 14, true, false}, {60005, 1, 14, true, false}, {60001, 2, 14, false, true},
        {60005, 2, 40, false, false},  // the gamepad lists have no place for 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        fixture::ResetMessageBox();
        ResetState();
        g_KeyConfig.m_nPage = c.tab;
        g_KeyConfig.m_Picked.nAction = c.dragged;
        Press(g_Dialog60000, c.button);
        EXPECT_EQ(g_KeyConfig.m_Picked.nAction, -1);
        const KeyBindSlot* list = c.dragged < 32 ? g_KeyConfig.m_aGroup2 : g_KeyConfig.m_aGroup4;
        EXPECT_EQ(list[0].nAction == c.dragged, c.inKeyboardList);
        EXPECT_EQ(g_KeyConfig.m_aPadGroup1[0].nAction == c.dragged, c.inPadList);
    }
}

TEST_F(KeyConfigButtons, ClearRevertAndDefaultsWorkOnTheCurrentTab) {
    g_MyStage.m_bModalUi = 1;
    g_KeyConfig.m_aKeyboardPage[46].nAction = 14;
    g_KeyConfig.m_aPage2[0].nAction = 15;
    g_KeyConfig.m_nPage = 2;
    Press(g_Dialog60000, 60003);
    EXPECT_EQ(g_KeyConfig.m_aPage2[0].nAction, -1) << "the gamepad tab cleared";
    EXPECT_EQ(g_KeyConfig.m_aPadGroup1[0].nAction, 15);
    EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[46].nAction, 14) << "the keyboard kept";
    g_KeyConfig.m_nPage = 0;
    Press(g_Dialog60000, 60003);
    EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[46].nAction, -1);
    EXPECT_EQ(g_KeyConfig.m_aGroup2[0].nAction, 14);
    // Revert and defaults build the tab again from a map; without an input layer it is empty.
    g_KeyConfig.m_aKeyboardPage[0].nAction = 42;
    Press(g_Dialog60000, 60002);
    EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[0].nAction, -1);
    EXPECT_EQ(g_KeyConfig.m_aGroup0[0].nAction, 0) << "the free lists built again";
    g_KeyConfig.m_aKeyboardPage[0].nAction = 42;
    Press(g_Dialog60000, 60004);
    EXPECT_EQ(g_KeyConfig.m_aKeyboardPage[0].nAction, -1);
}

TEST_F(KeyConfigButtons, SaveAndCloseAskTheSameTextUnderTheirOwnKinds) {
    Press(g_Dialog60000, 60001);
    ASSERT_TRUE(fixture::MessageBoxShows(37544));
    EXPECT_EQ(fixture::MessageBoxText(), u"Keep the keys?");
    EXPECT_NE(BoxButton(37546), nullptr);
    EXPECT_EQ(BoxButton(37548), nullptr);
    fixture::ResetMessageBox();

    Press(g_Dialog60000, 60005);
    ASSERT_TRUE(fixture::MessageBoxShows(37545));
    EXPECT_EQ(fixture::MessageBoxText(), u"Keep the keys?");
    EXPECT_NE(BoxButton(37548), nullptr);
    EXPECT_EQ(BoxButton(37546), nullptr);
}

}  // namespace
