/*
 * Runs InitGameData on small sample files in a scratch working directory and checks its three
 * results: 1 when the start succeeds, 0 when an avatar pack is missing, -1 when a required table
 * or object file is missing or damaged. The fixture writes the files first, and a test then
 * removes, damages or adds some before making the call. Results are read from process-wide tables,
 * the pending pack list, the dialog records and the cursor set, so that state has to be reset
 * between runs.
 */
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
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace {

class InitGameDataTest : public ::testing::Test {
protected:
    // Also called by hand in FailingStepsGiveMinusOne, so it has to be repeatable: it writes back
    // a file that an earlier case removed and empties both record lists.
    void SetUp() override {
        SetTableFolderForTests(u"table");
        ASSERT_TRUE(fixture::WriteClientDataFiles(m_cwd.Path(), m_cwd.Path() / "table"));
        // One byte is enough here: the start returns 1 with these contents, so it needs the files
        // to exist but not to hold real sprites or motions.
        for (const char* f : {"data/OBJ/boy.spr", "data/OBJ/boy.mot", "data/OBJ/girl.spr", "data/OBJ/girl.mot"})
            m_cwd.Dir().Write(f, std::string("x"));
        // Fifteen names, matching the fifteen pack registrations expected after a full start.
        for (const char* p : {"skin", "dress", "dress1", "dress_2", "dress_2_2", "dress_2_3", "eye", "face", "face_2",
                              "hat", "hair", "weapon", "weaponAcc", "mantle", "hairaccessory"}) {
            m_cwd.Dir().Write(std::string("data/Avatar/Avatar_") + p + ".csp", std::string("x"));
            m_cwd.Dir().Write(std::string("data/Avatar/Avatar_") + p + ".cmo", std::string("x"));
        }
        PendingPackRegistrations().clear();
        plat::dialog::ClearRecords();
    }
    void TearDown() override {
        // Null when the start stopped before the cursor set was made, or when TearDown runs a
        // second time.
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
    // A leftover file that has to be gone once the start is over.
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
    // The four slots hold a cursor even though the sample data has no cursor sprite.
    for (int i = 0; i < 4; ++i) EXPECT_NE(g_pCursorSet->Slot(i), 0u) << i;
    EXPECT_TRUE(g_bUseSystemCursor);  // no cursor sprite in the sample data
    const auto& packs = PendingPackRegistrations();
    // Stops the test here on a short list, because the checks below index up to 14.
    ASSERT_EQ(packs.size(), 15u);
    EXPECT_EQ(packs[0].pack, 65);
    EXPECT_EQ(packs[1].pack, 49);
    EXPECT_EQ(packs[13].pack, 54);
    EXPECT_TRUE(packs[13].extended);
    EXPECT_EQ(packs[14].pack, 60);
}

TEST_F(InitGameDataTest, MissingAvatarPackStopsWithZero) {
    // The hat is tenth in the fixture's list, so nine registrations stay in place and the other
    // six pack numbers must not appear.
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
        // gtest has already run SetUp once. Running it again per case restores the file the last
        // case removed, so each case lacks exactly one file.
        SetUp();
        std::filesystem::remove(m_cwd.Path() / c.remove);
        EXPECT_EQ(InitGameData(), -1) << c.remove;
        // The message box belongs to the item table alone; the other failures must return -1
        // without it.
        bool box = false;
        for (const auto& r : plat::dialog::Records())
            box |= r.text == u"item table read failed." && r.caption == u"Message";
        EXPECT_EQ(box, c.itemBox) << c.remove;
        TearDown();
    }
}

TEST_F(InitGameDataTest, DamagedItemFileFailsTheStart) {
    auto bytes = fixture::ReadAll(m_cwd.Path() / "table" / "item.itm");
    // One flipped bit leaves the file's length unchanged, so the damage has to be noticed from the
    // content.
    bytes[bytes.size() / 2] ^= 0x01;
    fixture::WriteAll(m_cwd.Path() / "table" / "item.itm", bytes);
    EXPECT_EQ(InitGameData(), -1);
}

TEST_F(InitGameDataTest, TableBackedArrays) {
    // Convenience functions: nID, 12 bytes (a second word, then on / second / slot bytes), two texts.
    std::vector<fixture::TblColumn> conv = {{5, "nID"}};
    for (int i = 0; i < 12; ++i) conv.push_back({1, "b" + std::to_string(i)});
    conv.push_back({7, "t1"});
    conv.push_back({7, "t2"});
    fixture::TblWriter cw(conv);
    // The cells must match the columns in number: the id, four zeros, on, second and slot, five
    // zeros and two texts make 15.
    auto row = [](int64_t id, int64_t on, int64_t second, int64_t slot) {
        std::vector<fixture::TblCell> r = {id, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}, on, second, slot};
        for (int i = 0; i < 5; ++i) r.push_back(int64_t{0});
        r.push_back(std::string("name"));
        r.push_back(std::string("tip"));
        return r;
    };
    // Bytes are read as signed, so 255 means -1. Rows 1 and 5 fill slots 3 and 127, the highest a
    // signed byte can name; rows 2, 3 and 4 each break one condition.
    cw.Row(row(1, 1, 0, 3)).Row(row(2, 0, 0, 4)).Row(row(3, 1, 255, 5)).Row(row(4, 1, 0, 255)).Row(row(5, 1, 0, 127));
    m_cwd.Dir().Write("tb_ConvenientFunction.tbl", cw.Bytes());
    fixture::TblWriter tw({{3, "nID"}, {1, "byValue"}});
    tw.Row({int64_t{7}, int64_t{200}}).Row({int64_t{2000}, int64_t{5}});
    m_cwd.Dir().Write("tb_theme.tbl", tw.Bytes());
    std::vector<fixture::TblColumn> ench = {{5, "nID"}};
    for (int i = 0; i < 110; ++i) ench.push_back({1, "e" + std::to_string(i)});
    fixture::TblWriter ew(ench);
    // Rows are written out of key order, with the id repeated in the first byte, to show that
    // sorting moves a row's bytes along with its key.
    for (int64_t id : {30, 10, 20}) {
        std::vector<fixture::TblCell> r = {id};
        for (int i = 0; i < 110; ++i) r.push_back(int64_t{i == 0 ? id : 0});
        ew.Row(r);
    }
    m_cwd.Dir().Write("tb_Enchanteffect.tbl", ew.Bytes());

    EXPECT_EQ(InitGameData(), 1);
    EXPECT_TRUE(g_abConvenientSlotSet[3]);
    EXPECT_EQ(g_aConvenientSlots[3].nID, 1);
    EXPECT_FALSE(g_abConvenientSlotSet[4]);  // first byte 0
    EXPECT_FALSE(g_abConvenientSlotSet[5]);  // second byte -1
    EXPECT_TRUE(g_abConvenientSlotSet[127]);
    int set = 0;
    for (bool b : g_abConvenientSlotSet) set += b;
    EXPECT_EQ(set, 2);  // slot -1 fills nothing
    // 200 does not fit a signed byte and is kept as -56.
    EXPECT_EQ(g_anThemeValue[7], static_cast<int8_t>(200));
    EXPECT_EQ(g_pThemeTbl, nullptr);
    ASSERT_EQ(g_EnchantEffects.GetCount(), 3);
    EXPECT_EQ(g_EnchantEffects[0].nID, 10);  // ascending key order
    EXPECT_EQ(g_EnchantEffects[2].aby4[0], 30);
    EXPECT_EQ(g_pEnchantEffectTbl, nullptr);
}
