// The lines of socket items and monster pieces.
#include <gtest/gtest.h>

#include "ToolTipLookFixture.h"
#include "data/StartupDataSets.h"
#include "ui/ToolTipSocket.h"
#include "support/MonsterDictionaryTable.h"

namespace {

using namespace looktest;

// Socket items take their lines from two places: the item record and the row with the same id in
// g_SocketTable. Monster pieces use the monster dictionary and the registered piece instead.
class SocketTips : public LookTipTest {
protected:
    void TearDown() override {
        // The socket table, the dictionary and the registered piece are shared by all tests, so
        // they are emptied before the base class cleans up.
        g_SocketTable.Clear();
        fixture::ResetMonsterDictionary();
        fixture::SetRegisteredPiece(0);
        LookTipTest::TearDown();
    }
    ItemRec8800000& Socket(int32_t id, const std::u16string& description = u"Stone") {
        ItemRec8800000& r = Add(m_writer.items.cat12, id, u"Socket");
        fixture::SetText(r.description, description);
        return r;
    }
    // Writes straight into the global table, so rows can be added after Load. A negative flag
    // leaves every flag unset.
    static void Row(int32_t id, int kind, int column, int d, int flag) {
        SocketRow row;
        row.a = id;
        row.b = kind;
        row.c = column;
        row.d = d;
        if (flag >= 0) row.flags[flag] = true;
        g_SocketTable.Append(row);
    }
};

// The kind sets both label and text of the second line: 3 gives T1074491 with T1074501, 1 gives
// T1074493 with T1130152. The number after T1015353 is the row's d, and flag 0 or 1 adds T1074521
// or T1074526.
TEST_F(SocketTips, SocketLinesFromTheTableRow) {
    for (int32_t id : {1200001, 1200002, 1200003, 1200004}) Socket(id);
    Socket(1200005).sexLimit = 2;
    Load(m_writer);
    Row(1200001, 3, 1, 15, 0);
    Row(1200002, 1, 1, 7, 1);
    Row(1200003, 7, 1, 2, 0);
    struct Case {
        int32_t id;
        std::vector<std::string> lines;
    } cases[] = {
        {1200001, {"Socket", "T1074491| T1074501", "T1015353|15", "T1130147|T1074521", "Stone"}},
        {1200002, {"Socket", "T1074493| T1130152", "T1015353|7", "T1130147|T1074526", "Stone"}},
        // A kind outside 1-6 has no kind text; no row leaves the placeholder, 0 and no kinds,
        // and the empty kind list lets the description take its place on the line.
        {1200003, {"Socket", " ", "T1015353|2", "T1130147|T1074521", "Stone"}},
        {1200004, {"Socket", " NonData", "T1015353|0", "T1130147|Stone"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(Item(c.id)), c.lines) << c.id;
    const std::vector<Line> lines = Lines(Item(1200001));
    ExpectPieces(lines,
                 {{Title("Socket")},
                  {LabelPiece(1074491), Body(" T1074501")},
                  {LabelPiece(1015353), Body("15")},
                  {LabelPiece(1130147), Body("T1074521")},
                  {Body("Stone", kGreen)}},
                 "1200001");
    // The record's limit of 2 excludes the player, so the title is red.
    EXPECT_EQ(Lines(Item(1200005))[0][0].colour, kRed);
    // Without a row the two lookups answer null and 0, and callers must be ready for the null.
    EXPECT_EQ(GetSocketKindText(1200009), nullptr);
    EXPECT_EQ(GetSocketColumnD(1200009), 0);
}

// An ordinary call marks its own flag and a comparison call the shared one. An id without a record
// marks neither.
TEST_F(SocketTips, SocketMarksTheBoxInBothCalls) {
    Socket(1200001);
    Load(m_writer);
    struct Case {
        int32_t id;
        uint8_t compare;
        bool call, shared;
    } cases[] = {{1200001, 0, true, false}, {1200001, 1, false, true}, {1200009, 0, false, false}};
    for (const Case& c : cases) {
        // The shared flag has to be cleared for each case, or the comparison case would still show
        // in the one after it.
        g_ToolTip.m_bCannotUse = false;
        ItemTipCall call;
        call.item = Item(c.id);
        call.compare = c.compare;
        Lines(call);
        EXPECT_EQ(call.bCannotUse, c.call) << c.id << " compare " << int(c.compare);
        EXPECT_EQ(g_ToolTip.m_bCannotUse, c.shared) << c.id << " compare " << int(c.compare);
    }
}

// The number after the name is the id's tens digit: 1100230 gives 230 / 10 % 10 = 3 and 1100291
// gives 9. A digit of 0 is not written. 1100300 has no monster name, so just "M " is left.
TEST_F(SocketTips, MonsterPieceLineByTensDigitAndRegistration) {
    for (int32_t id : {1100230, 1100205, 1100291, 1100300}) Add(m_writer.items.cat13, id, u"Piece").classValue = 1000;
    Load(m_writer);
    fixture::SetMonsterName(1100230, u"Wolf");
    fixture::SetMonsterName(1100205, u"Wolf");
    // Both kinds of brace must become parentheses, or the name would be taken for a colour tag and
    // change the rest of the line.
    fixture::SetMonsterName(1100291, u"{0xFFFF0000}Imp}");
    struct Case {
        int32_t id;
        int32_t registered;
        std::vector<std::vector<Piece>> lines;
    } cases[] = {
        {1100230, 0, {{Title("Piece")}, {Body("M Wolf 3", kGreen)}}},
        {1100205, 0, {{Title("Piece")}, {Body("M Wolf", kGreen)}}},
        {1100230, 1100230, {{Title("Piece")}, {Body("M Wolf 3", kGreen)}, {Body("T1073067", kRed)}}},
        // A tens digit of 0 names no piece, so it is never registered.
        {1100205, 1100205, {{Title("Piece")}, {Body("M Wolf", kGreen)}}},
        {1100205, 1100230, {{Title("Piece")}, {Body("M Wolf", kGreen)}}},
        {1100291, 0, {{Title("Piece")}, {Body("M (0xFFFF0000)Imp) 9", kGreen)}}},
        {1100300, 0, {{Title("Piece")}, {Body("M ", kGreen)}}},
    };
    for (const Case& c : cases) {
        // The red line T1073067 needs the registered id to be the piece's own, as in the third
        // case.
        fixture::SetRegisteredPiece(c.registered);
        ItemTipCall call;
        call.item = Item(c.id);
        // The flag starts as true, so the check at the end shows that a piece does not clear it.
        call.bCannotUse = true;
        ExpectPieces(Lines(call), c.lines, std::to_string(c.id));
        // One fifth of the price of 1000 set above.
        EXPECT_EQ(call.nSellPrice, 200);
        EXPECT_TRUE(call.bCannotUse) << "a piece leaves the flag";
    }
}

// ---- back buffer ----

TEST_F(SocketTips, SocketAndPieceBoxesShowTheirColours) {
    Socket(1200001);
    // The tens digit of 1100235 is 3, so this piece can be registered.
    Add(m_writer.items.cat13, 1100235, u"Piece");
    Load(m_writer);
    Row(1200001, 3, 1, 15, 0);
    fixture::SetMonsterName(1100235, u"Wolf");
    struct Case {
        // The same piece is drawn registered and then not: red must be there the first time and
        // gone the second.
        int32_t id;
        int32_t registered;
        uint32_t shown, absent;
    } cases[] = {
        {1200001, 0, 0x64FF64, 0xFF0000},
        {1100235, 1100235, 0xFF0000, 0xFF3C3C},
        {1100235, 0, 0x64FF64, 0xFF0000},
    };
    for (const Case& c : cases) {
        // Set for each case, with 0 standing for no registered piece, so the second case does not
        // carry over into the third.
        fixture::SetRegisteredPiece(c.registered);
        DrawInventoryItem(Item(c.id));
        EXPECT_GT(BoxPixels(c.shown), 0) << c.id;
        EXPECT_EQ(BoxPixels(c.absent), 0) << c.id;
    }
}

}  // namespace
