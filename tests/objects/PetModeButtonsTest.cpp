// The pet HUD's and the pet window's mode buttons and option box, through the dispatcher, on
// the local pet of the map fixture: the item record's least levels, the maps that refuse them
// with a red line, the window's lock, the HUD's mode picture.
#include <gtest/gtest.h>

#include "protocol/MessengerGuild.h"
#include "PetFixture.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "media/misc/CSystemMsg.h"
#include "scenes/MyCharSelect.h"
#include "support/GameListFixture.h"
#include "support/SolidSprite.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

using petfix::kKind;

// The constructor sets the state in which a mode button is accepted: a worn pet item, loaded
// player values, map 3/1 and an empty message list. The local pet itself is attached only by
// PetWith, so a test calls that before its first click.
class PetModeButtons : public petfix::PetWorld {
protected:
    PetModeButtons() {
        g_MyInfoState.m_aEquip[10].nItemID = kKind;  // the worn pet item
        g_MyInfoState.m_bLoaded = true;
        g_nTheme = 3, g_nStage = 1;
        ClearShownPetMode();
        g_SystemMsg = CSystemMsg();
    }
    // These globals outlive the test, so the values the tests change are put back here. The
    // dialogs' controls must go too: the buttons keep plain pointers to sprites owned by the test
    // body, which are already gone when this runs.
    ~PetModeButtons() override {
        g_MyInfoState.m_aEquip[10].nItemID = 0;
        g_MyInfoState.m_bLoaded = false;
        g_nCastleWarState = 0;
        g_FateWar.m_nState = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        g_nTheme = 3, g_nStage = 1;
        g_Dialog18400.RemoveAllControls();
        g_Dialog18500.RemoveAllControls();
        ClearShownPetMode();
    }
    // Least levels of modes 0, 2 and 3 in the pet's record, the pet at that level.
    void PetWith(int e, int f, int g, int level) {
        // The levels are stored as bytes, so the -3 of a forbidding record is written as 253.
        fixture::PetRow r = petfix::Row();
        r.e = static_cast<uint8_t>(e), r.f = static_cast<uint8_t>(f), r.g = static_cast<uint8_t>(g);
        // A failed assertion here leaves only this helper, not the calling test, and the pet then
        // stays unattached.
        ASSERT_TRUE(fixture::LoadPetRows({r}));
        Attached(kKind, level);
        pet->m_nOwnerId = petfix::kMe;
        // Mode 1 is the neutral start: the buttons checked for a refusal ask for 0, 2 or 3, so a 1
        // after the click means that nothing was requested.
        pet->m_nRequestedMode.Set(1);
    }
    // The id goes straight to the dispatcher, so a mode button works here without a control of
    // that id in the dialog.
    static void Click(int id) { OnGUIEvent(0, id, nullptr); }
    int Requested() const { return pet->m_nRequestedMode.Get(); }
};

TEST_F(PetModeButtons, TheRecordsLeastLevelDecidesSilently) {
    const struct {
        const char* what;
        // The least level is written for all three modes, so a case need not match its button to a
        // record field. With least 5, level 5 turns the request from 1 to 2, while level 4 leaves
        // it at 1.
        int button, least, level, result;
    } cases[] = {
        {"least 1 at any level", 18410, 1, 1, 0},
        {"least 1, window", 18513, 1, 1, 0},
        {"reached", 18412, 5, 5, 2},
        {"one below", 18412, 5, 4, 1},
        {"least 0 forbids", 18413, 0, 10, 1},
        {"negative forbids", 18516, -3, 10, 1},
        {"window guard", 18515, 3, 9, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PetWith(c.least, c.least, c.least, c.level);
        // Clears the box of the case before, so the last check speaks of this click alone.
        fixture::ResetMessageBox();
        Click(c.button);
        EXPECT_EQ(Requested(), c.result);
        EXPECT_TRUE(fixture::LastSystemLine().empty()) << "no line for the rule";
        EXPECT_FALSE(fixture::MessageBoxShows(31102));
    }
}

// The least levels are those of the pet item worn in the equipment's pet slot: without one
// (or with an item the pet table does not hold) no button sets a mode.
TEST_F(PetModeButtons, TheRuleReadsThePetItemWornInThePetSlot) {
    PetWith(1, 1, 1, 1);
    // 0 is an empty slot; kKind + 1 is an id for which PetWith loaded no row.
    for (int32_t worn : {0, kKind + 1}) {
        SCOPED_TRACE(worn);
        g_MyInfoState.m_aEquip[10].nItemID = worn;
        pet->m_nRequestedMode.Set(1);
        Click(18410);
        Click(18515);
        EXPECT_EQ(Requested(), 1);
    }
    // The same pet and button succeed once the item is back, so the worn item alone made the
    // difference.
    g_MyInfoState.m_aEquip[10].nItemID = kKind;
    Click(18410);
    EXPECT_EQ(Requested(), 0);
}

TEST_F(PetModeButtons, RefusingMapsGiveARedLineAndTheHudAloneIsRefusedInTheFateWar) {
    const fixture::ScopedTextTables texts{{{1100091, "not here"}, {1020054, "locked"}}, {}};
    const struct {
        const char* what;
        // Each case sets all of these values anew, so nothing carries over from the row before. In
        // the castle war rows, state 2 refuses the HUD button on map 10/31, and state 1 lets it
        // through.
        int theme, stage, castleWar, fateWar, channel;
        bool locked;
        int button;
        bool refused;
        const char16_t* line;
    } cases[] = {
        {"castle war map", 10, 31, 2, 0, 0, false, 18412, true, u"not here"},
        {"castle war map, window", 10, 38, 2, 0, 0, false, 18515, false, u""},
        {"castle war one short", 10, 31, 1, 0, 0, false, 18412, false, u""},
        {"FateWar on channel 5", 15, 21, 0, 1, 5, false, 18413, true, u"not here"},
        {"FateWar, window", 10, 28, 0, 1, 5, false, 18513, false, u""},
        {"FateWar on another channel", 10, 28, 0, 1, 4, false, 18410, false, u""},
        {"hall", 100, 41, 0, 0, 0, false, 18410, true, u"not here"},
        {"hall, window", 100, 42, 0, 0, 0, false, 18513, true, u"not here"},
        {"locked window", 3, 1, 0, 0, 0, true, 18515, true, u"locked"},
        {"locked, HUD", 3, 1, 0, 0, 0, true, 18412, false, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PetWith(1, 1, 1, 1);
        // A fresh message list keeps an earlier red line from being read as the answer to a click
        // that should show none.
        g_SystemMsg = CSystemMsg();
        g_nTheme = c.theme, g_nStage = c.stage;
        g_nCastleWarState = c.castleWar;
        g_FateWar.m_nState = c.fateWar;
        g_MyCharSelect.SetChannelIndex(c.channel);
        g_bPetModeLocked = c.locked ? 1 : 0;
        Click(c.button);
        EXPECT_EQ(Requested() == 1, c.refused);
        EXPECT_EQ(fixture::LastSystemLine(), std::u16string(c.line));
        // The mask drops the top byte of the colour and compares only red, green and blue.
        if (c.refused) EXPECT_EQ(fixture::LastSystemColour() & 0xFFFFFFu, 0xFF0000u);
    }
}

TEST_F(PetModeButtons, TheWindowWaitsForThePlayersValues) {
    PetWith(1, 1, 1, 1);
    // Unlike a refusal by map or lock, this case checks only the request: it stays at 1 until the
    // values are loaded, then the same click sets 2.
    g_MyInfoState.m_bLoaded = false;
    Click(18515);
    EXPECT_EQ(Requested(), 1);
    g_MyInfoState.m_bLoaded = true;
    Click(18515);
    EXPECT_EQ(Requested(), 2);
}

TEST_F(PetModeButtons, TheHudsModeButtonTakesTheModesPicture) {
    auto follow = fixture::MakeSolidSprite({{20, 20, 0x00FF00}}), guard = fixture::MakeSolidSprite({{20, 20, 0xFF0000}});
    // 18402 is the button whose picture changes; 18411 and 18412 supply the follow and guard
    // pictures. It starts with the follow picture, so the first check needs a real change and the
    // second a change back.
    ASSERT_TRUE(g_Dialog18400.AddButton(18402, 0, 0, follow.get(), 0, true));
    ASSERT_TRUE(g_Dialog18400.AddButton(18411, 0, 0, follow.get(), 0, true));
    ASSERT_TRUE(g_Dialog18400.AddButton(18412, 0, 0, guard.get(), 0, true));
    PetWith(1, 1, 1, 1);
    Click(18515);
    EXPECT_EQ(ShownPetMode(), 2);
    EXPECT_EQ(g_Dialog18400.FindControl(18402)->m_pSprite, guard.get());
    Click(18514);  // the window's follow button
    EXPECT_EQ(ShownPetMode(), 1);
    EXPECT_EQ(g_Dialog18400.FindControl(18402)->m_pSprite, follow.get());
}

TEST_F(PetModeButtons, TheOptionBoxIsRefusedForAForbiddingPetAndReappliesTheStoredMode) {
    const fixture::ScopedTextTables texts{{{1113101, "no option"}}, {}};
    CGUICheckBox* box = nullptr;
    ASSERT_TRUE(g_Dialog18500.AddCheckBox(18512, 0, 0, nullptr, 0, true, true, &box));
    PetWith(1, 1, 1, 1);
    // The stored mode 3 differs from the requested 1, so a request of 3 after the click can only
    // come from the stored mode.
    pet->m_cMode.Set(3);
    // Option state 2 is the one that refuses the tick; state 1 below accepts it.
    pet->m_cState2.Set(2);
    fixture::ResetMessageBox();
    Click(18512);
    EXPECT_FALSE(box->GetChecked());
    EXPECT_FALSE(IsPetOptionChecked());
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"no option");
    EXPECT_EQ(Requested(), 3) << "the stored mode again";
    // Another option state keeps the tick.
    box->SetChecked(true);
    pet->m_cState2.Set(1);
    // The refusal above left its message showing, which would fail the last check.
    fixture::ResetMessageBox();
    Click(18512);
    EXPECT_TRUE(IsPetOptionChecked());
    EXPECT_FALSE(fixture::MessageBoxShows(31102));
}

}  // namespace
