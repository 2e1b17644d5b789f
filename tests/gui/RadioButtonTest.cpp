// Radio buttons: the press over the group with its event and sound, SetChecked leaving the
// group alone, the hover rules of groups 100 and 200 and of the tabs 71316-71321 that the
// manager's next move takes back, and the picked item that 24001-24020 drop.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/ItemRef.h"
#include "media/sound/EffectSound.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "support/RadioButtonFixture.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"

namespace {

class RadioButtonTest : public fixture::RadioButtonFixture {};

TEST_F(RadioButtonTest, APressChecksItAloneInItsGroupReportsAndPlaysTheSelectionSound) {
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 100);
    std::vector<CGUIRadioButton*> a = Group(d, 5001, 3, 1, 0);
    std::vector<CGUIRadioButton*> b = Group(d, 5011, 1, 2, 0);
    b[0]->SetLocation(10, 50);
    d->UpdateRects();
    Press(175, 115);
    EXPECT_EQ(Checked(a), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(b[0]->m_bChecked);  // another group
    ASSERT_EQ(fixture::HarnessEvents().size(), 1u);
    EXPECT_EQ(fixture::HarnessEvents()[0].event, 769);
    EXPECT_EQ(fixture::HarnessEvents()[0].controlId, 5003);
    EXPECT_TRUE(SoundPlays());
    // Pressing the checked one again keeps it checked, and still reports and sounds.
    Release(175, 115);
    Drain();
    Press(175, 115);
    EXPECT_EQ(Checked(a), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(fixture::HarnessEvents().size(), 2u);
    EXPECT_TRUE(SoundPlays());
    // The release and a double click do nothing.
    EXPECT_FALSE(a[2]->HandleMouse(514, 175, 115, 0, 0));
    EXPECT_FALSE(a[0]->HandleMouse(515, 115, 115, 0, 0));
    EXPECT_FALSE(a[0]->m_bChecked);
}

TEST_F(RadioButtonTest, SomeIdsChooseSilently) {
    struct Case {
        int id;
        bool sound;
    } cases[] = {{50202, false}, {50209, false}, {50215, false}, {50210, true}, {50201, true}};
    for (const Case& c : cases) {
        CGUIDialog d(50200);
        std::vector<CGUIRadioButton*> v = Group(&d, c.id, 1, 1);
        Drain();
        EXPECT_TRUE(v[0]->HandleMouse(513, 15, 15, 0, 0)) << c.id;
        EXPECT_EQ(SoundPlays(), c.sound) << c.id;
    }
}

TEST_F(RadioButtonTest, SetCheckedLeavesTheGroupAloneAndAddingCheckedClearsIt) {
    CGUIDialog d(5000);
    std::vector<CGUIRadioButton*> v = Group(&d, 5001, 3, 7, 0);
    v[1]->SetChecked(true);
    EXPECT_EQ(Checked(v), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(v[0]->m_nState, 1);
    CGUIRadioButton* late = nullptr;
    ASSERT_TRUE(d.AddRadioButton(5004, 7, 100, 10, nullptr, 0, false, true, &late));
    EXPECT_EQ(Checked(v), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(v[0]->m_nState, 0);
    EXPECT_TRUE(late->m_bChecked);
    EXPECT_EQ(late->m_nState, 1);
    EXPECT_EQ(late->m_nButtonGroup, 7);
    EXPECT_FALSE(late->m_bKeep);
    EXPECT_EQ(d.GetRadioButton(5004), late);
    EXPECT_EQ(d.GetCheckBox(5004), nullptr);  // another type
}

TEST_F(RadioButtonTest, HoveringGroups100And200UnchecksThem) {
    struct Case {
        int group;
        bool cleared;
    } cases[] = {{100, true}, {200, true}, {101, false}};
    for (const Case& c : cases) {
        CGUIDialog d(5000);
        std::vector<CGUIRadioButton*> v = Group(&d, 5001, 2, c.group, 0);
        EXPECT_FALSE(v[1]->HandleMouse(512, 45, 15, 0, 0));
        EXPECT_EQ(v[0]->m_bChecked, !c.cleared) << c.group;
        EXPECT_EQ(g_pControlMouseOver == v[1], c.cleared) << c.group;
        g_pControlMouseOver = nullptr;
    }
}

TEST_F(RadioButtonTest, TheCommunityTabsCheckOnHoverAndTheNextMoveTakesItBack) {
    CGUIDialog* w = MakeDialog(71300, 100, 100, 300, 100);
    std::vector<CGUIRadioButton*> tabs = Group(w, 71316, 6, 3, 0);
    // Hovering tab 71318 checks it beside the selected 71316, without an event.
    MouseMove(175, 115);
    EXPECT_EQ(g_nHoveredRadioId, 71318);
    EXPECT_EQ(Checked(tabs), (std::vector<bool>{true, false, true, false, false, false}));
    EXPECT_TRUE(fixture::HarnessEvents().empty());
    // Moving on within it keeps it lit; moving away takes it back.
    MouseMove(176, 115);
    EXPECT_TRUE(tabs[2]->m_bChecked);
    MouseMove(175, 180);
    EXPECT_EQ(g_nHoveredRadioId, -1);
    EXPECT_EQ(Checked(tabs), (std::vector<bool>{true, false, false, false, false, false}));
    // The selected tab stays checked when the mouse leaves it.
    MouseMove(115, 115);
    MouseMove(115, 180);
    EXPECT_TRUE(tabs[0]->m_bChecked);
    // A press makes the hovered tab the selected one.
    MouseMove(205, 115);
    Press(205, 115);
    MouseMove(205, 180);
    EXPECT_EQ(Checked(tabs), (std::vector<bool>{false, false, false, true, false, false}));
}

TEST_F(RadioButtonTest, TheInventoryTabsDropThePickedItem) {
    CGUIDialog d(24000);
    std::vector<CGUIRadioButton*> v = Group(&d, 24020, 2, 1);
    g_HeldItem = ItemRef{7410005, 2, 3};
    v[1]->HandleMouse(513, 45, 15, 0, 0);  // 24021 keeps it
    EXPECT_EQ(g_HeldItem.nItemID, 7410005);
    v[0]->HandleMouse(513, 15, 15, 0, 0);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    EXPECT_EQ(g_HeldItem.nPage, 0xFF);
    EXPECT_EQ(g_HeldItem.nSlot, 0xFF);
}

}  // namespace
