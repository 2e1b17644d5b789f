#include "data/InitGameData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/StartupAppPending.h"
#include "data/CEmoticonWordTable.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "data/StartupDataSets.h"
#include "gui/SpriteLoadPending.h"
#include "media/CCursorSet.h"
#include "platform/MessageBox.h"
#include "support/SampleClientData.h"
#include "support/ScopedCwd.h"

namespace {

class InitGameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetTableFolderForTests(u"table");
        ASSERT_TRUE(fixture::WriteClientDataFiles(m_cwd.Path(), m_cwd.Path() / "table"));
        for (const char* f : {"data/OBJ/boy.spr", "data/OBJ/boy.mot", "data/OBJ/girl.spr", "data/OBJ/girl.mot"})
            m_cwd.Dir().Write(f, std::string("x"));
        for (const char* p : {"skin", "dress", "dress1", "dress_2", "dress_2_2", "dress_2_3", "eye", "face", "face_2",
                              "hat", "hair", "weapon", "weaponAcc", "mantle", "hairaccessory"}) {
            m_cwd.Dir().Write(std::string("data/Avatar/Avatar_") + p + ".csp", std::string("x"));
            m_cwd.Dir().Write(std::string("data/Avatar/Avatar_") + p + ".cmo", std::string("x"));
        }
        PendingPackRegistrations().clear();
        plat::dialog::ClearRecords();
    }
    void TearDown() override {
        if (g_pCursorSet) {
            g_pCursorSet->DestroyAll();
            delete g_pCursorSet;
            g_pCursorSet = nullptr;
        }
        PendingPackRegistrations().clear();
    }
    fixture::ScopedCwd m_cwd{"initdata"};
};

}  // namespace

TEST_F(InitGameDataTest, RunsEveryStepOnTheSampleData) {
    m_cwd.Dir().Write("table/EquipSetItem.etb", std::string("old"));
    EXPECT_TRUE(LoadNewTables());
    EXPECT_EQ(g_SocketTable.GetCount(), 1);
    EXPECT_EQ(g_SelectBoxTable.GetCount(), 1);
    EXPECT_EQ(InitGameData(), 1);
    EXPECT_EQ(g_SpendCoolTable.GetCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(m_cwd.Path() / "table" / "EquipSetItem.etb"));
    EXPECT_NE(g_ItemManager.FindItem(8010001), nullptr);
    EXPECT_NE(g_ItemManager.FindItem9210000(9210001), nullptr);
    EXPECT_EQ(g_ItemManager.PetSay().GetCount(), 1);
    EXPECT_NE(g_M000011Tbl.Find(1001), nullptr);
    EXPECT_NE(g_EmoticonWordTable.FindInText(u"I smile"), nullptr);
    ASSERT_NE(g_pCursorSet, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_NE(g_pCursorSet->Slot(i), 0u) << i;
    EXPECT_TRUE(g_bUseSystemCursor);  // no cursor sprite in the sample data
    const auto& packs = PendingPackRegistrations();
    ASSERT_EQ(packs.size(), 15u);
    EXPECT_EQ(packs[0].pack, 65);
    EXPECT_EQ(packs[1].pack, 49);
    EXPECT_EQ(packs[13].pack, 54);
    EXPECT_TRUE(packs[13].extended);
    EXPECT_EQ(packs[14].pack, 60);
}

TEST_F(InitGameDataTest, MissingAvatarPackStopsWithZero) {
    std::filesystem::remove(m_cwd.Path() / "data" / "Avatar" / "Avatar_hat.csp");
    EXPECT_EQ(InitGameData(), 0);
    const auto& packs = PendingPackRegistrations();
    ASSERT_EQ(packs.size(), 9u);  // skin and the packs before the hat
    for (const auto& p : packs)
        for (int missing : {56, 55, 48, 63, 54, 60}) EXPECT_NE(p.pack, missing);
}

TEST_F(InitGameDataTest, FailingStepsGiveMinusOne) {
    struct Case { const char* remove; bool itemBox; };
    const Case cases[] = {{"table/helpsay.etb", false}, {"table/PetSay.etb", false}, {"table/Pet.etb", false},
                          {"table/item.itm", true},     {"table/M000011.spr", false}, {"table/M000012.spr", false},
                          {"table/skillcnt.cnt", false}, {"data/OBJ/boy.spr", false}, {"data/OBJ/girl.mot", false}};
    for (const auto& c : cases) {
        SetUp();
        std::filesystem::remove(m_cwd.Path() / c.remove);
        EXPECT_EQ(InitGameData(), -1) << c.remove;
        bool box = false;
        for (const auto& r : plat::dialog::Records())
            box |= r.text == u"item table read failed." && r.caption == u"Message";
        EXPECT_EQ(box, c.itemBox) << c.remove;
        TearDown();
    }
}

TEST_F(InitGameDataTest, DamagedItemFileFailsTheStart) {
    auto bytes = fixture::ReadAll(m_cwd.Path() / "table" / "item.itm");
    bytes[bytes.size() / 2] ^= 0x01;
    fixture::WriteAll(m_cwd.Path() / "table" / "item.itm", bytes);
    EXPECT_EQ(InitGameData(), -1);
}
