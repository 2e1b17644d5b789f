// The quick-slot bars' drawing read back from the back buffer: which entry a slot shows, the
// entry that follows its skill record, consumables and their counts, the lock mark, the key-cap
// label, the cooldown and the dark cover, and the trade-guild event's bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/MapNumbers.h"
#include "features/CVLMSoulPanel.h"
#include "features/CTraGrEvent.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "media/jSpritePack.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyResource.h"
#include "stage/MyStageCountdowns.h"
#include "stage/MyStage.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedItemCooldowns.h"
#include "support/SolidSprite.h"
#include "ui/PreviewMode.h"
#include "ui/QuickSlotEntry.h"
#include "ui/SlotRender.h"

namespace {

// Draws the quick-slot bars in whole frames and reads single pixels back. Each picture is a solid
// colour, so the colour at a point tells which layer lies on top there: skill icon, item icon,
// lock mark or key label. LearnSkill and PutPotion fill the player's records, the entries in
// g_QuickSlots point at those records, RenderFrame draws, and At reads relative to a slot's
// corner. The rules for the dark cover are also checked directly, without drawing. Nearly all of
// the state is global, so SetUp sets a neutral start and TearDown clears it.
constexpr uint32_t kSkillRgb = 0x00FF00, kItemRgb = 0x0000FF, kCloseRgb = 0xFF0000, kKeyRgb = 0xFFFF00;
// The bars have a black background, so black means that nothing was drawn there.
constexpr uint16_t kBlackPx = 0;
constexpr int kDialogX = 100, kDialogY = 100;
constexpr int32_t kPotion = 8800005;

class QuickSlotDraw : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        // -1 stands for no key, so a label appears only where a test sets a cap.
        for (int32_t& cap : g_KeyConfig.m_anSlotKeyCap) cap = -1;
        g_KeyConfig.m_pShortcutSprite = nullptr;
        g_MyInfoState.m_nSkill8UseCount = 1, g_bItemDisplaySwitch = 0;
        // A true flag means the slot is not locked; tests set false to get the lock mark.
        std::fill(std::begin(g_KeyConfig.m_abSlotKeyFlag), std::end(g_KeyConfig.m_abSlotKeyFlag), true);
        std::fill(std::begin(g_adwCooldownStart), std::end(g_adwCooldownStart), 0u);
        std::fill(std::begin(g_anCooldownStep), std::end(g_anCooldownStep), 0);
        g_MyStage.m_nActionLock = 0;
        // An ordinary map. The tests switch to 100/40, 103/12 or 1/91 when they want a map with
        // rules of its own.
        g_nTheme = 2, g_nStage = 1;
        // A weapon and a second item worn: a skill of the normal set is not covered.
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        g_MyInfoState.m_aEquip[1].nItemID = 8110001;
        // Has to come before the lookups below, whose results are used without a null check.
        InitSkillList();
        // The icon sprite needs a frame for the highest icon number among these skills, hence the
        // + 1. A test that draws another skill has to add its id to the list.
        int frames = 0;
        for (int32_t id : {5, 6, 8, 102, 2015, 3}) frames = std::max(frames, FindSkillListEntry(id)->nIconFrame + 1);
        ASSERT_TRUE(fixture::FillSolidSprite(g_SkillIconSprite,
                                             std::vector<fixture::SolidFrame>(frames, {24, 24, kSkillRgb})));
        g_mapItemIcon.clear();
        g_mapItemIcon[kPotion].pSprite = Sprite({{20, 20, kItemRgb}});
        g_mapItemIcon[7810001].pSprite = Sprite({{20, 20, kItemRgb}});
        for (int32_t id = 8871725; id <= 8871729; ++id) g_mapItemIcon[id].pSprite = Sprite({{20, 20, kItemRgb}});
        // Cooldown frame 0 covers a whole slot; frame k > 0 is k pixels wide and 2 high.
        std::vector<fixture::SolidFrame> cool{{34, 34, 0xFFFFFF}};
        for (int k = 1; k < 60; ++k) cool.push_back({k, 2, 0xFFFFFF});
        // The lookup hands out a const holder, but the fixture has to swap its picture; TearDown
        // takes the picture out again.
        m_cool = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"cooltime.spr"));
        ASSERT_NE(m_cool, nullptr);
        m_cool->pSprite = Sprite(cool);
        // Centred on (17, 17), the 10-pixel lock mark covers 12 to 21. Points such as (2, 2) and
        // (9, 9) therefore still show what lies beneath it.
        FillGUISprite(374, {{10, 10, kCloseRgb}});
        // Frame 0 is 8 pixels wide and frame 1 is 12, so that a label's width tells which frame
        // was drawn.
        g_KeyConfig.m_pShortcutSprite = Sprite({{8, 6, kKeyRgb}, {12, 6, kKeyRgb}});
        m_bar = MakeDialog(19000, kDialogX, kDialogY, 300, 220, 0x000000);
        // Six slots to a row, 40 pixels apart and 34 wide, which leaves a gap of 6 pixels where
        // anything drawn too wide shows up.
        for (int i = 0; i < 18; ++i) ASSERT_TRUE(m_bar->AddSlot(19001 + i, 40 * (i % 6), 40 * (i / 6), -1, 34, 34, false));
        ASSERT_TRUE(m_bar->AddSlot(18409, 0, 160, -1, 34, 34, false));
        m_bar->SetVisible(true);
    }
    void TearDown() override {
        // Still null if SetUp stopped before it found the holder.
        if (m_cool) m_cool->pSprite = nullptr;
        g_SkillIconSprite.Clear();
        g_mapItemIcon.clear();
        for (int32_t& cap : g_KeyConfig.m_anSlotKeyCap) cap = -1;
        g_KeyConfig.m_pShortcutSprite = nullptr;
        g_MyInfoState.m_nSkill8UseCount = 1, g_bItemDisplaySwitch = 0;
        std::fill(std::begin(g_KeyConfig.m_abSlotKeyFlag), std::end(g_KeyConfig.m_abSlotKeyFlag), 1);
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        // A test points this at an object on its own stack, which is gone by now.
        g_pTraGrEvent = nullptr;
        // An item table without records replaces the one a test may have loaded.
        const auto noItems = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(noItems.data(), noItems.size());
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    // The slot's corner on screen.
    static int X(int id) { return kDialogX + (id == 18409 ? 0 : 40 * ((id - 19001) % 6)); }
    // With X this gives the corner from the id: 19018 is index 17, column 5 and row 2, so its
    // corner is at (300, 180).
    static int Y(int id) { return kDialogY + (id == 18409 ? 160 : 40 * ((id - 19001) / 6)); }
    uint16_t At(int id, int dx, int dy) const { return Px(X(id) + dx, Y(id) + dy); }
    // A learned skill in list 0 at index i, and a quick-slot entry pointing at it.
    static void LearnSkill(int index, int32_t id) { g_MyInfoState.m_aSkillList[index].nSkillID = id; }
    // The index is the place in the skill list. Outside the preview the entry is shown only while
    // the record at that place still holds the skill.
    static void PutSkill(int row, int column, int32_t id, int index) { g_QuickSlots[row][column] = {id, 0, static_cast<int16_t>(index)}; }
    // The entry's kind 3 goes with inventory page 2, since kinds count pages from 1. The count is
    // kept in the inventory alone, so a test can change it without touching the entry.
    static void PutPotion(int row, int column, int index, int16_t count) {
        g_MyInfoState.m_aInven[2][index].nItemID = kPotion;
        g_MyInfoState.m_aInven[2][index].sCount = count;
        g_QuickSlots[row][column] = {kPotion, 3, static_cast<int16_t>(index)};
    }
    // The right and bottom bounds are not included.
    bool AnyLit(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Px(x, y) != kBlackPx) return true;
        return false;
    }
    // The middle six bits of a 565 pixel, 0 to 63, full green being 63.
    static int Green(uint16_t px) { return (px >> 5) & 63; }
    CGUIDialog* m_bar = nullptr;
    MyResource::Holder* m_cool = nullptr;
};

TEST_F(QuickSlotDraw, EachSlotShowsTheEntryOfItsPlace) {
    struct Case {
        int row, column, slot;
    };
    // Rows 0 to 2 fill the eighteen slots in order. The extra slot 18409 takes row 3, column 2,
    // which is entry 3 * 6 + 2 = 20.
    const Case cases[] = {{0, 0, 19001}, {0, 5, 19006}, {1, 0, 19007}, {2, 5, 19018}, {3, 2, 18409}};
    LearnSkill(0, 5);
    for (const Case& c : cases) {
        // Leaves one entry at a time, so each slot is checked both for showing its own entry and
        // for staying empty on the others.
        for (auto& row : g_QuickSlots)
            for (QuickSlotEntry& e : row) e.Reset();
        PutSkill(c.row, c.column, 5, 0);
        RenderFrame();
        for (const Case& other : cases)
            EXPECT_EQ(At(other.slot, 12, 12) == fixture::Rgb565(kSkillRgb), other.slot == c.slot)
                << "entry (" << c.row << ", " << c.column << ") on slot " << other.slot;
    }
}

TEST_F(QuickSlotDraw, AForgottenSkillEmptiesItsEntryAndLeavesTheLockAndTheLabel) {
    LearnSkill(0, 5);
    PutSkill(0, 1, 5, 0);
    // Frame 0 is 8 by 6 pixels and ends at 34, so it covers 26 to 33 across and 22 to 27 down. The
    // 24-pixel skill icon stops at 23, so (30, 24) belongs to the label alone.
    g_KeyConfig.m_anSlotKeyCap[1] = 0;
    RenderFrame();
    EXPECT_EQ(At(19002, 2, 2), fixture::Rgb565(kSkillRgb)) << "the icon at the corner";
    EXPECT_EQ(g_QuickSlots[0][1].nID, 5);
    // Overwrites the record's id with 0, while the entry still names skill 5.
    LearnSkill(0, 0);
    // Drawing is not read-only: this frame is what clears the entry whose record no longer
    // matches.
    RenderFrame();
    EXPECT_EQ(g_QuickSlots[0][1].nID, 0) << "the entry follows its record";
    g_KeyConfig.m_abSlotKeyFlag[1] = false;
    RenderFrame();
    EXPECT_EQ(At(19002, 2, 2), kBlackPx) << "no icon any more";
    EXPECT_EQ(At(19002, 17, 17), fixture::Rgb565(kCloseRgb)) << "the lock mark, centred";
    EXPECT_EQ(At(19002, 30, 24), fixture::Rgb565(kKeyRgb)) << "the key label";
}

TEST_F(QuickSlotDraw, ALockedSlotShowsItsSkillUnderTheMarkAndNoneOfItsConsumable) {
    LearnSkill(0, 5);
    PutSkill(0, 0, 5, 0);
    PutPotion(0, 1, 4, 3);
    g_KeyConfig.m_abSlotKeyFlag[0] = g_KeyConfig.m_abSlotKeyFlag[1] = false;
    RenderFrame();
    EXPECT_EQ(At(19001, 2, 2), fixture::Rgb565(kSkillRgb));
    EXPECT_EQ(At(19001, 17, 17), fixture::Rgb565(kCloseRgb)) << "the mark on top of the skill";
    EXPECT_EQ(At(19002, 17, 17), fixture::Rgb565(kCloseRgb));
    // (9, 9) lies inside a 20-pixel potion icon, which would cover 7 to 26, but outside the lock
    // mark, so black here proves that the icon is missing and not just hidden.
    EXPECT_EQ(At(19002, 9, 9), kBlackPx) << "no potion on a locked slot";
}

TEST_F(QuickSlotDraw, TheKeyMapDecidesWhichBarSlotsShowTheirPotionsAndTheirKeyCaps) {
    // Resets the whole key configuration when the test body ends, also after a failed assertion,
    // and before TearDown runs.
    struct KeyConfigRestore {
        ~KeyConfigRestore() { g_KeyConfig = CKeyConfig{}; }
    } restore;
    // Only Z (scan code 44) holds a quick-slot action: 14, the first slot's.
    int32_t map[cInputLayer::kMapEntries];
    std::fill(std::begin(map), std::end(map), -1);
    map[44] = 14;
    // The caps and the flags are worked out from the key map, so the pages have to be built first.
    // They replace the values that SetUp wrote by hand.
    g_KeyConfig.BuildKeyboardPages(map);
    g_KeyConfig.FillSlotKeyCaps();
    g_KeyConfig.RefreshSlotFlags();
    // Cap 46 (Z) is the one 10 pixels wide.
    std::vector<fixture::SolidFrame> caps(CKeyConfig::kKeyboardSlots, {6, 6, kKeyRgb});
    caps[46] = {10, 6, kKeyRgb};
    g_KeyConfig.m_pShortcutSprite = Sprite(caps);
    // The two stacks lie in different inventory places, so what tells the slots apart is the key
    // and not an empty stack.
    PutPotion(0, 0, 4, 3);
    PutPotion(0, 2, 5, 3);
    RenderFrame();
    EXPECT_EQ(At(19001, 9, 9), fixture::Rgb565(kItemRgb)) << "the potion on a slot with a key";
    EXPECT_NE(At(19001, 17, 17), fixture::Rgb565(kCloseRgb)) << "no lock mark";
    EXPECT_EQ(At(19001, 24, 24), fixture::Rgb565(kKeyRgb)) << "Z's cap, right edge at 34";
    // At 10 pixels wide the cap covers 24 to 33. The potion reaches to 26 and shows at 23, so the
    // check is for not being the label's colour instead of for black.
    EXPECT_NE(At(19001, 23, 24), fixture::Rgb565(kKeyRgb)) << "no wider than its own frame";
    EXPECT_EQ(At(19003, 17, 17), fixture::Rgb565(kCloseRgb)) << "the lock mark on a slot without a key";
    EXPECT_EQ(At(19003, 9, 9), kBlackPx) << "and no potion";
    EXPECT_EQ(At(19003, 30, 24), kBlackPx) << "and no key cap";
}

TEST_F(QuickSlotDraw, AConsumableShowsItsIconAndCountUntilTheStackRunsOut) {
    PutPotion(0, 2, 7, 12);
    g_KeyConfig.m_anSlotKeyCap[2] = 1;
    RenderFrame();
    // A 20-pixel icon centred on (17, 17) covers 7-26.
    EXPECT_EQ(At(19003, 7, 17), fixture::Rgb565(kItemRgb));
    EXPECT_EQ(At(19003, 6, 17), kBlackPx);
    // The icon begins at 7, so anything lit from 1 to 6 can only be the count.
    EXPECT_TRUE(AnyLit(X(19003) + 1, Y(19003) + 1, X(19003) + 7, Y(19003) + 7)) << "the count at (1, 1)";
    // Only the count drops; the item id stays in the inventory place, so it is the empty stack
    // that hides the icon.
    g_MyInfoState.m_aInven[2][7].sCount = 0;
    RenderFrame();
    // The square ends at 21 because the 12-pixel label begins at 22, both across and down, and
    // would otherwise count as lit.
    EXPECT_FALSE(AnyLit(X(19003), Y(19003), X(19003) + 22, Y(19003) + 22)) << "no icon, no count";
    EXPECT_EQ(At(19003, 30, 24), fixture::Rgb565(kKeyRgb)) << "the key label stays";
}

TEST_F(QuickSlotDraw, TheExtraSlotUsesEntryTwentyAndLabelEighteenAndShowsNoConsumable) {
    LearnSkill(0, 5);
    PutSkill(3, 2, 5, 0);
    g_KeyConfig.m_anSlotKeyCap[18] = 0;
    // Index 17 belongs to the last ordinary slot, 19018. With no key there, the label on 18409
    // must come from index 18.
    g_KeyConfig.m_anSlotKeyCap[17] = -1;
    RenderFrame();
    EXPECT_EQ(At(18409, 2, 2), fixture::Rgb565(kSkillRgb));
    EXPECT_EQ(At(18409, 30, 24), fixture::Rgb565(kKeyRgb));
    // Replaces the skill in the same entry, so the slot has to go from showing an icon to showing
    // none.
    PutPotion(3, 2, 0, 5);
    RenderFrame();
    EXPECT_EQ(At(18409, 17, 17), kBlackPx) << "18409 draws nothing of a consumable";
    EXPECT_EQ(At(18409, 30, 24), fixture::Rgb565(kKeyRgb));
}

TEST_F(QuickSlotDraw, TheKeyLabelsRightEdgeStaysAtThirtyFour) {
    struct Case {
        int frame, width;
    };
    // Ending at 34, the label begins at 26 when it is 8 wide and at 22 when it is 12 wide. The
    // checks take the lit pixels at its edges and the dark ones just outside.
    for (const Case& c : {Case{0, 8}, Case{1, 12}}) {
        g_KeyConfig.m_anSlotKeyCap[4] = c.frame;
        RenderFrame();
        EXPECT_EQ(At(19005, 33, 22), fixture::Rgb565(kKeyRgb)) << c.frame;
        EXPECT_EQ(At(19005, 34 - c.width, 27), fixture::Rgb565(kKeyRgb)) << c.frame;
        EXPECT_EQ(At(19005, 34, 22), kBlackPx) << c.frame;
        EXPECT_EQ(At(19005, 33 - c.width, 22), kBlackPx) << c.frame;
        EXPECT_EQ(At(19005, 33, 21), kBlackPx) << c.frame;
    }
    g_KeyConfig.m_anSlotKeyCap[4] = -1;
    RenderFrame();
    EXPECT_EQ(At(19005, 33, 22), kBlackPx) << "no key bound";
    // The key is bound again, so that the missing sprite alone accounts for the empty place.
    g_KeyConfig.m_anSlotKeyCap[4] = 0;
    g_KeyConfig.m_pShortcutSprite = nullptr;
    RenderFrame();
    EXPECT_EQ(At(19005, 33, 22), kBlackPx) << "no key-cap sprite";
}

TEST_F(QuickSlotDraw, SkillEightIsGreyedWhileItsCounterIsSpent) {
    LearnSkill(0, 8);
    PutSkill(0, 0, 8, 0);
    RenderFrame();
    EXPECT_EQ(At(19001, 2, 2), fixture::Rgb565(kSkillRgb));
    g_MyInfoState.m_nSkill8UseCount = 0;
    RenderFrame();
    // Of a full green of 63, that share is about 22, which lies between the two bounds.
    const int g = Green(At(19001, 2, 2));
    // 0x96 of the green at 0x96 alpha: about 35 percent.
    EXPECT_GT(g, 15);
    EXPECT_LT(g, 30);
}

TEST_F(QuickSlotDraw, TheSkillCooldownAndTheCoverFollowTheRecordAndTheRules) {
    LearnSkill(0, 5);
    g_MyInfoState.m_aSkillList[0].nValue4 = 60;
    g_MyInfoState.m_aSkillList[0].nCoolTime = 50;  // frame 10
    PutSkill(0, 0, 5, 0);
    RenderFrame();
    // The cooldown frame is only 2 pixels high, so this point further down can be darkened by the
    // cover alone.
    EXPECT_EQ(At(19001, 20, 20), fixture::Rgb565(kSkillRgb)) << "no cover";
    EXPECT_NE(At(19001, 5, 0), fixture::Rgb565(kSkillRgb)) << "the cooldown's frame 10 over the icon's top row";
    EXPECT_EQ(At(19001, 10, 0), fixture::Rgb565(kSkillRgb)) << "frame 10 is 10 pixels wide";
    // With one item worn in the normal set, skill 5 becomes covered.
    g_MyInfoState.m_aEquip[1].nItemID = 0;
    RenderFrame();
    EXPECT_LT(Green(At(19001, 20, 20)), 30) << "covered dark";
    // The cover is drawn with frame 0 of the cooldown sprite, so without the sprite the cover goes
    // as well as the cooldown.
    m_cool->pSprite = nullptr;
    RenderFrame();
    EXPECT_EQ(At(19001, 20, 20), fixture::Rgb565(kSkillRgb)) << "no cooldown sprite, no cover";
}

// Asks SkillEntryCovered directly and draws nothing, so it runs without the fixture and has to set
// and reset its globals itself.
TEST(QuickSlotCover, TheFirstRuleThatAppliesDecides) {
    fixture::ResetMyInfoState();
    g_MyInfoState.m_bLoaded = true;
    g_nTheme = 2, g_nStage = 1;
    g_MyStage.m_nActionLock = 0;
    // The soul panel's selection is kept outside g_MyInfoState, so resetting that does not bring
    // it back.
    const int savedSoul = g_VLMSoulPanel.m_nSelected;
    g_VLMSoulPanel.m_nSelected = -1;
    struct Case {
        const char* what;
        int32_t skill;
        bool twoItems, quiz, locked, alternate, slot17, whisperField;
        bool covered;
    };
    // Neighbouring cases mostly change one input, to show which rule wins. Skill 5 is free with
    // two items worn, yet covered in the quiz hall with the same two, so the map is decided before
    // the equipment. The action lock likewise covers skill 3 although two items are worn. In the
    // alternate set the second item no longer matters and slot 17 decides, except for skill 102,
    // which is free without it.
    const Case cases[] = {
        {"plain skill, free", 3, false, false, false, false, false, false, false},
        {"plain skill, action lock", 3, true, false, true, false, false, false, true},
        {"skill 1 in the quiz hall", 1, false, true, false, false, false, false, false},
        {"skill 2 in the quiz hall", 2, false, true, false, false, false, false, true},
        {"soul skill, no soul selected", 2015, true, false, false, true, false, false, true},
        {"soul skill on a battle map", 2015, true, false, false, true, false, true, false},
        {"soul skill, normal set", 2015, true, false, false, false, false, false, false},
        {"two items worn", 5, true, false, false, false, false, false, false},
        {"two items, quiz hall", 5, true, true, false, false, false, false, true},
        {"one item, normal set", 5, false, false, false, false, false, false, true},
        {"alternate set, skill 102", 102, false, false, false, true, false, false, false},
        {"alternate set, slot 17 worn", 5, false, false, false, true, true, false, false},
        {"alternate set, slot 17 empty", 5, false, false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        // Each input is written in each round, so nothing carries over from the case before.
        g_MyInfoState.m_aEquip[0].nItemID = 8010001;
        g_MyInfoState.m_aEquip[1].nItemID = c.twoItems ? 8110001 : 0;
        g_MyInfoState.m_aEquip[17].nItemID = c.slot17 ? 8710001 : 0;
        g_MyInfoState.m_bAltSkillSet = c.alternate;
        g_MyStage.m_nActionLock = c.locked ? 1 : 0;
        g_nTheme = c.quiz ? 100 : c.whisperField ? 103 : 2;
        g_nStage = c.quiz ? 40 : c.whisperField ? 12 : 1;
        EXPECT_EQ(SkillEntryCovered(c.skill), c.covered) << c.what;
    }
    // Two items are worn, which would leave skill 5 free; this id in the weapon place is what
    // makes it covered.
    g_MyInfoState.m_aEquip[1].nItemID = 9300011;
    g_MyInfoState.m_aEquip[0].nItemID = 9300011;
    g_MyInfoState.m_bAltSkillSet = 0;
    g_MyStage.m_nActionLock = 0;
    g_nTheme = 2, g_nStage = 1;
    EXPECT_TRUE(SkillEntryCovered(5)) << "weapon 9300011 does not count as worn";
    g_VLMSoulPanel.m_nSelected = savedSoul;
    fixture::ResetMyInfoState();
}

TEST_F(QuickSlotDraw, AConsumableShowsTheCooldownOfItsGroupAndTheQuizHallCover) {
    PutPotion(0, 0, 0, 2);
    fixture::ItemFileWriter items;
    // The potion needs a record in the item table here, whereas the other tests draw it from its
    // icon and inventory place alone.
    items.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(kPotion));
    const auto bytes = items.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    const fixture::ScopedItemCooldowns cooldowns({{kPotion, 30, 3}});
    // Groups count from 1 and these arrays from 0, so group 3 is at index 2. A start other than 0
    // marks the cooldown as running.
    g_adwCooldownStart[2] = 5000;  // group 3's place runs
    g_anCooldownStep[2] = 20;
    RenderFrame();
    // The potion icon starts at row 7, so on row 0 only the cooldown can light a pixel. Frame 20
    // covers 0 to 19.
    EXPECT_NE(At(19001, 19, 0), kBlackPx) << "frame 20 is 20 pixels wide";
    EXPECT_EQ(At(19001, 21, 0), kBlackPx);
    g_adwCooldownStart[2] = 0;
    g_adwCooldownStart[3] = 5000;  // another group's place
    RenderFrame();
    EXPECT_EQ(At(19001, 19, 0), kBlackPx);
    g_nTheme = 100, g_nStage = 40;
    RenderFrame();
    // Under the cover the pixel is a blend, so it is checked for being neither the plain icon nor
    // the empty background.
    const uint16_t px = At(19001, 17, 17);
    EXPECT_NE(px, fixture::Rgb565(kItemRgb)) << "the cover over the icon";
    EXPECT_NE(px, kBlackPx);
}

TEST_F(QuickSlotDraw, ThePreviewShowsThePreviewedTableAndOnlyLabels) {
    CGUIDialog* preview = MakeDialog(100001, 0, 0, 10, 10);
    preview->SetVisible(true);
    g_nTheme = 1, g_nStage = 91;
    PreviewMode p;
    // The test learns no skill, so outside the preview this entry would be emptied on the first
    // frame.
    p.aQuickSlots[0][0] = {5, 0, 0};
    p.aQuickSlots[0][1] = {kPotion, 3, 0};
    p.aQuickSlots[3][2] = {5, 0, 0};
    g_pPreview = &p;
    // The player's own table has a potion in the place where the preview has a skill, so the
    // colour tells which table was drawn.
    g_QuickSlots[0][0] = {kPotion, 3, 0};
    // No stack lies behind the previewed potion, which has to show all the same.
    g_MyInfoState.m_aInven[2][0] = {};
    g_KeyConfig.m_anSlotKeyCap[0] = 0;
    g_KeyConfig.m_abSlotKeyFlag[0] = false;
    RenderFrame();
    // Cleared right after the frame, since p is a local object and the pointer must not outlive
    // it.
    g_pPreview = nullptr;
    EXPECT_EQ(At(19001, 2, 2), fixture::Rgb565(kSkillRgb)) << "the previewed skill, without the player's record";
    EXPECT_EQ(At(19002, 17, 17), fixture::Rgb565(kItemRgb));
    EXPECT_EQ(At(18409, 2, 2), kBlackPx) << "18409 draws nothing in preview";
    EXPECT_EQ(At(19001, 30, 24), fixture::Rgb565(kKeyRgb));
    EXPECT_NE(At(19001, 17, 17), fixture::Rgb565(kCloseRgb)) << "no lock mark in preview";
}

TEST_F(QuickSlotDraw, TheTradeGuildBarShowsItsFixedItemsWithTheirCooldown) {
    CGUIDialog* d = MakeDialog(71900, 400, 400, 300, 60, 0x000000);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(d->AddSlot(71901 + i, 50 * i, 0, -1, 40, 40, false));
    d->SetVisible(true);
    // No event object exists in this first frame, so the icons show without a cooldown.
    RenderFrame();
    for (int i = 0; i < 5; ++i) {
        // Centred on (20, 18): 10-29 across, 8-27 down; the label from y 26 on.
        EXPECT_EQ(Px(400 + 50 * i + 10, 400 + 9), fixture::Rgb565(kItemRgb)) << 71901 + i;
        EXPECT_EQ(Px(400 + 50 * i + 9, 400 + 9), kBlackPx) << 71901 + i;
        // The icon's last row is 27, so anything lit from 28 down is the label.
        EXPECT_TRUE(AnyLit(400 + 50 * i, 400 + 28, 400 + 50 * i + 40, 400 + 40)) << "the Ctrl label of " << 71901 + i;
    }
    CTraGrEvent ev;
    // Frame 30 is 30 pixels wide and 2 high; centred on (20, 18) it covers 5 to 34 across and rows
    // 17 and 18, which includes the point read below.
    ev.m_fCoolDown = 30.0f, ev.m_fCoolTotal = 60.0f;  // frame 30, centred
    g_pTraGrEvent = &ev;
    RenderFrame();
    EXPECT_NE(Px(400 + 20, 400 + 18), fixture::Rgb565(kItemRgb)) << "the shared cooldown over the icon";
    g_pTraGrEvent = nullptr;
}

}  // namespace
