// The in-game dialogs' sprite start-up: its 721 slots and the quest windows' 21, the ORX
// edition's file in slot 240, the messenger's twenty, and how failures are reported.
#include "ui/DialogSprites.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "UiFixture.h"
#include "scenes/CommandLine.h"
#include "core/AccountGrade.h"
#include "media/SkillList.h"
#include "features/CADRaidRanking.h"
#include "gui/GUISprites.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "platform/MessageBox.h"
#include "ui/InterfaceHolders.h"
#include "ui/events/npc/ServicePanel.h"

namespace {

class DialogSpritesTest : public fixture::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::memcpy(m_code, g_szServiceCode, sizeof m_code);
    }
    void TearDown() override {
        std::memcpy(g_szServiceCode, m_code, sizeof m_code);
        g_SkillIconSprite.Clear();
        g_pADRaidRanking = nullptr;
        UiFixture::TearDown();
    }
    static void SetServiceCode(const char* code) {
        std::memset(g_szServiceCode, 0, sizeof g_szServiceCode);
        std::strncpy(g_szServiceCode, code, sizeof g_szServiceCode - 1);
    }
    char m_code[kServiceCodeBytes] = {};
};

TEST_F(DialogSpritesTest, FillsItsSlotsTheQuestSpritesAndTheSkillIcons) {
    std::set<int> ids;
    for (const GuiSpriteSlot& s : DialogSpriteSlots()) ids.insert(s.id);
    for (const GuiSpriteSlot& s : MessengerSpriteSlots()) ids.insert(s.id);
    EXPECT_EQ(ids.size(), 721u);
    EXPECT_EQ(DialogSpriteSlots().size() + MessengerSpriteSlots().size(), 721u) << "each slot once";
    CADRaidRanking raid;
    g_pADRaidRanking = &raid;
    LoadDialogSprites();
    for (int id : ids) EXPECT_GT(g_GUISprites[id].GetFrameCount(), 0) << id;
    for (int id = 0; id < kQuestUISpriteCount; ++id)
        EXPECT_EQ(g_QuestUISprites[id].GetFrameCount() > 0, id != 20 && id != 21) << id;
    EXPECT_GT(g_SkillIconSprite.GetFrameCount(), 0);
    // The raid ranking loads its own nine slots where the list reaches them.
    for (int id = 1033; id <= 1041; ++id) EXPECT_GT(g_GUISprites[id].GetFrameCount(), 0) << id;
    // The soul windows' own loader fills its slots, the panel background among them.
    EXPECT_GT(g_GUISprites[596].GetFrameCount(), 0);
    EXPECT_TRUE(plat::dialog::Records().empty()) << "no failure with the sample folder";
    // Slots no registration names stay empty.
    for (int id : {48, 83, 97, 122, 919, 1110}) EXPECT_EQ(g_GUISprites[id].GetFrameCount(), 0) << id;
}

TEST_F(DialogSpritesTest, ShutdownReleasesEveryInterfaceHolderTheLoadsFilled) {
    CADRaidRanking raid;
    g_pADRaidRanking = &raid;
    LoadDialogSprites();
    g_pRareBoxSlotSprite = new jSprite;
    ASSERT_GT(g_GUISprites[596].GetFrameCount(), 0);
    ReleaseInterfaceHolders();
    for (int id = 0; id < kGUISpriteCount; ++id) EXPECT_EQ(g_GUISprites[id].GetFrameCount(), 0) << id;
    for (int id = 0; id < kQuestUISpriteCount; ++id) EXPECT_EQ(g_QuestUISprites[id].GetFrameCount(), 0) << id;
    EXPECT_EQ(g_SkillIconSprite.GetFrameCount(), 0);
    EXPECT_EQ(g_pRareBoxSlotSprite, nullptr);
}

TEST_F(DialogSpritesTest, TheQuestSpritesLoadInTheirOwnOrder) {
    const int expected[] = {5, 6, 7, 8, 9, 10, 1, 0, 2, 3, 4, 11, 12, 13, 14, 22, 15, 16, 17, 18, 19};
    ASSERT_EQ(QuestUISpriteSlots().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(QuestUISpriteSlots()[i].id, expected[i]) << i;
    const int messenger[] = {681, 680, 632, 627, 638, 255, 574, 575, 576, 577,
                             580, 581, 582, 583, 584, 585, 586, 587, 588, 589};
    ASSERT_EQ(MessengerSpriteSlots().size(), std::size(messenger));
    for (size_t i = 0; i < std::size(messenger); ++i) EXPECT_EQ(MessengerSpriteSlots()[i].id, messenger[i]) << i;
}

TEST_F(DialogSpritesTest, Slot240HoldsTheOrxFileOnlyInTheOrxEdition) {
    const struct {
        const char* code;
        const char16_t* file;
    } cases[] = {{"1012", u"cash_close1_orx.spr"}, {"1011", u"cash_charge_close1.spr"}, {"", u"cash_charge_close1.spr"}};
    for (const auto& c : cases) {
        SetServiceCode(c.code);
        g_GUISprites[240].Clear();
        LoadDialogSprites();
        EXPECT_EQ(g_GUISprites[240].m_szName, c.file) << c.code;
    }
}

TEST_F(DialogSpritesTest, ASameFileUnderTwoIdsGivesTwoObjects) {
    RegisterMessengerSprites();
    for (auto [a, b] : {std::pair{627, 587}, std::pair{583, 589}}) {
        ASSERT_GT(g_GUISprites[a].GetFrameCount(), 0);
        EXPECT_EQ(g_GUISprites[a].m_szName, g_GUISprites[b].m_szName);
        EXPECT_NE(g_GUISprites[a].GetFrame(0), g_GUISprites[b].GetFrame(0)) << a << " and " << b << " own their frames";
    }
}

TEST_F(DialogSpritesTest, AQuestSpriteThatFailsIsOpenFailToGameMastersOnly) {
    RemoveFile("zKorea/Ui/Main/img_QuestGoal.spr");
    for (int grade : {1, 0}) {
        g_nAccountGrade = grade;
        plat::dialog::ClearRecords();
        g_QuestUISprites[1].Clear();
        EXPECT_FALSE(LoadGuiSprite2(1, u"img_QuestGoal.spr"));
        EXPECT_EQ(g_QuestUISprites[1].GetFrameCount(), 0);
        EXPECT_EQ(Boxes(u"OpenFail[img_QuestGoal.spr]", u"Load_SPR_GUI_ERROR"), grade == 1 ? 1 : 0) << grade;
    }
}

TEST_F(DialogSpritesTest, IdsOutsideTheTablesAreRefused) {
    for (int id : {-1, kQuestUISpriteCount, 1000}) EXPECT_FALSE(LoadGuiSprite2(id, u"img_QuestGoal.spr")) << id;
    EXPECT_TRUE(LoadGuiSprite2(kQuestUISpriteCount - 1, u"radio_LetterQuest_Auto.spr"));
    for (int id : {-1, kGUISpriteCount}) EXPECT_FALSE(LoadRegistrySprite(id, u"btn_ok.spr")) << id;
}

TEST_F(DialogSpritesTest, APathTooLongForItsBufferIsRefusedNotCut) {
    // A name that, placed in its folder, passes 127 characters: cut, it would name another file.
    const std::u16string longName = std::u16string(120, u'a') + u".spr";
    EXPECT_TRUE(UIPathByName(longName.c_str()).empty());
    EXPECT_FALSE(LoadRegistrySprite(5, longName.c_str()));
    EXPECT_EQ(g_GUISprites[5].GetFrameCount(), 0);
    EXPECT_FALSE(UIPathByName(u"btn_ok.spr").empty());
}

}  // namespace
