// The lines of faces and second faces.
#include <gtest/gtest.h>

#include "ToolTipLookFixture.h"

namespace {

using namespace looktest;

// Checks the tooltips of faces and second faces: stat lines, notes tied to certain ids, the
// description and the flags left in the call. Records go through Face or SecondFace into two
// separate tables and become visible to the tooltip with Load. Most tests then compare the
// complete list of lines, so an extra line or a changed order fails as well as a wrong text, and
// the last test looks at the drawn pixels.
constexpr uint32_t kPink = 0xFFFF96FFu;

class FaceTips : public LookTipTest {
protected:
    // Faces go to cat9 and second faces to cat10. Both tables use the same record type, so only
    // the choice of helper keeps an id in the table where it is looked up.
    ItemRec8710000& Face(int32_t id, const std::u16string& description = u"") {
        ItemRec8710000& r = Add(m_writer.items.cat9, id, u"Face");
        fixture::SetText(r.description, description);
        return r;
    }
    ItemRec8710000& SecondFace(int32_t id, const std::u16string& description = u"") {
        ItemRec8710000& r = Add(m_writer.items.cat10, id, u"Face");
        fixture::SetText(r.description, description);
        return r;
    }
};

// The counter adds two lines after the stats, one with 100 times its value and one with the value
// itself: 3 gives 300 and 3. At 0 or below neither line appears.
TEST_F(FaceTips, StatsThenTheEnhancementLines) {
    ItemRec8710000& r = Face(8710001);
    r.w1[0] = 5;
    r.w1[6] = 2;
    // A stat of 0 must add no line; the exact list below would fail on one.
    r.w1[4] = 0;
    r.classValue = 1000;
    Load(m_writer);
    struct Case {
        int counter;
        std::vector<std::vector<Piece>> tail;
    } cases[] = {
        {3, {{LabelPiece(1015077), Body(" 300")}, {LabelPiece(1015094), Body(" 3")}}},
        {1, {{LabelPiece(1015077), Body(" 100")}, {LabelPiece(1015094), Body(" 1")}}},
        {0, {}},
        {-2, {}},
    };
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(8710001);
        // Byte 5 holds the counter and is read as signed, which is why -2 counts as below zero and
        // not as a large positive number.
        PutByte(item, 5, c.counter);
        ItemTipCall call;
        call.item = item;
        std::vector<std::vector<Piece>> want = {{Title("Face")},
                                                {LabelPiece(1015096), Body(" 5")},
                                                {LabelPiece(1015008), Body(" 2")}};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        ExpectPieces(Lines(call), want, "counter " + std::to_string(c.counter));
        EXPECT_EQ(call.nSellPrice, 200);
    }
}

// The frame needs both a listed id and a quality above 100: 8711131 has it at 101 but not at 100,
// and 8711133 lacks it even at 150.
TEST_F(FaceTips, NotesOfListedFacesAndTheGoldFrame) {
    for (int32_t id : {8711131, 8719002, 8711133, 8718001, 8718003, 8718004}) Face(id);
    Face(8710002, u"Smile").sexLimit = 2;
    Load(m_writer);
    struct Case {
        int32_t id;
        int32_t quality;
        std::vector<std::string> lines;
        bool frame;
    } cases[] = {
        {8711131, 101, {"Face", "T1080030"}, true},
        {8711131, 100, {"Face", "T1080030"}, false},
        {8719002, 150, {"Face", "T1080030"}, true},
        {8711133, 150, {"Face"}, false},
        {8718001, 0, {"Face", "T1015289"}, false},
        {8718003, 0, {"Face", "T1015289"}, false},
        {8718004, 0, {"Face"}, false},
        {8710002, 0, {"Face", "Smile"}, false},
    };
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = Item(c.id);
        Put32(call.item, 136, c.quality);
        const std::vector<Line> lines = Lines(call);
        EXPECT_EQ(JoinedLines(lines), c.lines) << c.id;
        EXPECT_EQ(call.bExcessQuality, c.frame) << c.id << " quality " << c.quality;
        // Only the two ids with T1080030 end in light red; the T1015289 note and the plain
        // description are green. Faces with nothing but a title are skipped, since their last line
        // is the title.
        if (c.lines.size() > 1) EXPECT_EQ(lines.back()[0].colour, c.id == 8711131 || c.id == 8719002 ? kLightRed : kGreen);
    }
    EXPECT_EQ(Lines(Item(8710002))[0][0].colour, kRed) << "the other sex";
}

// The fixed notes of 9419003 stand between the stats and the record's description. 9419004 has the
// same description without notes, so they depend on the id.
TEST_F(FaceTips, SecondFaceNotesBeforeTheDescription) {
    SecondFace(9419003, u"Glow").w1[1] = 4;
    SecondFace(9419004, u"Glow");
    SecondFace(9419005);
    Load(m_writer);
    ExpectPieces(Lines(Item(9419003)),
                 {{Title("Face")},
                  {LabelPiece(1015094), Body(" 4")},
                  {Body("T1072030", kGreen)},
                  {Body("T1010218", kPink)},
                  {Body("T1010219", kPink)},
                  {Body("T1010220", kPink)},
                  {Body("Glow", kGreen)}},
                 "9419003");
    EXPECT_EQ(Texts(Item(9419004)), (std::vector<std::string>{"Face", "Glow"}));
    EXPECT_EQ(Texts(Item(9419005)), (std::vector<std::string>{"Face"})) << "an empty description adds nothing";
}

// The flag starts as true so that clearing it can be seen. It becomes false only with compare 0
// and a record that exists; 8710009 and 9410009 are not in the tables and leave it as it was.
TEST_F(FaceTips, UseFlagIsClearedOnlyForARecordInTheMainBox) {
    Face(8710001);
    SecondFace(9410001);
    Load(m_writer);
    struct Case {
        int32_t id;
        uint8_t compare;
        bool after;
    } cases[] = {{8710001, 0, false}, {8710001, 1, true}, {9410001, 0, false}, {8710009, 0, true}, {9410009, 0, true}};
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item = Item(c.id);
        call.compare = c.compare;
        call.bCannotUse = true;
        Lines(call);
        EXPECT_EQ(call.bCannotUse, c.after) << c.id;
    }
}

// ---- back buffer ----

TEST_F(FaceTips, FaceBoxesShowTheirNotes) {
    Face(8711131);
    SecondFace(9419003);
    Face(8710001).w1[0] = 3;
    Load(m_writer);
    struct Case {
        int32_t id;
        uint32_t shown, absent;
    } cases[] = {
        {8711131, 0xFF3C3C, 0xFF96FF},
        {9419003, 0xFF96FF, 0xFF3C3C},
        {8710001, 0x54B1FF, 0xFF3C3C},
    };
    for (const Case& c : cases) {
        DrawInventoryItem(Item(c.id));
        EXPECT_GT(BoxPixels(c.shown), 0) << c.id;
        EXPECT_EQ(BoxPixels(c.absent), 0) << c.id;
    }
}

}  // namespace
