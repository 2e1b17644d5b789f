// The quick-slot keys: which entry each key fires, skills and the riding and limit rules, the
// item rows with their refusals and requests, and the stacks the slots move to when a stack is
// used up.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "features/fatewar/CFateWar.h"
#include "features/GroupItems.h"
#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "gui/CGUIListBox.h"
#include "protocol/FieldSenders.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStagePortalState.h"
#include "stage/MyStageQuickSlotState.h"
#include "support/OwnPetRide.h"
#include "support/AuctionTables.h"
#include "support/BuffBarHolder.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "support/StageKeyFixture.h"
#include "support/StageKeyItems.h"
#include "protocol/CGembleSystem.h"
#include "ui/QuickSlotEntry.h"
#include "ui/events/GuiEventDispatch.h"

using keyfix::StageKeyTest;
using Bytes = std::vector<uint8_t>;

namespace {

// Presses quick-slot keys on a stage and reads what came of them: a counted skill call, a request
// in the field server's list of sent packets, a coloured system line or a message box. A test
// usually loads item rows, puts stacks into inventory cells, points a slot at a cell with Slot and
// runs one step with PressAndRun. Much of the state is global, so SetUp empties the slots and
// requests and TearDown puts the globals back. The texts here differ for each id, so the text
// alone tells which rule refused.
const std::vector<std::pair<int32_t, std::string>> kSlotTexts = {
    {1065031, "not in a duel"}, {1065035, "not in this duel"}, {1073013, "locked"}, {1073014, "locked once"},
    {1073029, "placing"},       {1020057, "pet fused"},        {1020007, "mounted"}, {1020060, "no pet"},
    {1020032, "fusing"},        {1073032, "riding"},           {1020059, "auto loot"}, {1073103, "no reward"},
    {1074296, "on already"},    {1042022, "trading"},          {1010195, "fate war"},  {1074394, "not here"},
    {1065118, "war field"},     {1030058, "linked"},           {1010062, "panel open"},
};

// Adds key bindings for the second row, empty slots and the refusal texts to the stage key
// fixture. A test that sets a further global has to put it back itself or add it to TearDown, or
// it leaks into the next test.
class QuickSlots : public StageKeyTest {
protected:
    void SetUp() override {
        StageKeyTest::SetUp();
        // Held in an optional so that a test can replace the tables and TearDown can drop them
        // before the base fixture goes.
        texts.emplace(kSlotTexts, std::vector<fixture::ChatBuffRow>{});
        // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so
        // TearDown has to cope with a half-finished setup.
        ASSERT_TRUE(texts->Loaded());
        // Keys of our own for the second row, which has no default keys.
        for (int a = 20; a <= 25; ++a) layer->m_anActionMap[0x3B + (a - 20)] = a;  // F1-F6
        for (auto& bar : g_QuickSlots)
            for (auto& e : bar) e.Reset();
        // Set back to false in TearDown, so that the loaded state does not carry over to other
        // fixtures.
        g_MyInfoState.m_bLoaded = true;
        g_FieldServer.m_Sent.clear();
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        for (auto& bar : g_QuickSlots)
            for (auto& e : bar) e.Reset();
        // The inventory and the loaded item rows are global and outlive the fixture object.
        keyfix::ClearInventory();
        keyfix::UnloadItemRows();
        g_MyInfoState.m_bLoaded = false;
        fixture::RideOwnPet(false);
        g_MyInfoState.m_cJob1 = 0;
        g_QuickSlotFeatures = QuickSlotFeatures();
        g_bPlaceBlock = false, g_nRewardState = 0;
        g_MyInfoState.ClearItemLists();
        for (GroupItemEntry& e : g_aGroupItem) e.Clear();
        g_bGroupItemMode = 0;
        g_FateWar.m_nState = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        // These two pointers are aimed at objects local to a test body, which are gone by now.
        // They are cleared here so that a test which stopped early at an ASSERT is covered too.
        g_pVLKeeper = nullptr;
        g_pTutorial = nullptr;
        g_nQuickSlotList = 0;
        g_nPendingItemKind = g_nPendingItemSlot = 0;
        g_FieldServer.m_Sent.clear();
        texts.reset();
        fixture::ResetMessageBox();
        StageKeyTest::TearDown();
    }
    // Row and column count from 0. For an item the page counts from 1 and the index from 0, so
    // Slot(0, 0, id, 2, 5) points the first key at the sixth cell of page 2. For a skill the page
    // and index are the values handed on to skill use.
    static void Slot(int row, int column, int32_t id, int page, int index) {
        g_QuickSlots[row][column].nID = id;
        g_QuickSlots[row][column].nPage = static_cast<int16_t>(page);
        g_QuickSlots[row][column].nIndex = static_cast<int16_t>(index);
    }
    // Presses the key and runs one call; the requests it handed to the field connection.
    std::vector<Bytes> PressAndRun(int key) {
        // Emptying the list first makes the result hold the requests of this press alone.
        g_FieldServer.m_Sent.clear();
        Press({key});
        Step();
        return keyfix::SentSince(0);
    }
    // Text, colour and life must all match on one and the same line. All lines are searched, so a
    // line from an earlier press still counts; a test that expects a line again, or expects none,
    // first replaces g_SystemMsg.
    static bool HasLine(const char16_t* text, int r, int g, int b, int life) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.m_aszText[i]) == text &&
                g_SystemMsg.m_anRed[i] == r && g_SystemMsg.m_anGreen[i] == g && g_SystemMsg.m_anBlue[i] == b &&
                g_SystemMsg.GetLife(i) == life)
                return true;
        return false;
    }
    static std::u16string BoxText() { return fixture::MessageBoxText(); }
    std::optional<fixture::ScopedTextTables> texts;
};

// Copies bytes instead of casting the pointer, since the offset in a packet need not be aligned
// for the type. A read past the end gives zero, so where zero is the expected value a check of the
// packet's size has to come first.
template <typename T>
T At(const Bytes& b, size_t at) {
    T v{};
    if (at + sizeof v <= b.size()) std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

}  // namespace

// Id, page and index are worked out from row and column so that a mix-up shows. Key 0xC9 has row 2
// and column 2, which gives id 122, page 3 and index 4; skill use must get 3 and 4, and
// g_nQuickSlotList the row counted from 1, here 3.
TEST_F(QuickSlots, EachKeyFiresItsEntryAndASkillGoesToSkillUse) {
    struct Case {
        int key, row, column;
    };
    // Z-N: row 1; F1-F6 (our own keys): row 2; Insert-Page Down: row 3; A: row 4 column 3.
    const Case cases[] = {{0x2C, 0, 0}, {0x31, 0, 5}, {0x3B, 1, 0}, {0x40, 1, 5}, {0xD2, 2, 0},
                          {0xC7, 2, 1}, {0xC9, 2, 2}, {0xD3, 2, 3}, {0xCF, 2, 4}, {0xD1, 2, 5}, {0x1E, 3, 2}};
    for (const Case& c : cases) {
        // With the other slots empty, a key that fired the wrong entry could not pass by hitting
        // one left from the case before.
        for (auto& bar : g_QuickSlots)
            for (auto& e : bar) e.Reset();
        Slot(c.row, c.column, 100 + c.row * 10 + c.column, c.row + 1, c.column + 2);
        // The counter runs on through the whole loop, so each case compares with its value just
        // before the press.
        const int before = stage->m_nUseSkillCalls;
        EXPECT_TRUE(PressAndRun(c.key).empty()) << c.key;
        ASSERT_EQ(stage->m_nUseSkillCalls, before + 1) << c.key;
        EXPECT_EQ(stage->m_anLastUseSkill[0], c.row + 1) << c.key;
        EXPECT_EQ(stage->m_anLastUseSkill[1], c.column + 2) << c.key;
        EXPECT_EQ(stage->m_anLastUseSkill[2], 0) << c.key;
        EXPECT_EQ(g_nQuickSlotList, c.row + 1) << c.key;
    }
}

TEST_F(QuickSlots, AHeldKeyFiresOnceAndAgainAfterARelease) {
    Slot(0, 0, 2, 0, 1);
    Press({keyfix::kZ});
    // Only the first of the five steps sees a press. Hold keeps the key down for the others, and
    // the count must stay at 1.
    for (int i = 0; i < 5; ++i) {
        Step();
        Hold({keyfix::kZ});
    }
    EXPECT_EQ(stage->m_nUseSkillCalls, 1);
    Press({keyfix::kZ});
    Step();
    EXPECT_EQ(stage->m_nUseSkillCalls, 2);
}

TEST_F(QuickSlots, SkillsAreRefusedWhileRidingAndByTheMapsSkillLimit) {
    Slot(0, 0, 5, 0, 1);
    Slot(0, 1, 1, 0, 0);
    // Riding is switched off again before the limit is set, so the second refusal can come from
    // the limit only.
    fixture::RideOwnPet(true);
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(stage->m_nUseSkillCalls, 0);
    fixture::RideOwnPet(false);
    // With value 1 and mode 2 the slot with id 5 and index 1 is refused, while the one with id 1
    // and index 0 still fires.
    g_QuickSlotFeatures.nSkillLimitValue = 1, g_QuickSlotFeatures.nSkillLimitMode = 2;
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(stage->m_nUseSkillCalls, 0);
    // The count goes from 0 to 1 here, which also shows that neither refusal before it had called
    // skill use.
    PressAndRun(keyfix::kX);
    EXPECT_EQ(stage->m_nUseSkillCalls, 1);
    EXPECT_EQ(stage->m_anLastUseSkill[1], 0);
}

// The slot is filled on purpose: on theme 0 the key flips m_bRunMode from 0 to 1 and back, and the
// entry is never used.
TEST_F(QuickSlots, ThePracticeStageTogglesTheRunModeAndFiresNoSlot) {
    g_nTheme = 0;
    Slot(0, 0, 5, 0, 1);
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(stage->m_bRunMode, 1);
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(stage->m_bRunMode, 0);
    EXPECT_EQ(stage->m_nUseSkillCalls, 0);
}

TEST_F(QuickSlots, ConditionThreeAndTheTraGrKeysFireNothing) {
    Slot(0, 0, 5, 0, 1);
    me.m_chCondition = 3;
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(stage->m_nUseSkillCalls, 0);
    // Cleared so that the second refusal is due to theme 106 with left Ctrl held, not to the
    // condition.
    me.m_chCondition = 0;
    g_nTheme = 106;
    Press({keyfix::kLeftCtrl, keyfix::kZ});
    Step();
    EXPECT_EQ(stage->m_nUseSkillCalls, 0);
}

// The refusal goes into list box 25010 of dialog 25000, so both have to exist with those ids
// before the key is pressed.
TEST_F(QuickSlots, ATradeInProgressWritesIntoTheTradeListInstead) {
    fixture::ScopedGameDialog trade(25000, 0, 0);
    auto* list = new CGUIListBox(&*trade);
    list->m_nID = 25010, list->m_nType = GUI_CONTROL_LISTBOX;
    trade->AddControl(list);
    Slot(0, 0, 5, 0, 1);
    // Both flags are set to stand for a trade in progress. The skill in the slot is then not used
    // and one row is added to the list.
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(stage->m_nUseSkillCalls, 0);
    ASSERT_EQ(list->GetSize(), 1);
    EXPECT_EQ(std::u16string(list->GetItem(0)->strText), u"trading");
    // The trade window's refusal line is red, as every refusal written into that list.
    EXPECT_EQ(list->GetItem(0)->dwColor, 0xFFFF0000u);
}

TEST_F(QuickSlots, ItemRowsSendTheirRequestsOrRefuse) {
    // The second value of a row is the item's kind, and kind 17 makes the key place the item
    // instead of using it. The last row has kind 0 but 17 in its sixth value, the sex byte, to
    // show that the two are not confused.
    keyfix::LoadItemRows({{8800010}, {8800011, 17, 3}, {8890194}, {8800012, 0, 0, 0, 0}, {8800013, 2},
                          {8849034}, {8800014, 0, 0, 7}, {8800015, 0, 3, 0, 1, 17}});
    // The placed item's request must carry this position.
    me.SetPos(321, 654);
    struct Case {
        const char* what;
        int32_t id;
        int page, slot;
        int request;  // -1 none
    };
    const Case cases[] = {
        {"a usable item", 8800010, 2, 7, 111},        {"a placed item", 8800011, 3, 4, 112},
        {"8890194", 8890194, 1, 0, 111},              {"not usable", 8800012, 2, 1, -1},
        {"outside the slot ranges", 8880005, 2, 1, -1}, {"no record", 8800099, 2, 1, -1},
        {"another class", 8800014, 2, 1, -1},         {"page 0", 8800010, 0, 1, -1},
        {"page 6", 8800010, 6, 1, -1},                {"slot 72", 8800010, 2, 72, -1},
        {"negative slot", 8800010, 2, -1, -1},
        // The sex byte is not the kind: a kind-0 record whose sex byte reads 17 is used, not placed.
        {"sex byte 17", 8800015, 3, 4, 111},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty inventory, so a stack from the case before cannot let an
        // item through.
        keyfix::ClearInventory();
        // Only cells that exist are filled: pages 1 to 5 with slots 0 to 71. The cases with page
        // 0, page 6, slot 72 and slot -1 reach the key with a slot that points outside the
        // inventory, and they must send nothing.
        if (c.page >= 1 && c.page <= 5 && c.slot >= 0 && c.slot < 72) keyfix::PutItem(c.page, c.slot, c.id, 3);
        // The placed item starts the placement guard, which would still be running in the cases
        // after it.
        stage->m_nPlaceGuard = 0;
        Slot(0, 0, c.id, c.page, c.slot);
        const auto sent = PressAndRun(keyfix::kZ);
        if (c.request < 0) {
            EXPECT_TRUE(sent.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(keyfix::RequestId(sent[0]), c.request) << c.what;
        // Request 111 is the 12-byte header followed by page and slot, 16 bytes in all.
        if (c.request == 111) {
            ASSERT_EQ(sent[0].size(), 16u);
            EXPECT_EQ(sent[0][12], c.page) << c.what;
            EXPECT_EQ(sent[0][13], c.slot) << c.what;
        } else {
            // Request 112 puts the player's x and y, two bytes each, before page and slot, which
            // moves those to bytes 16 and 17.
            ASSERT_EQ(sent[0].size(), 20u);
            EXPECT_EQ(At<int16_t>(sent[0], 12), 321);
            EXPECT_EQ(At<int16_t>(sent[0], 14), 654);
            EXPECT_EQ(sent[0][16], c.page);
            EXPECT_EQ(sent[0][17], c.slot);
        }
    }
}

// Every press here aims at the same stack of five, so the stack is still there for each try and
// only the guard and the block decide.
TEST_F(QuickSlots, ThePlacementGuardRefusesASecondPlaceWithinItsSteps) {
    keyfix::LoadItemRows({{8800011, 17, 125}});
    keyfix::PutItem(3, 4, 8800011, 5);
    Slot(0, 0, 8800011, 3, 4);
    ASSERT_EQ(PressAndRun(keyfix::kZ).size(), 1u);
    EXPECT_EQ(stage->m_nPlaceGuard, 200);
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    EXPECT_TRUE(HasLine(u"placing", 255, 50, 50, 1000));
    // The guard runs out over 200 update steps, whether or not the keys act in them.
    for (int i = 0; i < 199; ++i) stage->UpdateWorkGuards();
    // After 199 updates the guard stands at 1 and still refuses; the next update brings it to 0.
    // The refused presses do not lower it themselves, or it would have run out by now.
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    stage->UpdateWorkGuards();
    EXPECT_EQ(PressAndRun(keyfix::kZ).size(), 1u);
    // The block refuses without a line. The guard is set to 0 and the lines are emptied first, so
    // neither the guard nor an old line can blur the result.
    g_bPlaceBlock = true;
    stage->m_nPlaceGuard = 0;
    g_SystemMsg = CSystemMsg();
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    EXPECT_FALSE(HasLine(u"placing", 255, 50, 50, 1000));
}

TEST_F(QuickSlots, RefusalsComeInTheirOrder) {
    keyfix::LoadItemRows({{8800013, 2}, {8800010}});
    keyfix::PutItem(2, 1, 8800013);
    Slot(0, 0, 8800013, 2, 1);
    stage->m_bDuel = 1;
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    EXPECT_TRUE(HasLine(u"not in a duel", 255, 0, 0, 1600));
    // The duel is still on. Theme 102 changes only which text it answers with.
    g_nTheme = 102, g_nStage = 1;
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    EXPECT_TRUE(HasLine(u"not in this duel", 255, 0, 0, 1600));
    // The Fate War block comes before the duel.
    g_SystemMsg = CSystemMsg();
    // The duel and theme 102 still hold, so two refusals apply at once, and the missing duel line
    // proves that this one is asked first.
    g_QuickSlotFeatures.bFateWarBlock = true;
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    EXPECT_TRUE(HasLine(u"fate war", 255, 0, 0, 1600));
    EXPECT_FALSE(HasLine(u"not in this duel", 255, 0, 0, 1600));
    // A locked stack of page 3 asks first (before the duel).
    g_QuickSlotFeatures.bFateWarBlock = false;
    keyfix::PutItem(3, 2, 8800010);
    // The array counts pages from 0, so page 3 with slot 2 is m_aInven[2][2], the cell PutItem has
    // just filled.
    g_MyInfoState.m_aInven[2][2].byFlag = 1;
    Slot(0, 1, 8800010, 3, 2);
    stage->m_bDuel = 0;
    EXPECT_TRUE(PressAndRun(keyfix::kX).empty());
    EXPECT_EQ(g_nMessageBoxKind, 37525);
    EXPECT_EQ(BoxText(), u"locked");
    // The page and slot of the stack are kept while the question is open. Despite its name,
    // g_nPendingItemKind holds the page number here.
    EXPECT_EQ(g_nPendingItemKind, 3);
    EXPECT_EQ(g_nPendingItemSlot, 2);
    // Stages 55-64 of theme 102.
    g_MyInfoState.m_aInven[2][2].byFlag = 0;
    // The theme is still 102 from above, so changing the stage is enough. The lock is taken off
    // first because its question would answer instead.
    g_nStage = 55;
    EXPECT_TRUE(PressAndRun(keyfix::kX).empty());
    EXPECT_TRUE(HasLine(u"not here", 255, 0, 0, 1600));
}

TEST_F(QuickSlots, PremiumItemsSendTheirRequestWhenOwned) {
    // The slot already names the item while the cell is empty, and nothing is sent. The content of
    // the cell decides, not the slot. No item rows are loaded, so these items do without one.
    Slot(0, 0, 7810001, 5, 6);
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());  // not owned
    keyfix::PutItem(5, 6, 7810001);
    auto sent = PressAndRun(keyfix::kZ);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keyfix::RequestId(sent[0]), 281);
    ASSERT_EQ(sent[0].size(), 16u);
    // The request carries only the slot; the page is always 5 in this test and does not appear in
    // the checks.
    EXPECT_EQ(sent[0][12], 6);
    // The mount item is the mount switch's.
    keyfix::PutItem(5, 7, 7830011);
    Slot(0, 1, 7830011, 5, 7);
    EXPECT_TRUE(PressAndRun(keyfix::kX).empty());
}

// Goes through the refusals one by one, then the auto-loot question, and at last the request. The
// local struct Step hides the fixture's Step method inside this body, so the key is run through
// PressAndRun, which still reaches the method.
TEST_F(QuickSlots, PetFusionRefusesInItsOrderThenSends644AndStartsTheGuard) {
    keyfix::PutItem(5, 9, 7810515);
    Slot(0, 0, 7810515, 5, 9);
    QuickSlotFeatures& f = g_QuickSlotFeatures;
    struct Step {
        std::function<void()> set;
        const char16_t* line;  // null: the question
    };
    f.nPetCount = 1;
    // Each step takes back the block of the one before and sets the next, so one block is in force
    // at a time and its text must be the one shown.
    const Step steps[] = {
        {[&] { g_MyInfoState.m_aEquip[10].nItemID = 9212005; }, u"pet fused"},
        {[&] { g_MyInfoState.m_aEquip[10].nItemID = 0, stage->m_KeyPlayer.bMounted = 1; }, u"mounted"},
        {[&] { stage->m_KeyPlayer.bMounted = 0, f.nPetCount = 0; }, u"no pet"},
        {[&] { f.nPetCount = 1, stage->m_nFusionGuard = 3; }, u"fusing"},
        {[&] { stage->m_nFusionGuard = 0, fixture::RideOwnPet(true); }, u"riding"},
    };
    for (const Step& s : steps) {
        s.set();
        g_SystemMsg = CSystemMsg();
        EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
        // The failure note shows the first three characters of the expected text narrowed to plain
        // char, so each text here has to be at least three characters long.
        EXPECT_TRUE(HasLine(s.line, 255, 0, 0, 1600)) << std::string(s.line, s.line + 3);
    }
    fixture::RideOwnPet(false);
    // With 1 a question box opens and nothing is sent; with 255 the same key goes straight on to
    // the request.
    f.byAutoLoot = 1;
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    EXPECT_EQ(g_nMessageBoxKind, 70609);
    f.byAutoLoot = 255;
    const auto sent = PressAndRun(keyfix::kZ);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keyfix::RequestId(sent[0]), 644);
    ASSERT_EQ(sent[0].size(), 16u);
    // The item lies on page 5 in slot 9, and byte 12 of the request names that slot.
    EXPECT_EQ(sent[0][12], 9);
    // Starts at 400 after a successful request. Any further press would meet the refusal that the
    // step with 3 has shown.
    EXPECT_EQ(stage->m_nFusionGuard, 400);
}

TEST_F(QuickSlots, TheLastPotionMovesEverySlotOfItsStackToTheNextStackOfThePage) {
    keyfix::LoadItemRows({{8800020}});
    // A count of 0 in a cell that still holds the item is what sets off the search for another
    // stack.
    keyfix::PutItem(2, 5, 8800020, 0);  // the stack the server has just used up
    keyfix::PutItem(2, 9, 8800020, 4);
    keyfix::PutItem(3, 1, 8800020, 4);  // another page does not count
    // Two slots point at the empty stack and a third at the same item on page 3, so the test can
    // tell moving by stack from moving by item id.
    Slot(0, 0, 8800020, 2, 5);
    Slot(1, 3, 8800020, 2, 5);
    Slot(2, 1, 8800020, 3, 1);
    const auto sent = PressAndRun(keyfix::kZ);
    // The use request goes first and the slot change second. One change is sent although two slots
    // move; it names the slot whose key was pressed.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(keyfix::RequestId(sent[0]), 111);
    const Bytes& moved = sent[1];
    EXPECT_EQ(keyfix::RequestId(moved), 168);
    ASSERT_EQ(moved.size(), 28u);
    // After the header come row, column, item id, page and the new index, then the flag byte at
    // 24. Here the index has gone from 5 to 9 on the same page.
    EXPECT_EQ(At<int16_t>(moved, 12), 0);
    EXPECT_EQ(At<int16_t>(moved, 14), 0);
    EXPECT_EQ(At<int32_t>(moved, 16), 8800020);
    EXPECT_EQ(At<int16_t>(moved, 20), 2);
    EXPECT_EQ(At<int16_t>(moved, 22), 9);
    EXPECT_EQ(moved[24], 0);
    EXPECT_EQ(g_QuickSlots[0][0].nIndex, 9);
    EXPECT_EQ(g_QuickSlots[1][3].nIndex, 9);
    EXPECT_EQ(g_QuickSlots[2][1].nIndex, 1);
}

// With no other stack on the page, both slots that pointed at the cell are emptied, not just the
// one that was pressed.
TEST_F(QuickSlots, WithoutAnotherStackEverySlotOfTheItemIsCleared) {
    keyfix::LoadItemRows({{8800020}});
    keyfix::PutItem(2, 5, 8800020, 0);
    Slot(0, 0, 8800020, 2, 5);
    Slot(3, 2, 8800020, 2, 5);
    fixture::RideOwnPet(true);  // riding only changes the flag byte of the report
    const auto sent = PressAndRun(keyfix::kZ);
    ASSERT_EQ(sent.size(), 2u);
    const Bytes& cleared = sent[1];
    EXPECT_EQ(keyfix::RequestId(cleared), 168);
    // An emptied slot is reported with -1 for id, page and index, the same values the local slots
    // take.
    EXPECT_EQ(At<int32_t>(cleared, 16), -1);
    EXPECT_EQ(At<int16_t>(cleared, 20), -1);
    EXPECT_EQ(At<int16_t>(cleared, 22), -1);
    // This byte was 0 in the test on foot and is 1 while riding. The item itself is still used,
    // unlike a skill, which riding refuses.
    EXPECT_EQ(cleared[24], 1);
    for (auto [r, c] : {std::pair{0, 0}, std::pair{3, 2}}) {
        EXPECT_EQ(g_QuickSlots[r][c].nID, -1);
        EXPECT_EQ(g_QuickSlots[r][c].nPage, -1);
        EXPECT_EQ(g_QuickSlots[r][c].nIndex, -1);
    }
}

// Covers the two ways to keep a slot: a stack with 2 left, and an item of kind 21 whose count is
// already 0. One request for each press means that only the use was sent and no slot change
// followed.
TEST_F(QuickSlots, AStackLeftOrAnAmmunitionKindKeepsItsSlots) {
    keyfix::LoadItemRows({{8800020}, {8800021, 21}});
    keyfix::PutItem(2, 5, 8800020, 2);
    keyfix::PutItem(2, 6, 8800021, 0);
    Slot(0, 0, 8800020, 2, 5);
    Slot(0, 1, 8800021, 2, 6);
    EXPECT_EQ(PressAndRun(keyfix::kZ).size(), 1u);
    EXPECT_EQ(PressAndRun(keyfix::kX).size(), 1u);
    EXPECT_EQ(g_QuickSlots[0][0].nIndex, 5);
    EXPECT_EQ(g_QuickSlots[0][1].nIndex, 6);
}

// With g_nRewardState at 0 the key opens a box and sends nothing; with 2 the same slot sends its
// request.
TEST_F(QuickSlots, TheRewardItemAsksUntilTheRewardIsThere) {
    keyfix::LoadItemRows({{8849034}});
    keyfix::PutItem(1, 3, 8849034);
    Slot(0, 0, 8849034, 1, 3);
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    EXPECT_EQ(BoxText(), u"no reward");
    g_nRewardState = 2;
    EXPECT_EQ(PressAndRun(keyfix::kZ).size(), 1u);
}

TEST_F(QuickSlots, ABuffOnTheBarRefusesItsItem) {
    keyfix::LoadItemRows({{8890011}});
    keyfix::PutItem(1, 3, 8890011, 2);
    Slot(0, 0, 8890011, 1, 3);
    // Shows that the item can be used before the icon appears, so the refusal below is due to the
    // icon alone.
    EXPECT_EQ(PressAndRun(keyfix::kZ).size(), 1u);
    fixture::BuffBarHolder bar{18621};
    bar.Show({8890011});
    // Confirms that the stage sees the icon; without that the next press would simply use the
    // item.
    ASSERT_TRUE(stage->HasBuffIcon(8890011));
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    EXPECT_TRUE(HasLine(u"on already", 0, 255, 0, 1000));
}

// The pair is copied when a key of the first row is pressed, whatever its slot holds: the X slot
// is empty here and its key still brings the zeros over.
TEST_F(QuickSlots, ASlotKeyTakesTheWeaponsCostumeEffectsIntoThePlayer) {
    stage->m_KeyGame.anWeaponCostume[0] = 3, stage->m_KeyGame.anWeaponCostume[1] = 8;
    stage->m_KeyPlayer.anCostumeEffect[0] = stage->m_KeyPlayer.anCostumeEffect[1] = 0;
    Slot(0, 0, 5, 0, 1);
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(stage->m_KeyPlayer.anCostumeEffect[0], 3);
    EXPECT_EQ(stage->m_KeyPlayer.anCostumeEffect[1], 8);
    // A weapon without them clears the pair; row 4 (action 59) does not prepare.
    stage->m_KeyGame.anWeaponCostume[0] = stage->m_KeyGame.anWeaponCostume[1] = 0;
    // The A key belongs to the fourth row and leaves the old 3 in place, even though the weapon's
    // pair is already 0.
    PressAndRun(keyfix::kA);
    EXPECT_EQ(stage->m_KeyPlayer.anCostumeEffect[0], 3);
    PressAndRun(keyfix::kX);
    EXPECT_EQ(stage->m_KeyPlayer.anCostumeEffect[0], 0);
    EXPECT_EQ(stage->m_KeyPlayer.anCostumeEffect[1], 0);
}

// Event 6 gets the entry's id only when two conditions hold together: the map is 1/92 and dialog
// 100001 exists. The skill is used either way, which is why the count is 2 after two presses.
TEST_F(QuickSlots, ThePreviewEventIsToldTheEntryWhileAPreviewRuns) {
    CTutorial preview;
    g_pTutorial = &preview;
    Slot(0, 0, 5, 0, 1);
    g_nTheme = 1, g_nStage = 92;
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(preview.GetEvent(6), 0);  // the preview map without a preview running
    fixture::ScopedGameDialog running(100001, 0, 0);
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(preview.GetEvent(6), 5);
    EXPECT_EQ(stage->m_nUseSkillCalls, 2);
    // The dialog still exists here, so the map is the only thing that changed. The slot now has id
    // 6, and an event still at 5 shows that nothing was passed on.
    g_nTheme = 2, g_nStage = 1;  // off the preview maps
    Slot(0, 0, 6, 0, 1);
    PressAndRun(keyfix::kZ);
    EXPECT_EQ(preview.GetEvent(6), 5);
}

TEST_F(QuickSlots, AUsedUpStackTakesItsGroupEntriesWithItInGroupItemMode) {
    keyfix::LoadItemRows({{8800020}});
    keyfix::PutItem(2, 5, 8800020, 0);
    Slot(0, 0, 8800020, 2, 5);
    // An entry holds an owner, a page and a slot, with one more value after them. Only entry 1
    // matches both page 2 and slot 5; entries 3 and 4 differ in one of the two and must survive.
    g_aGroupItem[1] = {77, 2, 5, 1};
    g_aGroupItem[3] = {77, 2, 6, 1};  // another slot
    g_aGroupItem[4] = {77, 1, 5, 1};  // another page
    // Each press uses the item (111) and clears its slot (168).
    ASSERT_EQ(PressAndRun(keyfix::kZ).size(), 2u);
    EXPECT_EQ(g_aGroupItem[1].nOwner, 77);  // not in group item mode: kept
    g_bGroupItemMode = 1;
    // The first press emptied the slot, so it has to be filled again before the key can use the
    // stack a second time.
    Slot(0, 0, 8800020, 2, 5);
    ASSERT_EQ(PressAndRun(keyfix::kZ).size(), 2u);
    // A removed entry has owner 0 and index -1.
    EXPECT_EQ(g_aGroupItem[1].nOwner, 0);
    EXPECT_EQ(g_aGroupItem[1].nIndex, -1);
    EXPECT_EQ(g_aGroupItem[3].nOwner, 77);
    EXPECT_EQ(g_aGroupItem[4].nOwner, 77);
}

// On theme 10 stage 28 the item is refused with the war state at 1 and channel 5, and allowed on
// channel 4. Stage 29 is outside the fields and allows it even then, while theme 15 stage 21
// refuses with no war at all.
TEST_F(QuickSlots, TheHuntingItemsRefuseOnTheFateWarFieldsOfChannelFiveAndInTheMiniGame) {
    keyfix::LoadItemRows({{8850011}});
    keyfix::PutItem(1, 3, 8850011, 2);
    Slot(0, 0, 8850011, 1, 3);
    struct Case {
        const char* what;
        int theme, stage, fateWar, channel;
        bool miniGame;
        const char16_t* line;  // null: used
    } cases[] = {
        {"theme 15 field", 15, 21, 0, 0, false, u"war field"},
        {"theme 10 field, war on channel 5", 10, 28, 1, 5, false, u"war field"},
        {"theme 10 field, war on channel 4", 10, 28, 1, 4, false, nullptr},
        {"theme 10 field, no war", 10, 21, 0, 5, false, nullptr},
        {"theme 10 stage 29", 10, 29, 1, 5, false, nullptr},
        {"in the mini-game", 2, 1, 0, 0, true, u"linked"},
    };
    CVLKeeper keeper;
    keeper.m_SoloDialog.SetVisible(false);
    for (const Case& c : cases) {
        // The lines are emptied for each case, since the same refusal text is expected more than
        // once.
        g_SystemMsg = CSystemMsg();
        g_nTheme = c.theme, g_nStage = c.stage;
        g_FateWar.m_nState = c.fateWar;
        g_MyCharSelect.SetChannelIndex(c.channel);
        // The entry checks stop the keys while the player is in the game, so the rule is read
        // with the game shown only for the slot's use.
        g_pVLKeeper = c.miniGame ? &keeper : nullptr;
        keeper.m_SoloDialog.SetVisible(false);
        int row = 0, column = 0;
        Press({keyfix::kZ});
        // Has to run while the game window is hidden, as the key would not be found otherwise. It
        // fills in the row and column that are passed on below.
        ASSERT_TRUE(MyStage::FindQuickSlotKey(&row, &column));
        keeper.m_SoloDialog.SetVisible(c.miniGame);
        // Nothing else empties the list here, because the slot is used directly and not through
        // PressAndRun.
        g_FieldServer.m_Sent.clear();
        stage->UseQuickSlotItem(&me, row, column, false);
        if (c.line) {
            EXPECT_TRUE(HasLine(c.line, 255, 0, 0, 1600)) << c.what;
            EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << c.what;
        } else {
            ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u) << c.what;
            EXPECT_EQ(keyfix::RequestId(g_FieldServer.m_Sent[0]), 111) << c.what;
        }
    }
}

TEST_F(QuickSlots, TheEnchantItemsStartTheirQuestionFromAnEmptySelection) {
    keyfix::LoadItemRows({{8844052}});
    keyfix::PutItem(1, 4, 8844052, 1);
    Slot(0, 0, 8844052, 1, 4);
    QuickSlotFeatures& f = g_QuickSlotFeatures;
    // Values unlike the empty ones, so that both keeping the selection and clearing it can be
    // seen.
    f.abEnchantSelect[0] = 3, f.abEnchantSelect[1] = 9, f.nEnchantIndex = 12;
    {
        // The open panel refuses the item. The braces end its life before the second press, which
        // then goes through.
        fixture::ScopedGameDialog panel(800000, 0, 0);
        EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
        EXPECT_TRUE(HasLine(u"panel open", 255, 50, 50, 1600));
        EXPECT_EQ(f.nEnchantIndex, 12);  // refused: the selection stays
    }
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    // An empty selection is 255 in both bytes with index -1. The slot of the item is kept next to
    // it for the answer to the question.
    EXPECT_EQ(f.abEnchantSelect[0], 255);
    EXPECT_EQ(f.abEnchantSelect[1], 255);
    EXPECT_EQ(f.nEnchantIndex, -1);
    EXPECT_EQ(stage->m_nQuickSlotItemSlot, 4);
    EXPECT_EQ(g_nMessageBoxKind, 70656);
}

TEST_F(QuickSlots, TheItemWindowItemsOpenTheItemWindowAndRememberTheirPlace) {
    // Both rows have kind 17, which for other items means a place request. These ids open the
    // wheel instead, and nothing is sent for them.
    keyfix::LoadItemRows({{8890266, 17}, {8890296, 17}});
    keyfix::PutItem(2, 7, 8890266, 1);
    keyfix::PutItem(4, 11, 8890296, 1);
    Slot(0, 0, 8890266, 2, 7);
    Slot(0, 1, 8890296, 4, 11);
    CGembleSystem wheel;
    // Points at a local object and is not among the globals TearDown clears, so the test sets it
    // back to null itself at the end.
    g_pGembleSystem = &wheel;
    EXPECT_TRUE(PressAndRun(keyfix::kZ).empty());
    // The charged gamble wheel opens with the ticket the item names.
    EXPECT_TRUE(wheel.IsShow());
    // Item 8890266 stands for ticket 49190, while 8890296 further down is its own ticket. The
    // remembered id is that of the item used, not of the ticket.
    EXPECT_EQ(wheel.GetTicketItem(), 49190);
    EXPECT_EQ(stage->m_nQuickSlotItemId, 8890266);
    EXPECT_EQ(stage->m_nQuickSlotItemPage, 2);
    EXPECT_EQ(stage->m_nQuickSlotItemSlot, 7);
    // The wheel put away (as Escape does) before the second item is used.
    wheel.Reset();
    // Hidden as well as reset, so that the second key finds the wheel closed and opens it afresh.
    wheel.Dialog().SetVisible(false);
    EXPECT_TRUE(PressAndRun(keyfix::kX).empty());
    EXPECT_EQ(wheel.GetTicketItem(), 8890296);  // this one opens the wheel with its own id
    EXPECT_EQ(stage->m_nQuickSlotItemPage, 4);
    EXPECT_EQ(stage->m_nQuickSlotItemSlot, 11);
    g_pGembleSystem = nullptr;
}

// Follows one window through three presses: shown with the focus in its edit box, hidden, then
// shown again to send a message. The item's id, page and slot are remembered when the window opens
// and are needed when it sends.
TEST_F(QuickSlots, TheMessageItemsToggleTheirWindowInTheMiddleOfTheScreen) {
    keyfix::LoadItemRows({{8842001, 20}});
    keyfix::PutItem(1, 2, 8842001, 1);
    Slot(0, 0, 8842001, 1, 2);
    // Created at (3, 4), far from the middle, so that a changed x proves it was moved.
    fixture::ScopedGameDialog window(24301, 3, 4);
    window->SetVisible(false);
    window->SetSize(100, 60);
    auto* edit = new CGUIIMEEditBox(&*window);
    // The window's edit box goes by this id, and the focus has to land on it.
    edit->m_nID = 24304, edit->m_nType = GUI_CONTROL_EDITBOX;
    window->AddControl(edit);
    PressAndRun(keyfix::kZ);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_NE(window->m_x, 3);  // moved to the middle
    EXPECT_EQ(g_pControlFocus, edit);
    EXPECT_EQ(stage->m_nQuickSlotItemId, 8842001);
    EXPECT_EQ(stage->m_nQuickSlotItemPage, 1);
    EXPECT_EQ(stage->m_nQuickSlotItemSlot, 2);
    // While its message line has the keys the slots do not act; once it lets them go, the
    // same key hides the window.
    CGUIDialog::ClearFocus();
    // Both the focus and the flag are released, because while the edit box has the keys the next
    // press would never reach the slots.
    g_bEditFocus = false;
    PressAndRun(keyfix::kZ);
    EXPECT_FALSE(window->IsVisible());
    // Shown again, its send button shouts with the slot's item and cell.
    PressAndRun(keyfix::kZ);
    ASSERT_TRUE(window->IsVisible());
    edit->SetText(u"hi");
    g_FieldServer.m_Sent.clear();
    // The click is told by the button's id 24302; no such button exists in this window, and the
    // control passed along is null.
    CGUIControl* send = nullptr;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 24302, send);
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const std::vector<uint8_t>& shout = g_FieldServer.m_Sent[0];
    ASSERT_EQ(shout.size(), 216u);
    // Bytes 2 and 3 hold the request id with the low byte first; the shift binds tighter than the
    // or, so no brackets are needed.
    EXPECT_EQ(shout[2] | shout[3] << 8, 250);
    // Byte 12 is the item's slot, and the text starts right after it. Reading it as a plain string
    // relies on a zero byte behind the two letters in the 216-byte packet.
    EXPECT_EQ(shout[12], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(shout.data() + 13)), "hi");
}

TEST_F(QuickSlots, TheAuctionSearchItemOpensTheSearchWindowWithItsCategoriesOnTheAuctionStagesOnly) {
    // There is no 14000, so the list must end after 13000 and leave out 15000: three categories
    // out of four rows.
    fixture::ScopedAuctionTables tables{{{11000, "All"}, {12000, "Arms"}, {13000, "Rings"}, {15000, "Later"}}, {}};
    ASSERT_TRUE(tables.Loaded());
    // Replaces the fixture's texts for this test; the old tables are destroyed before the new ones
    // are built.
    texts.emplace(std::vector<std::pair<int32_t, std::string>>{{1074582, "only in the market"}},
                  std::vector<fixture::ChatBuffRow>{});
    ASSERT_TRUE(texts->Loaded());
    keyfix::LoadItemRows({{8849040}});
    keyfix::PutItem(1, 3, 8849040, 1);
    Slot(0, 0, 8849040, 1, 3);
    fixture::ScopedGameDialog search(70773, 10, 10);
    search->SetVisible(false);
    CGUIComboBox* combo = nullptr;
    ASSERT_TRUE(search->AddComboBox(70779, 10, 10, 120, 16, nullptr, 0, 0, &combo));
    // Stands in the way on purpose, as opening the search window has to hide it.
    fixture::ScopedGameDialog inventory(11000, 500, 10);

    // The stage number is the same in both halves of the test, so 2/52 against 1/52 shows that the
    // theme counts as well.
    g_nTheme = 2, g_nStage = 52;
    PressAndRun(keyfix::kZ);
    EXPECT_FALSE(search->IsVisible());
    EXPECT_EQ(BoxText(), u"only in the market");
    // Clears the refusal before the item is tried again on the right map.
    fixture::ResetMessageBox();

    g_nTheme = 1, g_nStage = 52;
    PressAndRun(keyfix::kZ);
    EXPECT_TRUE(search->IsVisible());
    EXPECT_FALSE(inventory->IsVisible());
    // The categories up to the first missing thousand, the first one chosen.
    ASSERT_EQ(combo->GetNumItems(), 3);
    EXPECT_EQ(combo->GetItem(0)->nData, 11000);
    EXPECT_EQ(combo->GetItem(2)->nData, 13000);
    // The first entry is chosen by its place in the list, so 0 here means category 11000.
    EXPECT_EQ(combo->m_nSelected, 0);
    g_nTheme = 0, g_nStage = 0;
}
