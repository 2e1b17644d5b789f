/*
 * Checks how the item manager loads its binary item file and answers questions by item id. Most
 * tests fill an ItemFileWriter, turn it into bytes, load them with LoadItemBytes or LoadItemFile
 * and compare the finders and getters with the values written; a few build the bytes by hand so
 * that field offsets are pinned independently of the writer. The pet records come from a separate
 * table through LoadPets. The held item is a global, so the test that sets it must also reset it.
 * The last tests compare the fast record readers with a plain field-by-field read, down to array
 * capacity and padding bytes.
 */
#include "data/CItemManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>
#include <type_traits>

#include "platform/ByteReader.h"

#include "data/ItemInfo.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/ItemFileWriter.h"
#include "support/ScrambledFileWriter.h"
#include "core/ItemRef.h"

using fixture::ItemFileWriter;
using fixture::MakeItem;

namespace {

// The byte buffer dies when this returns, while the tests go on querying the manager, so a load
// has to copy what it needs out of the buffer. The result is that of LoadItemBytes, which lets
// callers assert both success and refusal.
bool Load(CItemManager& m, ItemFileWriter& w) {
    const auto bytes = w.Plain();
    return m.LoadItemBytes(bytes.data(), bytes.size());
}

// Turns a null name into a visible text, so that comparing a missing record's name fails with a
// readable message instead of building a string from a null pointer.
std::u16string Str(const char16_t* s) { return s ? std::u16string(s) : u"<null>"; }

// A pet table with one row per id.
std::vector<uint8_t> PetEtb(const std::vector<std::pair<int32_t, int32_t>>& idAndClassCode) {
    // Column index 1 is letter B, which holds the pet's name, so it alone gets the other column
    // type before the writer is built. A, H and Z are written as 32-bit integers, and the
    // remaining letters get no value in the rows.
    auto cols = fixture::EtbLetterColumns(26, 0);
    cols[1].type = 2;
    fixture::EtbWriter w(cols, 10);
    for (auto [id, code] : idAndClassCode)
        w.AddNamedRow({{u"A", int32_t{id}}, {u"B", std::u16string(u"pet")}, {u"H", int32_t{code}}, {u"Z", int32_t{1}}});
    return w.Plain();
}

}  // namespace

// The smallest complete file: a slot table of 10 rows by 5 columns of four-byte values, 200 bytes,
// then 26 section counts of four bytes, 304 in total. Filling the cell at row r and column c with
// r * 10 + c makes a swapped row and column show: (3, 2) must read 32, not 23.
TEST(ItemFile, AllCountsZero) {
    ItemFileWriter w;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c) w.slotTable[r][c] = r * 10 + c;
    const auto bytes = w.Plain();
    ASSERT_EQ(bytes.size(), 200u + 26u * 4u);
    CItemManager m;
    ASSERT_TRUE(m.LoadItemBytes(bytes.data(), bytes.size()));
    EXPECT_EQ(m.SlotValue(9, 4), 94);
    EXPECT_EQ(m.SlotValue(3, 2), 32);
    for (int cat = 1; cat <= 27; ++cat)
        m.Visit(cat, [&](const auto& arr) { EXPECT_EQ(arr.GetCount(), 0) << cat; });
}

// Puts one record into each listed category with a name and an extra value derived from the
// category number, so a section loaded into the wrong array gives a wrong answer. Category 1 gets
// "catB" and 3, category 27 gets 81. Category 21 is absent from the list.
TEST(ItemFile, OneRecordPerSectionRoundTrips) {
    struct Case { int cat; int32_t id; };
    const Case cases[] = {{1, 8010001}, {2, 6800001}, {3, 8110001}, {4, 9510001}, {5, 8210001}, {6, 8310001},
                          {7, 8410001}, {8, 8610001}, {9, 8710001}, {10, 9410001}, {11, 8800001}, {12, 1200001},
                          {13, 1100001}, {14, 8910001}, {15, 8510001}, {16, 9110001}, {17, 9010001}, {18, 7810001},
                          {19, 7510001}, {20, 9220012}, {22, 7300002}, {23, 7520001}, {24, 7410001}, {25, 7200001},
                          {26, 9000002}, {27, 7530002}};
    ItemFileWriter w;
    for (const auto& c : cases) {
        // Visit hands over the array of the category, whose record type differs from one category
        // to the next. The type is taken from arr[0], which is a reference, hence the stripping
        // before a record can be declared.
        w.items.Visit(c.cat, [&](auto& arr) {
            using R = std::remove_cvref_t<decltype(arr[0])>;
            R r = MakeItem<R>(c.id, u"cat" + std::u16string(1, char16_t(u'A' + c.cat)));
            r.extraValue = c.cat * 3;
            arr.Append(r);
        });
    }
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    for (const auto& c : cases) {
        EXPECT_EQ(CItemManager::DispatchCategory(c.id), c.cat) << c.id;
        EXPECT_EQ(Str(m.GetName(c.id)), u"cat" + std::u16string(1, char16_t(u'A' + c.cat))) << c.id;
        EXPECT_EQ(m.GetExtraValue(c.id), c.cat * 3) << c.id;
    }
    // These finders are called directly, without going through the dispatch by id, and must reach
    // the same records: 27 * 3 is 81 and 2 * 3 is 6.
    ASSERT_NE(m.FindItem7530001(7530002), nullptr);
    EXPECT_EQ(m.FindItem7530001(7530002)->extraValue, 81);
    EXPECT_EQ(m.FindItem6800000(6800001)->extraValue, 6);
}

// Pins the on-disk layout without the writer, so a mistake shared by writer and reader cannot
// hide. The id takes bytes 0 to 3 and the name bytes 4 to 65, which is 31 UTF-16 units; the fields
// after it are packed without alignment, as the four-byte base value at offset 69 shows.
TEST(ItemFile, FieldsSitAtTheirFileOffsets) {
    // Section 1 with one hand-made L1 record, everything else empty.
    std::vector<uint8_t> file(200, 0);
    vd::ByteWriter w;
    w.I32(1);
    std::vector<uint8_t> rec(163, 0);
    // The base value has four different bytes, so reading it one byte off or in the other byte
    // order gives another number.
    const int32_t id = 8010005, base = 0x01020304;
    std::memcpy(&rec[0], &id, 4);
    // Only the low byte of the first UTF-16 unit is set. The zero at offset 5 completes the letter
    // and the zeros after it end the name, which therefore reads as "N".
    rec[4] = 'N';
    rec[66] = 2;    // sexLimit
    rec[68] = 61;   // level
    std::memcpy(&rec[69], &base, 4);
    rec[122] = 7;   // classCode
    rec[124] = 1;   // classFlag
    rec[162] = 1;   // closingFlag
    w.Bytes(rec);
    // Starts at 1 because the count of the first section is already written; the 25 zeros complete
    // the 26 counts.
    for (int s = 1; s < 26; ++s) w.I32(0);
    file.insert(file.end(), w.Bytes().begin(), w.Bytes().end());
    CItemManager m;
    ASSERT_TRUE(m.LoadItemBytes(file.data(), file.size()));
    const ItemRec8010000* r = m.FindItem(8010005);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Str(r->name.s), u"N");
    EXPECT_EQ(m.GetSexLimit(8010005), 2);
    EXPECT_EQ(m.GetLevel(8010005), 61);
    EXPECT_EQ(m.GetBaseValue(8010005), base);
    EXPECT_TRUE(m.IsClassCode7(8010005));
    EXPECT_TRUE(m.IsClassFlagSet(8010005));
    EXPECT_TRUE(m.IsClosingFlagSet(8010005));
}

// Guards the layout in which the class code is a single byte, so the fields behind it sit at other
// distances than in the first section's record. Reading the code as two bytes here would take in
// the flag's first byte and give 0x0106 instead of 6.
TEST(ItemFile, OneByteClassCodeLayout) {
    // Section 23 (L19): classCode is one byte at 109, classFlag four bytes at 110, closingFlag at 114.
    std::vector<uint8_t> rec(627, 0);
    const int32_t id = 7520003;
    std::memcpy(&rec[0], &id, 4);
    rec[109] = 6;
    rec[110] = 1;
    rec[114] = 1;
    vd::ByteWriter w;
    w.Zeros(200);
    for (int s = 1; s <= 26; ++s) {
        // A section's records follow its own count directly, before the next count, so the record
        // has to be written inside this loop and not after it.
        w.I32(s == 23 ? 1 : 0);
        if (s == 23) w.Bytes(rec);
    }
    CItemManager m;
    ASSERT_TRUE(m.LoadItemBytes(w.Bytes().data(), w.Size()));
    EXPECT_TRUE(m.IsClassCode6(7520003));
    EXPECT_TRUE(m.IsClassFlagSet(7520003));
    EXPECT_TRUE(m.IsClosingFlagSet(7520003));
    EXPECT_EQ(m.GetSexLimit(7520003), 0);
}

// A file that ends inside a record still loads: the fields read before the end are kept, the rest
// of that record stays zero, and a section whose count lies beyond the end is empty.
TEST(ItemFile, TruncatedRecordKeepsItsBytesAndLaterSectionsAreEmpty) {
    ItemFileWriter w;
    for (int i = 0; i < 3; ++i) {
        auto r = MakeItem<ItemRec8010000>(8010000 + i);
        r.closingFlag = 1;
        r.level = 9;
        w.items.cat1.Append(r);
    }
    // This record lies behind the cut, so its loss shows that reading stops cleanly at the end
    // instead of taking stray bytes for a count.
    w.items.cat27.Append(MakeItem<ItemRec7530001>(7530005));
    auto bytes = w.Plain();
    // Cut the third record after its level byte (offset 69 of the record).
    bytes.resize(200 + 4 + 2 * 163 + 69);
    CItemManager m;
    ASSERT_TRUE(m.LoadItemBytes(bytes.data(), bytes.size()));
    ASSERT_EQ(m.Items().cat1.GetCount(), 3);
    EXPECT_EQ(m.Items().cat1[2].level, 9);
    EXPECT_EQ(m.Items().cat1[2].closingFlag, 0);
    EXPECT_EQ(m.Items().cat1[1].closingFlag, 1);
    EXPECT_EQ(m.Items().cat27.GetCount(), 0);
}

// A refused load must leave the earlier contents untouched, so the counts have to be judged before
// the arrays are replaced. The same manager goes through three refusals, and the name from the
// first load is checked after each of them.
TEST(ItemFile, ImpossibleCountFailsAndChangesNothing) {
    ItemFileWriter good;
    good.items.cat3.Append(MakeItem<ItemRec8110000>(8110005, u"kept"));
    CItemManager m;
    ASSERT_TRUE(Load(m, good));
    // Only one 163-byte record and 25 further counts follow the first count, 263 bytes. A count of
    // 3 would place the third record's start 326 bytes in, past the end, which differs from a last
    // record that is merely cut short. The largest value makes count times record size overflow 32
    // bits.
    for (int32_t bad : {3, 1000, 0x7FFFFFFF}) {
        ItemFileWriter w;
        w.items.cat1.Append(MakeItem<ItemRec8010000>(8010001));
        w.countOverride[0] = bad;
        EXPECT_FALSE(Load(m, w)) << bad;
        EXPECT_EQ(Str(m.GetName(8110005)), u"kept");
    }
}

// A negative count is taken as zero and the next count is read right behind it. The record in
// category 3 proves that the reader stays aligned after the odd count.
TEST(ItemFile, NegativeCountIsEmptySection) {
    ItemFileWriter w;
    w.countOverride[0] = -4;
    w.items.cat3.Append(MakeItem<ItemRec8110000>(8110005));
    // The negative count means no records follow; write none for section 1.
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    EXPECT_EQ(m.Items().cat1.GetCount(), 0);
    EXPECT_NE(m.FindItem8110000(8110005), nullptr);
}

// The slot table is the only mandatory part. With 199 bytes it is incomplete and the load fails;
// with exactly 200 it succeeds although no section count follows.
TEST(ItemFile, ShorterThanSlotTableIsRefused) {
    std::vector<uint8_t> bytes(199, 0);
    CItemManager m;
    EXPECT_FALSE(m.LoadItemBytes(bytes.data(), bytes.size()));
    bytes.resize(200);
    EXPECT_TRUE(m.LoadItemBytes(bytes.data(), bytes.size()));
}

// LoadItemFile accepts both forms of the file and must give the same answers for each. It may
// leave no FCTemp behind, neither in the working directory nor beside the file.
TEST(ItemFile, EncipheredAndPlainFilesGiveTheSameArrays) {
    fixture::FixtureDir dir("itm");
    ItemFileWriter w;
    w.slotTable[0][0] = 77;
    w.items.cat11.Append(MakeItem<ItemRec8800000>(8800010, u"potion"));
    const auto plain = dir.Write("plain.itm", w.Plain());
    const auto enc = dir.Write("item.itm", w.Enciphered());
    CItemManager a, b;
    ASSERT_TRUE(a.LoadItemFile(plain.u16string().c_str()));
    ASSERT_TRUE(b.LoadItemFile(enc.u16string().c_str()));
    EXPECT_EQ(Str(a.GetName(8800010)), u"potion");
    EXPECT_EQ(Str(b.GetName(8800010)), u"potion");
    EXPECT_EQ(b.SlotValue(0, 0), 77);
    EXPECT_FALSE(std::filesystem::exists("FCTemp"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "FCTemp"));
}

// One flipped bit in the enciphered image is enough to make the load fail rather than deliver
// altered records. A missing file and a null path also return false.
TEST(ItemFile, DamagedEncipheredFileAndMissingFileFail) {
    fixture::FixtureDir dir("itm");
    ItemFileWriter w;
    w.items.cat11.Append(MakeItem<ItemRec8800000>(8800010));
    auto image = w.Enciphered();
    image[100] ^= 0x20;
    const auto path = dir.Write("item.itm", image);
    CItemManager m;
    EXPECT_FALSE(m.LoadItemFile(path.u16string().c_str()));
    EXPECT_FALSE(m.LoadItemFile((dir.Path() / "none.itm").u16string().c_str()));
    EXPECT_FALSE(m.LoadItemFile(nullptr));
}

TEST(ItemFile, FullLengthNameAndDuplicateIds) {
    ItemFileWriter w;
    // 31 characters fill the name field to its last byte, leaving no terminator in the file. The
    // name still has to read back at exactly this length, so the record in memory needs its own
    // terminator behind the file's bytes.
    const std::u16string full(31, u'x');
    w.items.cat1.Append(MakeItem<ItemRec8010000>(8010001, full));
    w.items.cat1.Append(MakeItem<ItemRec8010000>(8010001, u"second"));
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    // Records with the same id are both kept, and a lookup returns the one that came first in the
    // file.
    EXPECT_EQ(m.Items().cat1.GetCount(), 2);
    EXPECT_EQ(Str(m.GetName(8010001)), full);
}

// Being present in an array is not enough: a lookup by id first passes a range check, and the
// general lookup and a category's own finder may accept different ranges. 8099999 is stored but
// cannot be found, whereas 8004999 can.
TEST(ItemManager, FindersRefuseIdsOutsideTheirAcceptedRanges) {
    ItemFileWriter w;
    w.items.cat1.Append(MakeItem<ItemRec8010000>(8099999));
    w.items.cat1.Append(MakeItem<ItemRec8010000>(8004999, u"edge"));
    w.items.cat14.Append(MakeItem<ItemRec8910000>(9000001, u"in 14"));
    w.items.cat26.Append(MakeItem<ItemRec9010000>(9000001, u"in 26"));
    w.items.cat24.Append(MakeItem<ItemRec7410000>(9300005, u"in 24"));
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    EXPECT_EQ(m.FindItem(8099999), nullptr);
    EXPECT_EQ(m.GetName(8099999), nullptr);
    EXPECT_NE(m.FindItem(8004999), nullptr);
    // Two categories hold this id. The general lookup goes to category 26, while the finder of
    // category 14 returns that category's own record.
    EXPECT_EQ(Str(m.GetName(9000001)), u"in 26");
    EXPECT_EQ(Str(m.FindItem8910000(9000001)->name.s), u"in 14");
    // 9300000-9399998 reach category 24 only through its own finder.
    EXPECT_NE(m.FindItem7410000(9300005), nullptr);
    EXPECT_EQ(m.GetName(9300005), nullptr);
    // Zero and negative ids are valid input and simply find nothing.
    EXPECT_EQ(m.FindItem(0), nullptr);
    EXPECT_EQ(m.FindItem(-8010000), nullptr);
    EXPECT_EQ(m.GetName(-1), nullptr);
    EXPECT_EQ(m.GetName(8695000), nullptr);
}

TEST(ItemManager, PetRangeAndCategory20) {
    fixture::FixtureDir dir("pet");
    // 9220015 appears both in this table and in category 20 of the item file, with different
    // names, so the name returned shows which source answers for that id.
    const auto pet = dir.Write("Pet.etb", PetEtb({{9210005, 2}, {9210015, 1}, {9220015, 1}}));
    ItemFileWriter w;
    w.items.cat20.Append(MakeItem<ItemRec9220011>(9220015, u"equip"));
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    ASSERT_TRUE(m.LoadPets(pet.u16string().c_str()));
    // The item file's record answers for 9220015, even though the pet table was loaded later and
    // has a row for it.
    EXPECT_EQ(Str(m.GetName(9220015)), u"equip");
    EXPECT_EQ(Str(m.GetName(9210005)), u"pet");
    EXPECT_EQ(m.FindItem9210000(9210005)->kind, 0);
    EXPECT_EQ(m.FindItem9210000(9210015)->kind, 1);
    EXPECT_EQ(m.GetExtraValue(9210005), 1);
    EXPECT_EQ(m.GetClassValueKind(9210005), 2);
    EXPECT_EQ(m.GetClassValueKind(9210015), 1);
    // Pet rows carry few columns, so several getters answer with fixed results: class value 0,
    // index -1, class flag off and closing flag on.
    EXPECT_EQ(m.GetClassValue(9210005), 0);
    EXPECT_EQ(m.GetIndexValue(9210005), -1);
    EXPECT_FALSE(m.IsClassFlagSet(9210005));
    EXPECT_TRUE(m.IsClosingFlagSet(9210005));
    // Despite its name this returns the item's name, or null when the code is neither 1 nor 2,
    // rather than a boolean.
    EXPECT_EQ(Str(m.IsClassCode1Or2(9210015)), u"pet");
}

// The tab follows from the id and the view alone; no file is loaded. The cases sit on range edges:
// 8004998 is on tab 1 but 8004999 on none, and 8800000 is on none but 8800001 on tab 3. An item
// the finders accept can therefore have no tab. Views 0, 6 and 9 give -1 even for an id that has a
// tab in view 5.
TEST(ItemManager, InvenTab) {
    CItemManager m;
    struct Case { int32_t id; int view; int tab; };
    const Case cases[] = {{8004999, 1, -1}, {8004998, 1, 1}, {8800000, 1, -1}, {8800001, 1, 3},
                          {9300001, 2, 1},  {6800000, 1, 2},  {8699500, 1, 2},  {8910001, 1, 4},
                          {9210000, 1, 5},  {7810000, 1, 5},  {1100000, 1, -1}, {1100001, 1, 3},
                          {-5, 1, -1},      {8010001, 6, -1}, {8010001, 0, -1}, {8010001, 9, -1},
                          {8010001, 5, 1},  {18110000, 3, 1}, {7530999, 1, 2},  {99999999, 1, -1}};
    for (const auto& c : cases) EXPECT_EQ(m.GetInvenTab(c.id, c.view), c.tab) << c.id << " view " << c.view;
}

// Asking for a tab is not a pure query. With a closed view, such as 0 or 6, a held item with a
// positive id is dropped: its id becomes -1 and page and slot become 255. An open view leaves it
// alone, and so does a held id of 0 or -1 in a closed view.
TEST(ItemManager, InvenTabDropsTheHeldItemForClosedViews) {
    CItemManager m;
    struct Case { int32_t id; int view; int32_t after; uint8_t pos; };
    const Case cases[] = {{3, 6, -1, 255}, {3, 1, 3, 7}, {0, 7, 0, 7}, {-1, 8, -1, 7}, {1, 0, -1, 255}};
    for (const auto& c : cases) {
        g_HeldItem.Set(c.id, 7, 7);
        // The returned tab is ignored on purpose; only the effect on the global held item matters
        // here.
        m.GetInvenTab(8010001, c.view);
        EXPECT_EQ(g_HeldItem.nItemID, c.after) << c.id << " " << c.view;
        EXPECT_EQ(g_HeldItem.nPage, c.pos);
        EXPECT_EQ(g_HeldItem.nSlot, c.pos);
    }
    // The held item outlives this test, so it is put back for whichever test runs next in the
    // process.
    g_HeldItem.Reset();
}

TEST(ItemManager, SumSlotValues) {
    ItemFileWriter w;
    // Each cell tells its own position: 1001 is row 9, column 1, and 102 is row 0, column 2. A
    // wrong sum in the cases below therefore reveals which cell was read.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c) w.slotTable[r][c] = (r + 1) * 100 + c;
    auto heavy = MakeItem<ItemRec7510000>(7510001);
    heavy.weightIndex = 1;
    auto plain5 = MakeItem<ItemRec7510000>(7510002);
    plain5.weightIndex = 5;
    auto zero = MakeItem<ItemRec7510000>(7510003);
    zero.weightIndex = 0;
    w.items.cat19.Append(heavy);
    w.items.cat19.Append(plain5);
    w.items.cat19.Append(zero);
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    // Builds an item whose listed slots come first and whose remaining slots are zero. The values
    // are stored as unsigned bytes, so -1 becomes 0xFF and must still count as an empty slot.
    auto item = [](int32_t id, std::initializer_list<int8_t> slots) {
        _ITEM_INFO it{};
        it.nItemID = id;
        int i = 0;
        for (int8_t s : slots) it.abyState2[i++] = static_cast<uint8_t>(s);
        return it;
    };
    struct Case { const char* what; _ITEM_INFO it; int32_t sum; };
    // Slots are matched to rows in reverse: with ten slots, slot i reads row 9 - i, and with five
    // slots row 4 - i, each value multiplied by the cell of the category's column. Thus {0, 3} for
    // 7410001 gives 3 * 900 = 2700. The 7510000 group does not use the table: slot i weighs 5 - i,
    // so {1, 1} gives W = 9, and weight index 1 multiplies it by 8 to 72.
    const Case cases[] = {
        {"all zero", item(8010001, {}), 0},
        {"minus one counts as zero", item(8010001, {-1, -1, -1}), 0},
        {"slot 0 reads row 9", item(8010001, {1}), 1000},
        {"slot 9 reads row 0", item(8010001, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}), 200},
        {"column 1", item(8110001, {1}), 1001},
        {"column 1 for 9510000", item(9510001, {0, 1}), 901},
        {"five slots column 2", item(8210001, {1, 0, 0, 0, 1}), 502 + 102},
        {"column 3", item(8000002, {1}), 1003},
        {"7410000 column 0", item(7410001, {0, 3}), 2700},
        {"7991011 has none", item(7991011, {5}), 0},
        {"weighted times 8", item(7510001, {1, 1}), (5 + 4) * 8},
        {"weight index 5 leaves W", item(7510002, {2}), 10},
        {"weight index 0 gives 0", item(7510003, {2}), 0},
        {"no record leaves W", item(7510009, {1}), 5},
        {"other id", item(1100001, {9}), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(m.SumSlotValues(c.it), c.sum) << c.what;
}

// The sum is kept in 32 bits and wraps: 2 * 0x7FFFFFFF is 0xFFFFFFFE, which reads as -2. A wider
// or saturating sum would change the answer.
TEST(ItemManager, SumSlotValuesWraps) {
    ItemFileWriter w;
    w.slotTable[9][0] = 0x7FFFFFFF;
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    _ITEM_INFO it{};
    it.nItemID = 8010001;
    it.abyState2[0] = 2;
    EXPECT_EQ(m.SumSlotValues(it), -2);
}

// An amount of zero or below is replaced by the record's base value, and a positive amount stays
// as it is. Without a record to take the value from, an amount of 0 remains 0.
TEST(ItemManager, FillBaseValue) {
    ItemFileWriter w;
    auto r = MakeItem<ItemRec8800000>(8800010);
    r.baseValue = 250;
    w.items.cat11.Append(r);
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    struct Case { int32_t id, amount, after; };
    for (auto c : {Case{8800010, 0, 250}, Case{8800010, -3, 250}, Case{8800010, 1, 1}, Case{8800011, 0, 0},
                   Case{8010001, 0, 0}}) {
        _ITEM_INFO it{};
        it.nItemID = c.id;
        it.nState4 = c.amount;
        m.FillBaseValue(it);
        EXPECT_EQ(it.nState4, c.after) << c.id << " " << c.amount;
    }
}

TEST(ItemManager, SetPetTime) {
    fixture::FixtureDir dir("pet");
    CItemManager m;
    ASSERT_TRUE(m.LoadPets(dir.Write("Pet.etb", PetEtb({{9210005, 0}})).u16string().c_str()));
    // Five numbers are packed into one integer at bits 23, 17, 11, 5 and 0, and must come back in
    // that order, highest first.
    m.SetPetTime((1 << 23) + (2 << 17) + (3 << 11) + (4 << 5) + 5, 9210005);
    // The finder returns a pointer into the manager's own record, so the next SetPetTime call
    // shows through the same pointer.
    const PetItemRec* p = m.FindItem9210000(9210005);
    EXPECT_EQ(p->petTime[0], 1);
    EXPECT_EQ(p->petTime[1], 2);
    EXPECT_EQ(p->petTime[2], 3);
    EXPECT_EQ(p->petTime[3], 4);
    EXPECT_EQ(p->petTime[4], 5);
    // With all bits set, the top part keeps the sign and gives -1, while the lowest part is masked
    // to five bits and gives 31.
    m.SetPetTime(-1, 9210005);
    EXPECT_EQ(p->petTime[0], -1);
    EXPECT_EQ(p->petTime[4], 31);
    m.SetPetTime(5, 9210006);  // missing: nothing happens
}

// A listing collects the records that share the group key of the asked id, in file order. Two ids,
// 9511612 and 8494011, are special: asked for directly they list only themselves, yet they still
// appear when another member of their group is asked for.
TEST(ItemManager, GroupListings) {
    ItemFileWriter w;
    auto g = [](int32_t id, int32_t key) {
        auto r = MakeItem<ItemRec9510000>(id);
        r.groupKey = key;
        return r;
    };
    w.items.cat4.Append(g(9510001, 7));
    w.items.cat4.Append(g(9511612, 7));
    w.items.cat4.Append(g(9510003, 8));
    w.items.cat4.Append(g(9510004, 7));
    auto k = MakeItem<ItemRec8410000>(8494011);
    w.items.cat7.Append(k);
    w.items.cat7.Append(MakeItem<ItemRec8410000>(8410002));
    CItemManager m;
    ASSERT_TRUE(Load(m, w));
    CGrowArray<ItemRec9510000> out;
    m.ListGroup9510000(9510004, out);
    ASSERT_EQ(out.GetCount(), 3);
    EXPECT_EQ(out[0].id, 9510001);
    EXPECT_EQ(out[1].id, 9511612);
    EXPECT_EQ(out[2].id, 9510004);
    // This record has key 7 like two others, so a result of one shows that the special id is
    // handled before the key is compared.
    CGrowArray<ItemRec9510000> own;
    m.ListGroup9510000(9511612, own);
    ASSERT_EQ(own.GetCount(), 1);
    EXPECT_EQ(own[0].id, 9511612);
    // An id without a record and the id 0 both leave the output empty.
    CGrowArray<ItemRec9510000> none;
    m.ListGroup9510000(9510099, none);
    m.ListGroup9510000(0, none);
    EXPECT_EQ(none.GetCount(), 0);
    CGrowArray<ItemRec8410000> seven;
    m.ListGroup8410000(8494011, seven);
    EXPECT_EQ(seven.GetCount(), 1);
    CGrowArray<ItemRec8410000> both;
    m.ListGroup8410000(8410002, both);
    EXPECT_EQ(both.GetCount(), 2);  // both records have group key 0
}

// Many records here hold values other than the defaults in fields whose getter must not serve that
// id. A default answer therefore proves that the getter restricts its ids, and not merely that the
// field was empty. Which ids are served differs from getter to getter.
TEST(ItemManager, GettersServeTheirCategories) {
    ItemFileWriter w;
    auto a = MakeItem<ItemRec8010000>(7991011);  // set A of category 1
    a.classCode = 7; a.closingFlag = 1; a.sexLimit = 1; a.baseValue = 5; a.indexValue = 3; a.classFlag = 1;
    w.items.cat1.Append(a);
    auto c = MakeItem<ItemRec8010000>(17930005);  // set C of category 1
    c.classCode = 6; c.closingFlag = 1;
    w.items.cat1.Append(c);
    auto n = MakeItem<ItemRec8010000>(8010001);
    n.classCode = 4; n.classValue = 9; n.level = 60; n.sexLimit = 2; n.optionValue = 12; n.optionSwitch = 1;
    n.indexValue = 44; n.baseValue = 77;
    w.items.cat1.Append(n);
    auto b = MakeItem<ItemRec8910000>(9610005);  // set B of category 14
    b.classCode = 6; b.classFlag = 1; b.indexValue = 8;
    w.items.cat14.Append(b);
    auto e = MakeItem<ItemRec9010000>(9010005);  // category 17 is not served by class getters
    e.classCode = 7; e.optionValue = 3; e.optionSwitch = 0; e.sexLimit = 1;
    w.items.cat17.Append(e);
    auto s = MakeItem<ItemRec7510000>(7510000);
    s.classCode = 1; s.classValue = 2; s.classFlag = 1; s.indexValue = 5;
    w.items.cat19.Append(s);
    auto t = MakeItem<ItemRec6800000>(6999998);
    t.classFlag = 1; t.optionValue = 4; t.optionSwitch = 1;
    w.items.cat2.Append(t);
    auto u = MakeItem<ItemRec8800000>(8800002);
    u.classCode = 2; u.classValue = 1; u.baseValue = 6; u.sexLimit = 1;
    w.items.cat11.Append(u);
    CItemManager m;
    ASSERT_TRUE(Load(m, w));

    // The record holds class code 7, closing flag 1, sex limit 1, base value 5 and index 3, and
    // these getters still give their defaults. The class flag alone is served for this id.
    EXPECT_FALSE(m.IsClassCode7(7991011));
    EXPECT_FALSE(m.IsClosingFlagSet(7991011));
    EXPECT_EQ(m.GetSexLimit(7991011), 0);
    EXPECT_EQ(m.GetBaseValue(7991011), 0);
    EXPECT_EQ(m.GetIndexValue(7991011), -1);
    EXPECT_TRUE(m.IsClassFlagSet(7991011));

    // The closing flag is stored as 1 and withheld, while the class code of the same record is
    // answered.
    EXPECT_FALSE(m.IsClosingFlagSet(17930005));
    EXPECT_TRUE(m.IsClassCode6(17930005));

    EXPECT_TRUE(m.IsClassCode3To5(8010001));
    // Class code 4 belongs to the group reported as 3. As it is neither 1 nor 2, the class value
    // kind is 0 and the name lookup below gives null, though the class value 9 itself can be read.
    EXPECT_EQ(m.GetClassGroup(8010001), 3);
    EXPECT_EQ(m.GetLevel(8010001), 60);
    EXPECT_EQ(m.GetSexLimit(8010001), 2);
    EXPECT_EQ(m.GetOptionValue(8010001), 12);
    EXPECT_EQ(m.GetIndexValue(8010001), 44);
    EXPECT_EQ(m.GetBaseValue(8010001), 77);
    EXPECT_EQ(m.GetClassValue(8010001), 9);
    EXPECT_EQ(m.GetClassValueKind(8010001), 0);
    EXPECT_EQ(m.IsClassCode1Or2(8010001), nullptr);

    EXPECT_FALSE(m.IsClassCode6(9610005));
    EXPECT_FALSE(m.IsClassFlagSet(9610005));
    EXPECT_EQ(m.GetIndexValue(9610005), -1);
    EXPECT_EQ(m.GetClassGroup(9610005), 0);

    EXPECT_FALSE(m.IsClassCode7(9010005));
    EXPECT_EQ(m.GetClassGroup(9010005), 0);
    // The option value 3 is stored with its switch at 0 and the answer is -1; 8010001 and 6999998
    // have the switch at 1 and give their stored values.
    EXPECT_EQ(m.GetOptionValue(9010005), -1);
    EXPECT_EQ(m.GetSexLimit(9010005), 1);
    EXPECT_EQ(m.GetLevel(9010005), 0);

    // Class code 1 is stored, but this id is not served by the lookup, nor by the kind, index and
    // class flag getters. The class value is still returned.
    EXPECT_EQ(m.IsClassCode1Or2(7510000), nullptr);
    EXPECT_EQ(m.GetClassValueKind(7510000), 0);
    EXPECT_EQ(m.GetIndexValue(7510000), -1);
    EXPECT_FALSE(m.IsClassFlagSet(7510000));
    EXPECT_EQ(m.GetClassValue(7510000), 2);

    // No record has the id 6999999; its neighbour 6999998 does and gives the flag.
    EXPECT_FALSE(m.IsClassFlagSet(6999999));
    EXPECT_TRUE(m.IsClassFlagSet(6999998));
    EXPECT_EQ(m.GetOptionValue(6999998), 4);
    EXPECT_EQ(m.GetSexLimit(6999998), 0);

    EXPECT_EQ(m.GetClassValueKind(8800002), 2);
    EXPECT_EQ(Str(m.IsClassCode1Or2(8800002)), u"item2");
    EXPECT_EQ(m.GetBaseValue(8800002), 0);  // only categories 1 and 3
    EXPECT_EQ(m.GetSexLimit(8800002), 1);

    // Missing records give the defaults.
    EXPECT_EQ(m.GetIndexValue(8010009), -1);
    EXPECT_EQ(m.GetOptionValue(8010009), -1);
    EXPECT_EQ(m.GetClassGroup(8010009), 0);
    EXPECT_EQ(m.GetBaseValue(8010009), 0);
}

// Both checks are static and work on the id alone. The cases stand on either side of the edges,
// such as 8010000 in neither set and 8010001 in the first, or 18030010 in neither and 18030011 in
// the second.
TEST(ItemManager, RangePredicates) {
    struct Case { int32_t id; bool a, b; };
    for (auto c : {Case{7940000, true, false}, Case{8010000, false, false}, Case{8010001, true, false},
                   Case{8070001, false, true}, Case{18030010, false, false}, Case{18030011, false, true},
                   Case{8169999, true, false}, Case{18149999, false, true}}) {
        EXPECT_EQ(CItemManager::IsInRangeSetA(c.id), c.a) << c.id;
        EXPECT_EQ(CItemManager::IsInRangeSetB(c.id), c.b) << c.id;
    }
}

// Growth happens only when the array is full, to 2 * count + 1: 0 becomes 1, 1 becomes 3 and 3
// becomes 7. The item loader's arrays are compared by capacity further down, so a new growth rule
// has to be applied on both sides. A copy owns its elements and survives clearing the source.
TEST(GrowArray, GrowsToTwiceCountPlusOneAndKeepsOrder) {
    CGrowArray<int> a;
    a.Append(1);
    EXPECT_EQ(a.GetCapacity(), 1);
    a.Append(2);
    EXPECT_EQ(a.GetCapacity(), 3);
    a.Append(3);
    a.Append(4);
    EXPECT_EQ(a.GetCapacity(), 7);
    EXPECT_EQ(a[3], 4);
    CGrowArray<int> copy = a;
    a.Clear();
    EXPECT_EQ(a.GetCount(), 0);
    EXPECT_EQ(copy.GetCount(), 4);
    EXPECT_EQ(copy[0], 1);
}

namespace {

// The trade, stack and durability answers of records written by the item file writer.
TEST(ItemManager, TradeAndStackAnswersReadTheRecords) {
    CItemManager m;
    ItemFileWriter w;
    // Each record sets the one field that should decide its answer. Class code 3 sets the first
    // block, 7 the second and 6 the third, independent of the class flag, which decides whether
    // the item is tradable.
    auto sword = MakeItem<ItemRec8010000>(8010001);
    sword.classFlag = 1;
    w.items.cat1.Append(sword);
    auto bound = MakeItem<ItemRec8010000>(8010002);
    bound.classFlag = 0;
    bound.classCode = 3;  // no transfer
    w.items.cat1.Append(bound);
    auto potion = MakeItem<ItemRec8800000>(8800001);
    potion.classFlag = 1;
    potion.classCode = 7;  // not storable
    w.items.cat11.Append(potion);
    auto arrows = MakeItem<ItemRec8800000>(8880011);
    arrows.classCode = 6;  // not renamable
    w.items.cat11.Append(arrows);
    auto marked = MakeItem<ItemRec8910000>(8950001);
    marked.classCode = 2;
    marked.classValue = 40;
    w.items.cat14.Append(marked);
    auto horn = MakeItem<ItemRec7410000>(7410001);
    horn.w7 = 1;  // the value after the restriction code in this layout
    w.items.cat24.Append(horn);
    // In this record type the value behind the tradable answer is w8, where the horn above uses
    // w7.
    auto gem = MakeItem<ItemRec7300001>(7300001);
    gem.w8 = 1;
    w.items.cat22.Append(gem);
    auto stone = MakeItem<ItemRec8510000>(8510005);
    stone.d1[0] = 300;
    w.items.cat15.Append(stone);
    ASSERT_TRUE(Load(m, w));

    // An id with no record has stack limit 0, which differs from the 1 of an existing item that
    // does not stack; compare 8010003 with 8010002.
    const struct {
        int32_t id;
        bool tradable;
        int kind;
        bool a, b, c;
        int stack;
    } cases[] = {
        {8010001, true, 0, false, false, false, 1},   // page 1 does not stack
        {8010002, false, 0, true, false, false, 1},
        {8800001, true, 0, false, true, false, 100},  // page 3 stacks to 100
        {8880011, false, 0, false, false, true, 1000},  // page-3 ammunition to 1000
        {8950001, false, 2, false, false, false, 100},
        {7410001, true, 0, false, false, false, 1},
        {7300001, true, 0, false, false, false, 1},
        {8010003, false, 0, false, false, false, 0},  // no record: outside the item data
        {-5, false, 0, false, false, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.IsTradable(c.id), c.tradable) << c.id;
        EXPECT_EQ(m.GetItemKind(c.id), c.kind) << c.id;
        EXPECT_EQ(m.IsTradeBlockedA(c.id), c.a) << c.id;
        EXPECT_EQ(m.IsTradeBlockedB(c.id), c.b) << c.id;
        EXPECT_EQ(m.IsTradeBlockedC(c.id), c.c) << c.id;
        EXPECT_EQ(m.GetStackLimit(c.id), c.stack) << c.id;
    }
    // The limit is the first element of d1 in the stone's record; an id without a record gives 0.
    EXPECT_EQ(m.GetMaxDurability(8510005), 300u);
    EXPECT_EQ(m.GetMaxDurability(8510006), 0u) << "no record, no wear";
    EXPECT_EQ(m.GetCollectorLock(9210011), -1) << "no pet record";
}

}  // namespace

namespace {

// Loading an item file also builds lists of ids from categories 16 and 17, split by the gender
// byte. Gender 0 goes into neither list for category 16 but into both for category 17. The ids
// 9192001 and 9092002 are left out whatever their gender, and the order is that of the file.
TEST(ItemManager, TheItemFileFillsTheAppearanceListsByGenderByte) {
    CItemManager m;
    ItemFileWriter w;
    auto item = [](int32_t id, uint8_t gender) {
        auto r = MakeItem<ItemRec9010000>(id);
        r.sexLimit = gender;
        return r;
    };
    for (auto [id, gender] : {std::pair{9110011, 1}, {9192001, 1}, {9110012, 2}, {9110013, 0}})
        w.items.cat16.Append(item(id, static_cast<uint8_t>(gender)));
    for (auto [id, gender] : {std::pair{9010011, 1}, {9010012, 0}, {9092002, 0}, {9010013, 2}})
        w.items.cat17.Append(item(id, static_cast<uint8_t>(gender)));
    ASSERT_TRUE(Load(m, w));
    using V = std::vector<int32_t>;
    EXPECT_EQ(m.AppearanceList(true, 1), V({9110011})) << "9192001 is left out";
    EXPECT_EQ(m.AppearanceList(true, 2), V({9110012})) << "the first kind's gender 0 is in neither";
    EXPECT_EQ(m.AppearanceList(false, 1), V({9010011, 9010012}));
    EXPECT_EQ(m.AppearanceList(false, 2), V({9010012, 9010013})) << "gender 0 in both, 9092002 left out";
    EXPECT_TRUE(m.AppearanceList(false, 3).empty());
    // The temporary writer lives until the end of the whole expression, so the reference given to
    // Load stays valid during the call.
    ASSERT_TRUE(Load(m, *std::make_unique<ItemFileWriter>()));
    EXPECT_TRUE(m.AppearanceList(true, 1).empty()) << "a new file replaces the lists";
}

}  // namespace

namespace {

// Random bytes in every field of a record; the texts keep their terminator.
template <class R>
R RandomItemRecord(std::mt19937& rng) {
    R rec{};
    auto fill = [&](auto& f) {
        using T = std::remove_cvref_t<decltype(f)>;
        auto* p = reinterpret_cast<uint8_t*>(&f);
        // Only the bytes a field has in the file are randomised. A text is one unit longer in
        // memory, and that unit has to be zero for the comparison with a loaded record to hold.
        for (size_t i = 0; i < FieldFileBytes<T>(); ++i) p[i] = static_cast<uint8_t>(rng());
        if constexpr (IsFileText<T>::value) f.s[T::kFileBytes / 2] = 0;
    };
    // The comma fold visits the fields strictly in listed order, so with a fixed seed the same
    // record comes out on every run.
    rec.Fields([&](auto&... f) { (fill(f), ...); });
    return rec;
}

// Every byte a record keeps in its fields (texts with their terminator), padding left out.
template <class R>
std::vector<uint8_t> ItemRecordKeptBytes(R rec) {
    // Comparing whole structures would also compare padding, whose content need not match between
    // two equal records. The record is taken by value so that Fields can be called for an element
    // of a constant array.
    std::vector<uint8_t> out;
    auto add = [&](const auto& f) {
        const auto* p = reinterpret_cast<const uint8_t*>(&f);
        out.insert(out.end(), p, p + sizeof f);
    };
    rec.Fields([&](auto&... f) { (add(f), ...); });
    return out;
}

// The item arrays as reading each record field by field into a zeroed record and appending a
// copy of it leaves them.
ItemArrays ItemArraysByAppending(const std::vector<uint8_t>& bytes) {
    // This is the deliberately simple reference for the loader: one reader, one field at a time.
    // The 200 bytes of the slot table are skipped because only the arrays are compared.
    vd::ByteReader r(bytes.data(), bytes.size());
    r.Skip(200);
    ItemArrays items;
    for (int section = 1; section <= kItemFileSections; ++section) {
        // With fewer than four bytes left there is no count to read, and the section is taken as
        // empty, as are those after it.
        const int32_t count = r.Remaining() >= 4 ? r.I32() : 0;
        for (int cat = 1; cat <= 27; ++cat) {
            if (fixture::ItemSectionOfCategory(cat) != section) continue;
            items.Visit(cat, [&](auto& arr) {
                using R = std::remove_cvref_t<decltype(arr[0])>;
                // Returning before the reservation keeps an empty section's array at its initial
                // capacity, which the comparison also checks.
                if (count <= 0) return;
                arr.ReserveForAppends(count);
                for (int32_t i = 0; i < count; ++i) {
                    // The record is made anew in every round. If it were reused, a record cut off
                    // by the end of the file would keep field values of the one before it instead
                    // of zeros.
                    R rec{};
                    ReadRecord(r, rec);
                    arr.Append(rec);
                }
            });
        }
    }
    return items;
}

}  // namespace

// The item file's records, read where they lie (and, from a whole enciphered file, a block at a
// time right after each block is deciphered), are the copies that reading each record field by
// field from one reader of the whole content and appending it leave: record for record, count
// and capacity. Whole and cut sections, small and large records, files of one block and more.
TEST(ItemFile, RecordsReadWhereTheyLieAreTheAppendedCopiesOfFieldReads) {
    fixture::FixtureDir dir("itmslots");
    // cut: bytes taken from the end of the last record of the section (0 for a whole file).
    struct Case { int cat; int32_t count; size_t cut; };
    const Case cases[] = {{1, 1, 0},   {1, 2, 0},    {1, 3, 1},   {1, 7, 0},   {1, 8, 80},   {1, 9, 162},
                          {1, 100, 0}, {5, 1, 0},    {5, 4, 300}, {5, 15, 1},  {5, 16, 0},   {13, 3, 0},
                          {13, 5, 2},  {20, 2, 0},   {20, 6, 9},  {27, 1, 0},  {27, 31, 40}, {11, 33, 0},
                          {11, 2, 517}, {25, 64, 0}, {4, 12, 3},  {16, 10, 0}, {17, 2, 1},
                          {1, 3000, 0}, {1, 3001, 100}, {11, 1000, 5}, {5, 2000, 0}};
    // A fixed seed makes a failing case repeatable.
    std::mt19937 rng(168);
    for (const auto& c : cases) {
        ItemFileWriter w;
        size_t recSize = 0;
        w.items.Visit(c.cat, [&](auto& arr) {
            using R = std::remove_cvref_t<decltype(arr[0])>;
            // The record type is known only inside the visitor, so its file size is carried out
            // through this variable for the cut below.
            recSize = RecordFileSize<R>();
            for (int32_t i = 0; i < c.count; ++i) arr.Append(RandomItemRecord<R>(rng));
        });
        // A later section with a record, which a cut file loses.
        if (c.cat != 27) w.items.cat27.Append(RandomItemRecord<ItemRec7530001>(rng));
        auto bytes = w.Plain();
        // The section's own count and those of the sections before it precede its records, and
        // those sections are empty. For category 1 with three records and a cut of 1 the size is
        // 200 + 4 + 489 - 1 = 692 bytes, which loses the last byte of the third record.
        if (c.cut > 0)
            bytes.resize(200 + 4 * static_cast<size_t>(fixture::ItemSectionOfCategory(c.cat)) +
                         recSize * static_cast<size_t>(c.count) - c.cut);
        const ItemArrays want = ItemArraysByAppending(bytes);
        const auto path = dir.Write("item.itm", fixture::Encipher(bytes, 2));
        // The same content is loaded once from memory and once from an enciphered file, and both
        // results are held against the same reference.
        CItemManager fromBytes, fromFile;
        ASSERT_TRUE(fromBytes.LoadItemBytes(bytes.data(), bytes.size())) << c.cat << " " << c.count;
        ASSERT_TRUE(fromFile.LoadItemFile(path.u16string().c_str())) << c.cat << " " << c.count;
        for (const CItemManager* loaded : {&fromBytes, &fromFile}) {
            const CItemManager& m = *loaded;
            for (int cat = 1; cat <= 27; ++cat) {
                want.Visit(cat, [&](const auto& wantArr) {
                    m.Items().Visit(cat, [&](const auto& gotArr) {
                        // The nested visitors are compiled for every pairing of record types, and
                        // unequal ones could not be compared. At run time both sides visit the
                        // same category, so reaching the other branch is an error.
                        if constexpr (std::is_same_v<decltype(wantArr), decltype(gotArr)>) {
                            // The check must stop here on a mismatch, since the loop below indexes
                            // both arrays by one count. It leaves only the inner lambda, so the
                            // remaining categories are still compared.
                            ASSERT_EQ(gotArr.GetCount(), wantArr.GetCount()) << c.cat << " " << c.count << " cat " << cat;
                            EXPECT_EQ(gotArr.GetCapacity(), wantArr.GetCapacity()) << c.cat << " " << c.count;
                            for (int32_t i = 0; i < gotArr.GetCount(); ++i)
                                EXPECT_EQ(ItemRecordKeptBytes(gotArr[i]), ItemRecordKeptBytes(wantArr[i]))
                                    << c.cat << " " << c.count << " record " << i;
                        } else {
                            FAIL() << "category " << cat << " holds another record type";
                        }
                    });
                });
            }
        }
    }
}

namespace {

// Records that WriteWholeRecord must leave to the clearing road: a field listed before one that
// lies ahead of it in memory, and a default that is not zero bytes.
struct OutOfOrderFieldsRecord {
    int32_t a = 0;
    uint16_t b = 0;
    uint8_t c[3] = {};
    template <class F>
    constexpr void Fields(F&& f) { f(b, a, c); }
};
struct NonZeroDefaultRecord {
    int32_t a = 0;
    uint8_t b = 7;
    template <class F>
    constexpr void Fields(F&& f) { f(a, b); }
};
// Mixes small and wide fields so that padding arises between fields and at the end: three bytes
// between a and b where an int32_t is aligned to four, and further bytes after e to round up to
// the alignment of the double.
struct PaddedRecord {
    uint8_t a = 0;
    int32_t b = 0;
    FileText<3> t;
    uint8_t c = 0;
    double d = 0;
    uint8_t e = 0;
    template <class F>
    constexpr void Fields(F&& f) { f(a, b, t, c, d, e); }
};

// The record WriteWholeRecord makes in storage that held other bytes, against the record made
// R() and then read with ReadWholeRecord: every byte of it, padding and terminators included.
template <class R>
void ExpectWrittenAsClearedThenRead(std::mt19937& rng, const char* what) {
    // A type that cannot be written in one go ends the helper here, before WriteWholeRecord is
    // called for it.
    ASSERT_TRUE(WholeRecordWritable<R>()) << what;
    constexpr size_t n = RecordFileSize<R>();
    // The storage's old bytes show through wherever a byte is left unwritten.
    for (const uint8_t old : {uint8_t{0xA5}, uint8_t{0x5A}, uint8_t{0xFF}}) {
        std::vector<uint8_t> file(n);
        for (auto& b : file) b = static_cast<uint8_t>(rng());
        // Raw storage with the type's alignment lets both records start from known old bytes,
        // which an ordinary variable would not allow for its padding.
        alignas(R) unsigned char want[sizeof(R)], got[sizeof(R)];
        std::memset(want, old, sizeof want);
        std::memset(got, old, sizeof got);
        // The parentheses matter: R() zeroes the whole object, padding included, before its
        // default values are set. Without them the old bytes would remain in the padding and the
        // reference would be wrong.
        ReadWholeRecord(file.data(), *::new (static_cast<void*>(want)) R());
        // No constructor runs on this storage, so WriteWholeRecord alone is responsible for every
        // byte, including gaps and text terminators.
        WriteWholeRecord(file.data(), *reinterpret_cast<R*>(got));
        EXPECT_EQ(std::memcmp(want, got, sizeof(R)), 0) << what << " over bytes " << int{old};
    }
}

}  // namespace

// A whole record written once, its padding zeroed between the fields, is byte for byte the record
// cleared and then read field by field, for every item record type and padded and unpadded
// layouts; records whose fields are out of memory order or whose default is not zero bytes are
// left to the clearing road.
TEST(ItemFile, WholeRecordsWrittenOnceAreTheClearedRecordsRead) {
    std::mt19937 rng(25);
    // The arrays stay empty; they serve only to supply the record types. The element access stands
    // inside decltype and is not evaluated.
    ItemArrays arrays;
    for (int cat = 1; cat <= 27; ++cat)
        arrays.Visit(cat, [&](auto& arr) {
            using R = std::remove_cvref_t<decltype(arr[0])>;
            for (int i = 0; i < 20; ++i) ExpectWrittenAsClearedThenRead<R>(rng, ("category " + std::to_string(cat)).c_str());
        });
    for (int i = 0; i < 20; ++i) ExpectWrittenAsClearedThenRead<PaddedRecord>(rng, "padded record");
    // Refusal is the expected answer for these two, since writing straight through in memory order
    // relies on ordered fields and an all-zero default.
    EXPECT_FALSE(WholeRecordWritable<OutOfOrderFieldsRecord>());
    EXPECT_FALSE(WholeRecordWritable<NonZeroDefaultRecord>());
}
