/*
 * Exercises the lookup methods of many table classes on small files built in place. A test writes
 * its file first, then makes the table object and asks it for ids, names or records, comparing the
 * answer for a hit with the one for a miss. What a miss gives differs by method: a default text,
 * zero, -1, false or null, with or without a recorded message box. Some lookups go through global
 * table pointers, which the tests aim at local objects and clear again before those go out of
 * scope.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/AccountGrade.h"
#include "TblTestEnv.h"
#include "platform/Crt.h"
#include "core/MapNumbers.h"
#include "support/InterfaceTables.h"
#include "support/SampleTables.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

using fixture::TblCell;
using fixture::TblColumn;
using fixture::TblWriter;

namespace {

// Building a string from a null pointer is undefined, so null becomes a visible "<null>" that
// fails a comparison cleanly.
std::u16string S(const char16_t* p) { return p ? std::u16string(p) : std::u16string(u"<null>"); }

class TblAccessorTest : public TblTest {
protected:
    void TearDown() override {
        // PocketSlots raises the account grade; left set, it would change which lookups show a box
        // in later tests.
        g_nAccountGrade = 0;
        g_nTheme = g_nStage = 0;
        TblTest::TearDown();
    }
    // A row may have fewer cells than there are columns; several tests leave out the trailing
    // ones. The column sizes must still add up to the record size of the class that reads the
    // file.
    void Table(const std::string& file, const std::vector<TblColumn>& cols, const std::vector<std::vector<TblCell>>& rows) {
        TblWriter w(cols);
        for (const auto& r : rows) w.Row(r);
        Write(file, w.Bytes());
    }
};

// Code 5 is a four-byte integer and code 7 a text, which also takes four bytes in the record, so
// this record is 8 bytes.
const std::vector<TblColumn> kIdText = {{5, "nID"}, {7, "szText"}};

}  // namespace

TEST_F(TblAccessorTest, GameTipDrawsIdsOneToCount) {
    std::vector<std::vector<TblCell>> rows;
    for (int i = 1; i <= 10; ++i) rows.push_back({int64_t{i}, "tip" + std::to_string(i)});
    Table("tb_GameTip.tbl", kIdText, rows);
    GameTipTbl t;
    plat::Srand(7);
    // Ids run from 1 to 10, so a draw that could give 0 or 11 would show up as "NonData" somewhere
    // in 200 tries. The fixed seed makes the run repeatable.
    for (int i = 0; i < 200; ++i) EXPECT_NE(S(t.String()), u"NonData");
}

TEST_F(TblAccessorTest, RollingMessageDrawsIdsFromZero) {
    std::vector<std::vector<TblCell>> rows;
    for (int i = 1; i <= 10; ++i) rows.push_back({int64_t{i}, "msg" + std::to_string(i)});
    Table("tb_CashShopRollingMsg.tbl", kIdText, rows);
    CashShopRollingMsgTbl t;
    plat::Srand(11);
    int nondata = 0;
    for (int i = 0; i < 1000; ++i) {
        std::u16string s = S(t.String());
        // Here the draw covers 0 to 9 for ten records, so id 10 is out of reach and id 0, which
        // has no record, gives "NonData".
        EXPECT_NE(s, u"msg10");
        nondata += s == u"NonData";
    }
    // One draw in ten should miss, about 100 of 1000; the bounds leave wide room around that.
    EXPECT_GT(nondata, 50);
    EXPECT_LT(nondata, 150);
}

TEST_F(TblAccessorTest, RandomTextsOfAnEmptyTableAreNonData) {
    Table("tb_GameTip.tbl", kIdText, {});
    Table("tb_CashShopRollingMsg.tbl", kIdText, {});
    GameTipTbl tips;
    CashShopRollingMsgTbl msgs;
    EXPECT_EQ(S(tips.String()), u"NonData");
    EXPECT_EQ(S(msgs.String()), u"NonData");
    GameTipTbl missing;  // no file: fails, still no division
    Remove("tb_GameTip.tbl");
    EXPECT_EQ(S(missing.String()), u"NonData");
}

TEST_F(TblAccessorTest, SkillAttribute) {
    Table("tb_SkillAttribute.tbl", {{3, "nID"}, {7, "szName"}, {3, "wJobMask"}, {1, "byShow"}},
          {{int64_t{5}, std::string("Fire"), int64_t{0x0002}, int64_t{1}},
           {int64_t{6}, std::string("Ice"), int64_t{0x8001}, int64_t{0}}});
    SkillAttrTbl t;
    EXPECT_EQ(S(t.GetName(5)), u"Fire");
    EXPECT_EQ(S(t.GetName(7)), u"NonData");
    EXPECT_TRUE(t.IsShow(5));
    EXPECT_FALSE(t.IsShow(6));
    struct Case {
        int id, job;
        // The job number picks a bit of the mask, taken modulo 32: job 33 tests bit 1 like job 1,
        // job 32 tests bit 0 and job -1 bit 31. Mask 0x8001 has bits 0 and 15. Jobs 16 and 31 are
        // not invalid for it, which shows the 16-bit mask is widened with zeros; sign extension
        // would set bits 16 to 31.
        bool invalid;
    } cases[] = {{5, 1, true}, {5, 33, true}, {5, 0, false}, {6, 0, true}, {6, 15, true}, {6, 16, false},
                 {6, 31, false}, {6, 32, true}, {6, -1, false}};
    for (const auto& c : cases) EXPECT_EQ(t.InvalidJob(c.id, c.job), c.invalid) << c.id << "/" << c.job;
    EXPECT_TRUE(Boxes().empty());
    // Unlike GetName, which missed silently above, these two report an unknown id in a box and
    // answer false.
    EXPECT_FALSE(t.IsShow(9));
    EXPECT_FALSE(t.InvalidJob(9, 1));
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, u"SkillAttrTbl::IsShow BLANK [nID : 9]");
    EXPECT_EQ(Boxes()[0].caption, u"Table Error");
    EXPECT_EQ(Boxes()[1].text, u"SkillAttrTbl::InvalidJob BLANK [nID : 9]");
}

TEST_F(TblAccessorTest, NamesById) {
    // A generated text is the prefix plus its column number. The key is column 0 and the text at
    // offset 4 is column 1, hence "job1" below.
    Table("tb_JobBase.tbl", fixture::TblLayout(40, 4, {4}), {fixture::TblGeneratedRow(fixture::TblLayout(40, 4, {4}), 2, "job", 0)});
    Table("tb_Condition.tbl", fixture::TblLayout(14, 2, {2, 8}),
          {fixture::TblGeneratedRow(fixture::TblLayout(14, 2, {2, 8}), 3, "cond", 0)});
    Table("tb_npc.tbl", {{5, "nID"}, {7, "szName"}, {1, "byShowName"}},
          {{int64_t{100}, std::string("Guard"), int64_t{0}}, {int64_t{101}, std::string("Smith"), int64_t{1}}});
    JobBaseTbl jobs;
    ConditionTbl conds;
    NPCNameTbl npcs;
    EXPECT_EQ(S(jobs.GetName(2)), u"job1");
    EXPECT_EQ(S(jobs.GetName(3)), u"NonData");
    EXPECT_EQ(S(conds.GetName(3)), u"cond1");
    EXPECT_EQ(S(npcs.GetName(100)), u"Guard");
    // This default has a small d, unlike the "NonData" of the other name tables, and the
    // comparison is exact.
    EXPECT_EQ(S(npcs.GetName(1)), u"Nondata");
    EXPECT_FALSE(npcs.IsShowName(100));
    EXPECT_TRUE(npcs.IsShowName(101));
    // An unknown npc counts as one whose name is shown, and no box is raised.
    EXPECT_TRUE(npcs.IsShowName(1));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TblAccessorTest, JobGrowthByThreeSteps) {
    std::vector<TblColumn> cols = {{5, "nID"}, {7, "szName"}, {7, "szSecond"}, {1, "c"}, {1, "f"}, {1, "s"}};
    // The four pad columns bring the record to 31 bytes: 12 for the id and two texts, 3 for the
    // steps and 16 here.
    for (int i = 0; i < 4; ++i) cols.push_back({5, "pad"});
    Table("tb_JobGrowth.tbl", cols,
          {{int64_t{2}, std::string("Knight"), std::string("Knight II"), int64_t{1}, int64_t{2}, int64_t{-1}},
           {int64_t{1}, std::string("Squire"), std::string("Squire II"), int64_t{1}, int64_t{2}, int64_t{-1}}});
    JobGrowthTbl t;
    EXPECT_EQ(S(t.GetName(1, 2, -1)), u"Squire");  // key order: id 1 first
    EXPECT_EQ(S(t.GetSecondName(1, 2, -1)), u"Squire II");
    // The stored step is a signed byte, so the record holding -1 is not found by asking for 255.
    EXPECT_EQ(S(t.GetName(1, 2, 255)), u"NonData");
}

TEST_F(TblAccessorTest, SetEquipment) {
    Table("tb_SetEquipItem.tbl", {{3, "nID"}, {1, "b"}, {5, "nItemID"}},
          {{int64_t{7}, int64_t{0}, int64_t{5000}}, {int64_t{3}, int64_t{0}, int64_t{5000}},
           {int64_t{3}, int64_t{0}, int64_t{5001}}, {int64_t{65535}, int64_t{0}, int64_t{5002}}});
    SetequipitemTbl t;
    // Item 5000 is in sets 7 and 3. Set 7 comes first in the file, but the search runs in key
    // order and finds 3.
    EXPECT_EQ(t.GetSetId(5000), 3);
    // The two-byte key is widened with zeros, which keeps set 65535 apart from the -1 that means
    // no set.
    EXPECT_EQ(t.GetSetId(5002), 65535);
    EXPECT_EQ(t.GetSetId(4), -1);
    EXPECT_EQ(t.CountItems(3), 2);
    EXPECT_EQ(t.CountItems(8), 0);

    auto cols = fixture::TblLayout(21, 2, {9, 13, 17});
    Table("tb_SetEquipItemValue.tbl", cols,
          {fixture::TblGeneratedRow(cols, 3, "three", 0), fixture::TblGeneratedRow(cols, 3, "again", 0)});
    SetequipitemTblValue v;
    // Both records have key 3 and the first in the file wins. Only five letters are compared
    // because a column number follows the prefix.
    EXPECT_EQ(S(v.GetName(3)).substr(0, 5), u"three");
    EXPECT_EQ(S(v.GetName(4)), u"NonData");
}

TEST_F(TblAccessorTest, PocketSlots) {
    Table("tb_PocketInfo.tbl", {{5, "nID"}, {1, "byLinkSlot"}, {5, "a"}, {5, "b"}, {5, "c"}, {1, "d"}},
          {{int64_t{5}, int64_t{1}}, {int64_t{5}, int64_t{2}, int64_t{10}}, {int64_t{5}, int64_t{2}, int64_t{20}},
           {int64_t{6}, int64_t{2}}});
    PocketInfoTbl t;
    TB_POCKETINFOTABLE* r = t.FindSlot(5, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->aby5[0], 10);  // the first of the two in file order
    EXPECT_EQ(t.FindSlot(5, 9), nullptr);
    EXPECT_TRUE(Boxes().empty());
    // The same miss showed no box at grade 0; at grade 1 it shows one naming both search values.
    g_nAccountGrade = 1;
    EXPECT_EQ(t.FindSlot(5, 9), nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"nId = 5 / linkSlot = 9");
    EXPECT_EQ(Boxes()[0].caption, u"TB_POCKETINFOTABLE Error");
    std::vector<int> keys = {1};
    t.CollectKeys(keys);
    // Keys are appended after what the vector already holds, once per record, so 5 comes three
    // times.
    EXPECT_EQ(keys, (std::vector<int>{1, 5, 5, 5, 6}));
}

TEST_F(TblAccessorTest, ResourceFolderIgnoresAsciiCaseOnly) {
    Write("tb_ResourceDir.tbl", fixture::ResourcePathFile({{"btn_ok.spr", "Button"},
                                                          {"\u00C9cran.spr", "Other"},
                                                          {std::string(100, 'a') + ".spr", "Long"},
                                                          {"Menu_Bar.SPR", "Menus"}}));
    ResourcePathTbl t;
    EXPECT_EQ(S(t.GetFolder(u"menu_bar.spr")), u"Menus");
    EXPECT_EQ(S(t.GetFolder(u"BTN_OK.SPR")), u"Button");
    EXPECT_EQ(S(t.GetFolder(u"btn_ok.spr")), u"Button");
    // Only A to Z are folded: the accented capital matches itself, while its small form below is a
    // different name, giving null and one box.
    EXPECT_EQ(S(t.GetFolder(u"\u00C9CRAN.spr")), u"Other");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(t.GetFolder(u"\u00E9cran.spr"), nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"FilePathNon [\u00E9cran.spr]");
    EXPECT_EQ(Boxes()[0].caption, u"Error");
    std::u16string longName(100, u'A');
    EXPECT_EQ(S(t.GetFolder((longName + u".SPR").c_str())), u"Long");
    // Names that agree in their first 63 characters are still told apart.
    EXPECT_EQ(t.GetFolder((std::u16string(100, u'a') + u".sprx").c_str()), nullptr);
    // A name that is only the start of a listed one is not it.
    EXPECT_EQ(t.GetFolder(u"btn_ok.sp"), nullptr);
}

// A name listed twice, in either case, gives the folder of its record with the lower id, on
// the first lookup (which loads the table) and on every later one.
TEST_F(TblAccessorTest, ResourceFolderOfANameListedTwiceIsTheFirstById) {
    TblWriter w(fixture::ResourcePathColumns());
    // Ids are 9, 4, 6 in file order, so taking the first record in the file would give "Later" for
    // the repeated name.
    w.Row({int64_t{9}, int64_t{0}, std::string("twice.SPR"), std::string("Later")});
    w.Row({int64_t{4}, int64_t{0}, std::string("Twice.spr"), std::string("Earlier")});
    w.Row({int64_t{6}, int64_t{0}, std::string("other.spr"), std::string("Other")});
    Write("tb_ResourceDir.tbl", w.Bytes());
    ResourcePathTbl t;
    EXPECT_EQ(S(t.GetFolder(u"TWICE.spr")), u"Earlier");
    EXPECT_EQ(S(t.GetFolder(u"twice.spr")), u"Earlier");
    EXPECT_EQ(S(t.GetFolder(u"OTHER.SPR")), u"Other");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(t.GetFolder(u"twice"), nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, u"FilePathNon [twice]");
}

TEST_F(TblAccessorTest, ResourcePathIsBuiltInsideTheBuffer) {
    Write("tb_ResourceDir.tbl", fixture::ResourcePathFile({{"btn_ok.spr", "Button"}}));
    ResourcePathTbl t;
    char16_t buf[128];
    EXPECT_EQ(t.GetPath(buf, u"BTN_OK.SPR"), buf);
    // The path keeps the caller's spelling of the file name; only the folder comes from the table.
    EXPECT_EQ(std::u16string(buf), u"./zKorea/Ui/Button/BTN_OK.SPR");
    t.GetPath(buf, u"none.spr");
    // A missing folder does not stop the path; "(null)" is written in its place.
    EXPECT_EQ(std::u16string(buf), u"./zKorea/Ui/(null)/none.spr");
    char16_t small[10];
    t.GetPath(small, u"BTN_OK.SPR", 10);
    // The size counts the terminator: ten units hold the nine characters of "./zKorea/" and the
    // closing zero.
    EXPECT_EQ(std::u16string(small), u"./zKorea/");
}

TEST_F(TblAccessorTest, ChatBuffMatchesExactly) {
    Write("tb_ChatBuff.tbl", TblWriter(fixture::ChatBuffTblColumns())
                                 .Row({int64_t{4}, int64_t{1}, std::string("cheer up")})
                                 .Row({int64_t{5}, int64_t{0}, std::string("sleep")})
                                 .Bytes());
    ChatBuffTbl t;
    EXPECT_EQ(t.FindBuff("cheer up"), 4);
    EXPECT_EQ(t.FindBuff("Cheer up"), 0);
    // Record 5 matches the text, but its second cell is 0, and the answer is the same 0 as for no
    // match.
    EXPECT_EQ(t.FindBuff("sleep"), 0);
    EXPECT_EQ(t.FindBuff(""), 0);
}

TEST_F(TblAccessorTest, TitleWithoutATableIsEmpty) {
    ASSERT_EQ(g_pTitleTbl, nullptr);
    // The static lookup goes through g_pTitleTbl, and with no table there it gives an empty text,
    // not null.
    EXPECT_EQ(S(TitleTbl::FindTitle(u"x")), u"");
    Table("tb_Title.tbl", {{3, "nID"}, {7, "a"}, {7, "b"}}, {{int64_t{1}, std::string("Hero"), std::string("of the Day")}});
    TitleTbl t;
    g_pTitleTbl = &t;
    EXPECT_EQ(S(TitleTbl::FindTitle(u"Hero")), u"of the Day");
    EXPECT_EQ(S(TitleTbl::FindTitle(u"hero")), u"");
    // t is a local object, so the global must let go of it before the test returns.
    g_pTitleTbl = nullptr;
}

TEST_F(TblAccessorTest, YangYakTextCountsWithinAKind) {
    TblWriter w(fixture::YangYakTextColumns());
    const int kinds[] = {1, 2, 1, 1, 2};
    // Ids count down from 10 to 6 while the kinds follow the array, so kind 1 gets 10, 8, 7 and
    // kind 2 gets 9, 6. GetText takes a position within the kind, then the kind: position 1 of
    // kind 2 is id 9.
    for (int i = 0; i < 5; ++i)
        w.Row({int64_t{10 - i}, int64_t{0}, std::string("t"), int64_t{kinds[i]}, int64_t{0}, "id" + std::to_string(10 - i)});
    Write("tb_YangyakText.tbl", w.Bytes());
    YangYakTextTbl t;
    // Kind 1 in key order: ids 7, 8, 10.
    EXPECT_EQ(S(t.GetText(0, 1)), u"id7");
    EXPECT_EQ(S(t.GetText(2, 1)), u"id10");
    EXPECT_EQ(S(t.GetText(3, 1)), u"NonData");
    EXPECT_EQ(S(t.GetText(1, 2)), u"id9");
}

TEST_F(TblAccessorTest, GuildBenefitsRewardsAndAvatars) {
    {
        // Without its file the table stays unloaded and has no record at any position.
        GuildbenefitsTbl missing;
        EXPECT_EQ(missing.GetBenefitAt(0), nullptr);
    }
    std::vector<TblColumn> guild = {{5, "nID"}, {2, "type"}, {2, "level"}, {1, "b"}, {7, "t"},
                                    {5, "a"},   {5, "b"},    {3, "c"},     {9, "cost"}, {5, "d"},
                                    {1, "e"},   {7, "t2"},   {7, "t3"}};
    Table("tb_GuildBenefits.tbl", guild,
          {{int64_t{1}, int64_t{2}, int64_t{3}, int64_t{0}, std::string("x"), int64_t{0}, int64_t{0}, int64_t{0},
            int64_t{5000000000}}});
    GuildbenefitsTbl g;
    ASSERT_NE(g.FindBenefit(2, 3), nullptr);
    // Five thousand million does not fit in 32 bits, so a cost cut to an int anywhere on the way
    // would fail here.
    EXPECT_EQ(g.GetCost(2, 3), 5000000000);
    EXPECT_EQ(g.GetCost(2, 4), 0);
    EXPECT_EQ(g.FindBenefit(3, 2), nullptr);

    // By position in ascending id order, whatever the file's order.
    Table("tb_GuildBenefits.tbl", guild,
          {{int64_t{9}, int64_t{1}, int64_t{1}, int64_t{0}, std::string("x")},
           {int64_t{2}, int64_t{1}, int64_t{2}, int64_t{0}, std::string("x")},
           {int64_t{5}, int64_t{1}, int64_t{3}, int64_t{0}, std::string("x")}});
    // A new object is used because g was filled from the earlier file.
    GuildbenefitsTbl byPosition;
    struct Position {
        // Three records give positions 0 to 2; 3, -1 and 1000 lie outside and must give null.
        int position, id;  // 0: none
    } const positions[] = {{0, 2}, {1, 5}, {2, 9}, {3, 0}, {-1, 0}, {1000, 0}};
    for (const Position& c : positions) {
        const TB_GUILDBENEFITS* r = byPosition.GetBenefitAt(c.position);
        EXPECT_EQ(r ? r->nID : 0, c.id) << c.position;
    }

    auto ncols = fixture::TblLayout(31, 4, {15});
    Table("tb_NestOfAncientDragonReward.tbl", ncols, {fixture::TblGeneratedRow(ncols, 8, "r", 0)});
    NestOfAncientDragonReward n;
    ASSERT_NE(n.FindReward(8), nullptr);
    EXPECT_EQ(n.FindReward(9), nullptr);

    Table("tb_TgaAvatarList.tbl", {{3, "nID"}, {1, "b"}, {5, "item"}, {1, "flag"}},
          {{int64_t{1}, int64_t{0}, int64_t{900}, int64_t{1}}, {int64_t{2}, int64_t{0}, int64_t{901}, int64_t{0}}});
    EXPECT_FALSE(IsTgaAvatarFlagged(900));  // no global table
    TgaAvatarlist a;
    g_pTgaAvatarlist = &a;
    EXPECT_TRUE(IsTgaAvatarFlagged(900));
    EXPECT_FALSE(IsTgaAvatarFlagged(901));
    // For these two items FindTgaAvatar answers the opposite of IsTgaAvatarFlagged: true for 901,
    // whose flag is 0, and false for 900, whose flag is 1.
    EXPECT_TRUE(FindTgaAvatar(901));
    EXPECT_FALSE(FindTgaAvatar(900));
    // The table is a local object, so the pointer is cleared before it is destroyed.
    g_pTgaAvatarlist = nullptr;
}
