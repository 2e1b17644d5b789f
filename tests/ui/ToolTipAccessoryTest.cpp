// The lines of hair accessories and weapon accessories.
#include <gtest/gtest.h>

#include "ToolTipLookFixture.h"
#include "data/StartupDataSets.h"
#include "features/CashShop.h"
#include "features/CashShopMouse.h"
#include "support/CashShopWindow.h"
#include "support/CashShopWriter.h"
#include "ui/ToolTipAccessory.h"

namespace {

using namespace looktest;

// Records go into m_writer and take effect only at Load, so each test fills its records first,
// loads once and then builds items by id. Rows in g_WeaponAccList are apart from that: they are
// appended straight to the global list, before or after Load.
class AccessoryTips : public LookTipTest {
protected:
    // The rows are global and outlive the fixture object. Left in place, a row for 7410001 from
    // one test would decide which weapons fit in the next.
    void TearDown() override {
        g_WeaponAccList.Clear();
        LookTipTest::TearDown();
    }
    // The returned record is the one held by the writer, so a test sets further fields through it
    // before Load.
    ItemRec7300001& HairAcc(int32_t id) { return Add(m_writer.items.cat22, id, u"Pin"); }
    // The attack value sits in w2[0] and the magic value in w2[1]. The 10 in b1[2] is what the
    // second line of the tip shows as "T220006| 10".
    ItemRec7410000& WeaponAcc(int32_t id, int attack = 0, int magic = 0) {
        ItemRec7410000& r = Add(m_writer.items.cat24, id, u"Gem");
        r.w2[0] = static_cast<uint16_t>(attack);
        r.w2[1] = static_cast<uint16_t>(magic);
        r.b1[2] = 10;
        return r;
    }
    // The accessory's row serving one weapon class (1-12).
    static void ServeClass(int32_t accessoryId, int weaponClass) {
        WeaponAccRow row;
        row.id = accessoryId;
        row.flags[weaponClass - 1] = true;
        g_WeaponAccList.Append(row);
    }
};

// ---- hair accessories ----

TEST_F(AccessoryTips, HairAccessoryBaseValuesTakeTheCrossedBonusBytes) {
    ItemRec7300001& r = HairAcc(7300001);
    r.w7[1] = 10;
    Load(m_writer);
    struct Case {
        int offset, bonus;
        std::vector<std::string> values;
    } cases[] = {
        {17, 3, {"T1015094| 13"}},
        {16, 3, {"T1015094| 10", "T1015013| 3"}},
        {15, 4, {"T1015096| 4", "T1015094| 10"}},
        {18, 2, {"T1015094| 10", "T1015070| 2"}},
        {15, -3, {"T1015094| 10"}},
        {17, -3, {"T1015094| 10"}},
    };
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(7300001);
        PutByte(item, c.offset, c.bonus);
        // An empty description queues no piece.
        std::vector<std::string> want = {"Pin", "T220006| 0"};
        // The values follow the title and the level line, and the whole list is compared, so an
        // extra line or a changed order fails as well.
        want.insert(want.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(Texts(item), want) << c.offset << " " << c.bonus;
    }
}

// Item byte 14 raises the record's w2 and byte 11 raises w7[4]. With a stored base the tip shows
// the base and then the gain on a second, red line: 100, then " +56" for byte 2. With a base of 0
// the gain stands alone in red on the labelled line, without a plus. A negative or zero byte over
// a zero base gives no line at all.
TEST_F(AccessoryTips, HairAccessoryUpgradedValues) {
    struct Case {
        int a, aByte, b, bByte;
        std::vector<std::vector<Piece>> lines;
    } cases[] = {
        {0, 2, 0, 0, {{LabelPiece(220035), Body("56", kRed)}}},
        {100, 2, 0, 0, {{LabelPiece(220035), Body("100")}, {Body(" +56", kRed)}}},
        {100, 0, 0, 0, {{LabelPiece(220035), Body("100")}}},
        {0, -2, 0, 0, {}},
        {0, 0, 0, 5, {{LabelPiece(1015095), Body(" 20", kRed)}}},
        {0, 0, 7, 5, {{LabelPiece(1015095), Body(" 7")}, {Body(" +20", kRed)}}},
        {0, 0, 7, 0, {{LabelPiece(1015095), Body(" 7")}}},
    };
    // Each case has its own record under the next id. The second loop restarts from the same id
    // and walks the cases in the same order, which is what pairs an item with its record.
    int32_t id = 7300001;
    for (const Case& c : cases) {
        ItemRec7300001& r = HairAcc(id++);
        r.w2 = static_cast<uint16_t>(c.a);
        r.w7[4] = static_cast<uint16_t>(c.b);
        // A required level of 101 is expected in red on the second line of each case.
        r.b1[1] = 101;
    }
    Load(m_writer);
    id = 7300001;
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(id++);
        PutByte(item, 14, c.aByte);
        PutByte(item, 11, c.bByte);
        std::vector<std::vector<Piece>> want = {
            {Title("Pin")}, {LabelPiece(220006), Body(" 101", kRed)}};
        // Both values share one list, in the order they are shown. A case that expects no lines
        // leaves just the title and the level.
        want.insert(want.end(), c.lines.begin(), c.lines.end());
        ExpectPieces(Lines(item), want, std::to_string(c.a) + "/" + std::to_string(c.b));
    }
}

TEST_F(AccessoryTips, HairAccessoryNotesPriceAndSex) {
    // The first two ids end with the note T1015289. The third stops at the level line, which puts
    // it just past the noted ids.
    for (int32_t id : {7380001, 7380002, 7380003}) HairAcc(id);
    ItemRec7300001& r = HairAcc(7300005);
    r.b1[0] = 2;
    r.classValue = 99;
    // These two values come last in the tip, after the description and the level line: 3 under
    // T1015077 and 4 under T1015008.
    r.w7[5] = 3;
    r.w7[6] = 4;
    fixture::SetText(r.description, u"Shiny");
    Load(m_writer);
    EXPECT_EQ(Texts(Item(7380001)).back(), "T1015289");
    EXPECT_EQ(Texts(Item(7380002)).back(), "T1015289");
    EXPECT_EQ(Texts(Item(7380003)).back(), "T220006| 0");
    ItemTipCall call;
    call.item = Item(7300005);
    // The flag starts true so that clearing it can be told from never touching it. An accessory
    // with a record clears it, while the missing record further down must leave it true.
    call.bCannotUse = true;
    const std::vector<Line> lines = Lines(call);
    EXPECT_EQ(JoinedLines(lines), (std::vector<std::string>{"Pin", "Shiny", "T220006| 0", "T1015077| 3", "T1015008| 4"}));
    EXPECT_EQ(lines[0][0].colour, kRed);
    // The price comes from classValue: 99 gives 19, which agrees with a fifth of it with the
    // remainder dropped.
    EXPECT_EQ(call.nSellPrice, 19);
    EXPECT_FALSE(call.bCannotUse);
    ItemTipCall missing;
    missing.item = Item(7300009);
    missing.bCannotUse = true;
    EXPECT_TRUE(Lines(missing).empty());
    EXPECT_TRUE(missing.bCannotUse) << "no record leaves the flag";
}

// ---- weapon accessories ----

TEST_F(AccessoryTips, WeaponAccessoryTitleAndBonusLines) {
    WeaponAcc(7410001, 40);
    // b7 is the weapon class that the accessory's row is matched against.
    Add(m_writer.items.cat1, 8010001, u"Sword").b7 = 2;
    Load(m_writer);
    fixture::CashShopWindow window;
    CashShop& shop = window.Shop();
    // Storage needs an item in its first slot, because the mouse move in the loop has to land on
    // an occupied one.
    const auto stored = fixture::CashStoragePacket({{0, 8110000}}, 0);
    shop.OnStorage(stored.data(), stored.size());
    struct Case {
        std::string what;
        std::vector<std::pair<int, int>> itemBonus;  // (slot, value)
        bool shopOpen;
        std::vector<std::pair<int, int>> shopBonus;
        bool fits;
        uint32_t title;
        std::vector<std::string> bonusLines;
    } cases[] = {
        {"slot 14", {{14, 3}}, false, {}, false, kYellow, {"T1130157| : 3"}},
        {"shop set replaces", {}, true, {{0, 2}}, false, kYellow, {"T1130152| : 2"}},
        {"empty shop set", {{1, 4}}, true, {}, false, kYellow, {}},
        {"shop closed ignores the set", {}, false, {{0, 2}}, false, kRed, {}},
        {"slots in order", {{13, 1}, {0, 5}, {4, -1}, {5, 2}}, false, {}, true, kYellow,
         {"T1130152| : 5", "T151001| : 2", "T1130156| : 1"}},
        {"no bonus, no weapon", {}, false, {}, false, kRed, {}},
        {"no bonus, fitting weapon", {}, false, {}, true, kName, {}},
        {"bytes outside the slots", {{6, 3}, {12, 3}}, false, {}, true, kName, {}},
    };
    for (const Case& c : cases) {
        // Weapon and row are rebuilt for each case. A row for class 2 left from an earlier case
        // would still serve the sword.
        g_MyInfoState.m_aEquip[0].Clear();
        g_WeaponAccList.Clear();
        // The sword is of class 2; the row serves it or class 5 only.
        g_MyInfoState.m_aEquip[0].nItemID = c.fits ? 8010001 : 0;
        ServeClass(7410001, c.fits ? 2 : 5);
        // The shop's hover over a storage slot hands the slot's option record to the tooltip.
        std::memset(g_abCashTipOption, 0, sizeof g_abCashTipOption);
        uint8_t* option = shop.m_Storage.abBytes + CashShopStorage::kOptionAt;
        std::memset(option, 0, 20);
        for (auto [slot, v] : c.shopBonus) option[slot] = static_cast<uint8_t>(v);
        // The point lies 17 pixels in from the corner of the first storage slot. The hover happens
        // in every case, even with the shop closed, so the closed case proves that bCashShopOpen
        // decides whether the set is used.
        shop.OnMouseMove(0, 512, 0, 0, shop.m_aptStorage[0].x + 17, shop.m_aptStorage[0].y + 17);
        ItemTipCall call;
        call.item = Item(7410001);
        // Bonus slot n lives at item byte 15 + n, so slot 14 is byte 29.
        for (auto [slot, v] : c.itemBonus) PutByte(call.item, 15 + slot, v);
        call.bCashShopOpen = c.shopOpen;
        const std::vector<Line> lines = Lines(call);
        // Five lines come before the bonuses: title, level, job value, weapon classes and
        // T1074281. The slice below needs them to exist, hence a fatal check here.
        ASSERT_GE(lines.size(), 5u) << c.what;
        EXPECT_EQ(lines[0][0].colour, c.title) << c.what;
        const std::vector<std::string> all = JoinedLines(lines);
        EXPECT_EQ(std::vector<std::string>(all.begin() + 5, all.end()), c.bonusLines) << c.what;
        for (size_t i = 5; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i][0].colour, kYellow) << c.what;
            EXPECT_EQ(lines[i][1].colour, kWhite) << c.what;
        }
    }
}

// Jobs 2 and 3 read different values of the same record: job 2 the attack of 40, job 3 the magic
// of 30. An enhancement counter of 1 adds the 6 from slotTable, giving 46 and 36, each followed by
// the +6 in red. A record without a base value shows no job line, even with the counter set.
TEST_F(AccessoryTips, WeaponAccessoryJobValueWithEnhancement) {
    WeaponAcc(7410001, 40, 30);
    WeaponAcc(7410002, 0, 0);
    // This is the gain for the first enhancement step, reached when the item's byte 5 is 1. With a
    // counter of 0 nothing is added.
    m_writer.slotTable[9][0] = 6;
    Load(m_writer);
    ServeClass(7410001, 1);
    ServeClass(7410002, 1);
    struct Case {
        int32_t id;
        int job, counter;
        std::vector<Piece> line;  // empty: no job line
    } cases[] = {
        {7410001, 2, 1, {LabelPiece(1015003), Body(" 46"), Body(" +6", kRed)}},
        {7410001, 2, 0, {LabelPiece(1015003), Body(" 40")}},
        {7410001, 3, 1, {LabelPiece(1015026), Body(" 36"), Body("+6", kRed)}},
        {7410001, 8, 0, {LabelPiece(1015026), Body(" 30")}},
        {7410002, 2, 1, {}},
        {7410002, 3, 1, {}},
    };
    for (const Case& c : cases) {
        g_MyInfoState.m_cJob1 = static_cast<int8_t>(c.job);
        _ITEM_INFO item = Item(c.id);
        PutByte(item, 5, c.counter);
        const std::vector<Line> lines = Lines(item);
        ASSERT_GE(lines.size(), 4u);
        const std::string what = std::to_string(c.id) + " job " + std::to_string(c.job);
        EXPECT_EQ(Joined(lines[1]), "T220006| 10") << what;
        // The label of the other group of jobs must be absent, so that showing both values would
        // fail too.
        EXPECT_EQ(FindLine(lines, c.job == 3 || c.job == 8 ? "T1015003" : "T1015026"), nullptr) << what;
        if (c.line.empty()) {
            // Without a job value just the title, level, classes and T1074281 remain.
            EXPECT_EQ(lines.size(), 4u) << what;
            continue;
        }
        ExpectPieces({lines[2]}, {c.line}, what);
    }
}

// The ids straddle both ends of the range that carries the extra note: 7419001 and 7419174 have
// it, 7419000 and 7419175 do not. Attack and magic are 0, so no job line appears and the classes
// are always at index 2.
TEST_F(AccessoryTips, WeaponAccessoryClassesAndNotes) {
    for (int32_t id : {7419000, 7419001, 7419174, 7419175}) WeaponAcc(id);
    Load(m_writer);
    WeaponAccRow row;
    row.id = 7419001;
    // Two flags make two class names joined by a comma, in the order of the flags.
    row.flags[0] = row.flags[2] = true;
    g_WeaponAccList.Append(row);
    for (int32_t id : {7419000, 7419174, 7419175}) ServeClass(id, 4);
    struct Case {
        int32_t id;
        bool note;
    } cases[] = {{7419000, false}, {7419001, true}, {7419174, true}, {7419175, false}};
    for (const Case& c : cases) {
        const std::vector<Line> lines = Lines(Item(c.id));
        const std::vector<std::string> texts = JoinedLines(lines);
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[2], c.id == 7419001 ? "T1130151 |T101002,T101005" : "T1130151 |T1074371") << c.id;
        EXPECT_EQ(lines[2][0].colour, kLabel);
        EXPECT_EQ(texts[3], "T1074281");
        EXPECT_EQ(texts.size(), c.note ? 5u : 4u) << c.id;
        if (c.note) EXPECT_EQ(texts[4], "T1015289");
    }
    // Without a row the class list is empty and the note takes its place on the line.
    g_WeaponAccList.Clear();
    EXPECT_EQ(JoinedLines(Lines(Item(7419000)))[2], "T1130151 |T1074281");
    ItemTipCall missing;
    missing.item = Item(7419999);
    missing.bCannotUse = true;
    EXPECT_TRUE(Lines(missing).empty());
    EXPECT_TRUE(missing.bCannotUse);
}

// A fit needs both item records, a row for the accessory and that row's flag for the weapon's
// class. Class 3 is read from flags[2]. Each refusal below breaks one condition and keeps the rest
// as in the accepted pair.
TEST_F(AccessoryTips, FitsWeaponAccessoryRefusals) {
    Add(m_writer.items.cat1, 8010001, u"Sword").b7 = 3;
    // The flags cover classes 1 to 12, so 13 must be refused before it is used as an index.
    Add(m_writer.items.cat1, 8010002, u"Odd").b7 = 13;
    // The rod has the same class as the accepted sword, so its refusal comes from the weapon
    // itself and not from the row.
    Add(m_writer.items.cat1, 8090012, u"Rod").b7 = 3;
    Load(m_writer);
    WeaponAccRow row;
    row.id = 7410001;
    row.flags[2] = true;
    g_WeaponAccList.Append(row);
    EXPECT_TRUE(FitsWeaponAccessory(8010001, 7410001));
    EXPECT_FALSE(FitsWeaponAccessory(8010001, 7410002)) << "no row";
    EXPECT_FALSE(FitsWeaponAccessory(8010002, 7410001)) << "a class past the flags";
    EXPECT_FALSE(FitsWeaponAccessory(8090012, 7410001)) << "a weapon that takes none";
    EXPECT_FALSE(FitsWeaponAccessory(0, 7410001));
    EXPECT_FALSE(FitsWeaponAccessory(8010001, -1));
    EXPECT_FALSE(FitsWeaponAccessory(8010009, 7410001)) << "no record";
}

// ---- back buffer ----

TEST_F(AccessoryTips, AccessoryBoxesShowTheirColours) {
    HairAcc(7300001).w2 = 0;
    WeaponAcc(7410001, 40);
    Load(m_writer);
    _ITEM_INFO pin = Item(7300001);
    // Over the zero w2 this byte gives the lone red value, so red in the box cannot come from the
    // title, which has the name colour.
    PutByte(pin, 14, 2);
    DrawInventoryItem(pin);
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the upgraded value";
    _ITEM_INFO gem = Item(7410001);
    // Byte 29 is bonus slot 14, which turns the title yellow even though no row serves a weapon
    // here.
    PutByte(gem, 29, 3);
    DrawInventoryItem(gem);
    EXPECT_GT(BoxPixels(0xFFFF00), 0) << "the bonus title and label";
    // The box drawn before had a title in this colour, so a count of zero also shows that its
    // pixels are gone.
    EXPECT_EQ(BoxPixels(0x54B1FF), 0);
    DrawInventoryItem(Item(7410001));
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "no bonus, no weapon: the red title";
    EXPECT_EQ(BoxPixels(0x54B1FF), 0);
}

}  // namespace
