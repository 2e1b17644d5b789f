// The search list of dialog 70773 filled from a selection-list message of our own writer, skill
// 33403's state from message 1851 and its duration from the skill table, and the pet's life.
#include <cstring>
#include <vector>

#include "MouseStageFixture.h"
#include "data/M000011Tbl.h"
#include "gui/CGUIStatic.h"
#include "net/GameHeader.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "support/LearnedSkills.h"
#include "support/ScrambledFileWriter.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds selection-list messages byte by byte, hands them to the stage and reads the result back
// from the list box and the page static. The other tests load a skill table from bytes to check a
// truncated duration, and set a pet's life. The fixture puts the two controls into dialog 70773
// before a test runs. The skill table, the learned skills and the player index are globals, so the
// fixture resets them afterwards; a test that lends the stage a player of its own must take the
// pointer back itself.
void Put32(Bytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// A selection-list message: the count at 12, then 232-byte records with the given ids; each
// record's seller is "S<i>", its item name "Item<i>", its level 10 + i and its price 1000 + i.
Bytes SelectionMessage(int32_t count, const std::vector<int32_t>& ids, size_t cut = 0) {
    Bytes b(16 + 232 * ids.size(), 0);
    // The header gets the size before the cut, as the resize comes last. The largest message here,
    // 201 records, is 16 + 232 * 201 = 46648 bytes and still fits the 16 bits.
    WriteGameHeader(b.data(), kGameMagic, 1, static_cast<uint16_t>(b.size() & 0xFFFF), 0);
    Put32(b, 12, count);
    for (size_t i = 0; i < ids.size(); ++i) {
        const size_t r = 16 + 232 * i;
        Put32(b, r, ids[i]);
        const std::string seller = "S" + std::to_string(i), item = "Item" + std::to_string(i);
        // No terminator is copied; the zero-filled buffer supplies it. The seller has 20 bytes up
        // to the item name at 24, and the item name 44 bytes up to the level at 68.
        std::memcpy(b.data() + r + 4, seller.data(), seller.size());
        std::memcpy(b.data() + r + 24, item.data(), item.size());
        Put32(b, r + 68, 10 + static_cast<int32_t>(i));
        Put32(b, r + 188, 1000 + static_cast<int32_t>(i));
        // The last field ends at 228 + 4 = 232, the end of the record, so losing a single byte
        // already makes the record incomplete.
        Put32(b, r + 228, 77);
    }
    // The cut comes off the end and must not be larger than the message, since the subtraction is
    // unsigned.
    b.resize(b.size() - cut);
    return b;
}

class StageSmallOps : public fixture::MouseStage {
protected:
    void SetUp() override {
        MouseStage::SetUp();
        CGUIDialog& d = Dialog(70773);
        // The dialog hands the new list box back through the last argument; Rows() and the tests
        // dereference it unchecked, hence the assertion below.
        d.AddListBoxMCol(70786, 0, 0, 100, 20, 5, &list);
        d.AddStatic(70782, 0, 0, nullptr, 0, true);
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        // Reset before the base class tears down, so that no skill record, learned level or player
        // index reaches the next test.
        g_M000011Tbl = M000011Tbl();
        fixture::SetLearnedSkills({});
        g_nMyPlayerIndex = -1;
        MouseStage::TearDown();
    }
    // A missing static and a static without text both give an empty string; the dialog itself must
    // exist, which SetUp sees to.
    std::u16string PageText() {
        CGUIStatic* s = FindGameDialog(70773)->GetStatic(70782);
        return s && s->GetText() ? std::u16string(s->GetText()) : std::u16string();
    }
    int Rows() const { return list->m_List3.GetSize(); }
    CGUIListBoxMCol* list = nullptr;
};

TEST_F(StageSmallOps, EmptyRecordsAreSkipped) {
    // The record with id -1 is dropped and the rows close up: the third record lands in row 1 but
    // keeps its own data, seller "S2", level 10 + 2 and price 1000 + 2.
    const Bytes m = SelectionMessage(3, {5, -1, 9});
    stage->FillSelectionList(m.data(), static_cast<int>(m.size()));
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(list->GetList3Item(0)->nKey, 5);
    EXPECT_EQ(list->GetList3Item(1)->nKey, 9);
    EXPECT_STREQ(list->GetList3Item(1)->szSeller, "S2");
    EXPECT_STREQ(list->GetList3Item(1)->szItemName, "Item2");
    EXPECT_EQ(list->GetList3Item(1)->nLevel, 12);
    EXPECT_EQ(list->GetList3Item(1)->nPrice, 1002);
    EXPECT_EQ(list->GetList3Item(1)->nLast, 77);
    EXPECT_EQ(PageText(), u"1");
    // A new message replaces the rows.
    const Bytes again = SelectionMessage(1, {4});
    // Rows added to the two old ones would give three, so a count of 1 shows that the list is
    // emptied first.
    stage->FillSelectionList(again.data(), static_cast<int>(again.size()));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(list->GetList3Item(0)->nKey, 4);
}

// The rows are the smallest of the stated count, the complete records received and 200, with a
// negative count giving none. With one byte cut from three records, 695 bytes follow the 16-byte
// head, which hold two whole records of 232.
TEST_F(StageSmallOps, TheCountIsBoundedByTheBytesAndTwoHundred) {
    struct Case {
        int32_t count;
        size_t records, cut;
        int rows;
        const char* what;
    } cases[] = {
        {3, 3, 1, 2, "the third record arrived cut short"},
        {5, 3, 0, 3, "more said than sent"},
        {2, 3, 0, 2, "fewer said than sent"},
        {-4, 3, 0, 0, "a negative count"},
        {1000, 201, 0, 200, "at most 200"},
    };
    for (const Case& c : cases) {
        // All records share the id 1, so the expected counts also show that repeated ids get a row
        // apiece.
        const Bytes m = SelectionMessage(c.count, std::vector<int32_t>(c.records, 1), c.cut);
        stage->FillSelectionList(m.data(), static_cast<int>(m.size()));
        EXPECT_EQ(Rows(), c.rows) << c.what;
    }
    const Bytes head = SelectionMessage(3, {});
    // The buffer has 16 bytes but the length passed is 15, one short of the end of the count at 12
    // to 15. The 200 rows of the last case must go all the same.
    stage->FillSelectionList(head.data(), 15);
    EXPECT_EQ(Rows(), 0) << "shorter than the count";
}

TEST_F(StageSmallOps, TheDurationIsTableEntry82PlusTheLevelWhileTheStateIsOn) {
    SkillDataRec rec;
    rec.id = 33403;
    rec.effects.resize(3);
    // Level n is stored at index n - 1, so level 3 reads index 2: 3.75 + 2 = 5.75.
    for (int l = 0; l < kSkillLevels; ++l) rec.effects[2].values[l] = 3.75f + static_cast<float>(l);
    rec.effects[2].values[5] = 3.0e10f;  // level 6: more than an int holds
    const auto bytes = fixture::SkillDataFile({rec});
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    fixture::SetLearnedSkills({{33403, 3}});
    jObject_MyPlayer me;
    // The table and the learned level are already in place, so this zero comes from the missing
    // player alone.
    EXPECT_EQ(stage->GetSkill33403Time(), 0) << "no local player";
    stage->m_pMyPlayer = &me;
    EXPECT_EQ(stage->GetSkill33403Time(), 0) << "the state is off";
    me.m_bySkill33403State = 1;
    EXPECT_EQ(stage->GetSkill33403Time(), 5) << "level 3: 5.75 truncated";
    fixture::SetLearnedSkills({{33403, 6}});
    // Level 6 reads the 3.0e10 entry, beyond the int maximum of 2147483647; the expected answer is
    // 0 and not a converted number.
    EXPECT_EQ(stage->GetSkill33403Time(), 0);
    g_M000011Tbl = M000011Tbl();
    EXPECT_EQ(stage->GetSkill33403Time(), 0) << "no table record";
    // The player lives on this test's stack, so the stage must let go of it before the test
    // returns.
    stage->m_pMyPlayer = nullptr;
}

TEST_F(StageSmallOps, APetsLifeIsSetInItsCell) {
    jObject_PET pet;
    pet.SetLife(120);
    EXPECT_EQ(pet.m_nHP.Get(), 120);
    // Zero is stored like any other life and replaces the 120.
    pet.SetLife(0);
    EXPECT_EQ(pet.m_nHP.Get(), 0);
}

}  // namespace
