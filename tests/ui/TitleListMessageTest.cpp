// The title list of message 928: the title window's list refilled in the title table's order,
// grey while the title is not held (status 0 or the character '0'), else in its grade's colour;
// the selected title's progress and the total with its thousands separators.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "stage/MyStage.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/ScopedTextTables.h"
#include "support/TitleNicknameTable.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListControl.h"
#include "ui/TitleDetails.h"
#include "gui/CGUIButton.h"

namespace {

// One record for Titles to write. The listed value decides whether the title gets a row, target is
// the count needed to complete it, and grade picks the colour of a held title.
struct Title {
    int32_t id;
    int listed;
    std::string name;
    int32_t target;
    uint8_t grade;
};

// Gives each test a title window with its list and two text lines, a title table written to disk
// and loaded, and hand-built messages for ApplyTitleList. The stage object and the table pointer
// are globals, so both SetUp and TearDown reset the stage's fields, and TearDown restores the
// pointer.
class TitleListMessage : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        previous = g_pTitleNicknameTbl;
        // "complete" is the text shown in place of a count when the message gives -1 for a title.
        strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1010135, "complete"}},
                        std::vector<fixture::ChatBuffRow>{});
        d = MakeDialog(800100, 0, 0, 400, 450);
        d->AddListControl(800101, 3, 42, 339, 184, 1, nullptr, 0, 0, &list);
        ASSERT_NE(list, nullptr);
        // 800102 takes the total and 800105 the selected title's progress. Tests that read the
        // other detail lines or the buttons add those controls themselves.
        for (int id : {800102, 800105}) d->AddStatic(id, 0, 0, nullptr, 0, true);
        g_MyStage.m_nTitleListValue = 0;
        g_MyStage.m_aSelectionEntries.clear();
    }
    void TearDown() override {
        // The global is put back before the table is deleted, so it does not point at freed
        // memory. The delete does nothing in tests that never called Titles, as table is still
        // null.
        g_pTitleNicknameTbl = previous;
        delete table;
        strings.reset();
        g_MyStage.m_nTitleListValue = 0;
        g_MyStage.m_aSelectionEntries.clear();
        GuiHarness::TearDown();
    }
    // Writes the records to a table file, loads them and makes the result the current table. The
    // fixture owns that table through a raw pointer, so a test that calls this again must first
    // delete the old one, as TheFilledListIsShown does.
    void Titles(const std::vector<Title>& titles) {
        fixture::TblWriter w(fixture::TitleNicknameColumns());
        for (const Title& t : titles) {
            // The cells: id, name, the listing flag (byte 8), then bytes 9-38 one each.
            std::vector<fixture::TblCell> cells = {int64_t{t.id}, t.name, int64_t{t.listed}};
            for (int b = 9; b <= 38; ++b) {
                int64_t v = 0;
                // The target is split into four cells, lowest byte first: 300 is 0x12C and becomes
                // 0x2C, 1, 0, 0 in bytes 9 to 12.
                if (b >= 9 && b <= 12) v = (static_cast<uint32_t>(t.target) >> (8 * (b - 9))) & 0xFF;
                // Byte 31 holds the grade; the remaining cells of the range stay 0.
                if (b == 31) v = t.grade;
                cells.push_back(v);
            }
            w.Row(cells);
        }
        dir.Write("zKorea/Chart/tb_TitleNickName.tbl", w.Bytes());
        fixture::LoadFromFixtureFolder(dir.Path(), [this] {
            table = new TitleNicknameTbl;
            // Inside the lambda a failed ASSERT_TRUE returns from the lambda only, so the table
            // pointer is still installed below.
            ASSERT_TRUE(table->Load());
        });
        g_pTitleNicknameTbl = table;
    }
    // Lays out the message: 200 status bytes from offset 12, 200 counts of four bytes from 212,
    // and the total at 212 + 800 = 1012, which ends the 1016 bytes. Slots not given stay 0,
    // meaning not held. More than 200 slots would run over the fields that follow.
    static std::vector<uint8_t> Message(const std::vector<std::pair<uint8_t, int32_t>>& slots, int32_t total) {
        std::vector<uint8_t> r(1016, 0);
        for (size_t i = 0; i < slots.size(); ++i) {
            r[12 + i] = slots[i].first;
            std::memcpy(r.data() + 212 + 4 * i, &slots[i].second, 4);
        }
        std::memcpy(r.data() + 1012, &total, 4);
        return r;
    }
    // The id must be that of a static already added to the dialog, since the result of GetStatic
    // is used unchecked.
    std::u16string Text(int id) { return d->GetStatic(id)->GetText(); }

    // Optional, so that a test can replace the texts midway and TearDown can end their scope at a
    // fixed point.
    std::optional<fixture::ScopedTextTables> strings;
    fixture::FixtureDir dir{"titlelist"};
    TitleNicknameTbl* table = nullptr;
    TitleNicknameTbl* previous = nullptr;
    CGUIDialog* d = nullptr;
    CGUIListControl* list = nullptr;
};

}  // namespace

TEST_F(TitleListMessage, RowsAreGreyUntilHeldThenInTheirGradesColour) {
    std::vector<Title> titles;
    std::vector<std::pair<uint8_t, int32_t>> slots;
    const struct {
        uint8_t status, grade;
        uint32_t colour;
    } cases[] = {{1, 0, 0xFFFFFFFF}, {1, 1, 0xFF00A2E8}, {2, 2, 0xFF22B14C}, {1, 3, 0xFFFFC90E},
                 {1, 4, 0xFFFF0000}, {'1', 5, 0xFFA349A4}, {1, 6, 0xFFFC18EB}, {0, 4, 0xFF7F7F7F},
                 {'0', 6, 0xFF7F7F7F}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        titles.push_back({static_cast<int32_t>(i + 1), 1, "Title " + std::to_string(i), 10, cases[i].grade});
        // Each slot's count is its own index, so the nKey check below proves that every row read
        // its own slot.
        slots.push_back({cases[i].status, static_cast<int32_t>(i)});
    }
    Titles(titles);
    // The temporary message lives until the end of this statement, so the pointer is valid for the
    // whole call.
    g_MyStage.ApplyTitleList(Message(slots, 0).data());
    ASSERT_EQ(list->GetSize(), static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const ListCtrlItem* row = list->GetItem(static_cast<int>(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->dwColor, cases[i].colour);
        // The row keeps the raw status byte: '1' is stored as the character and not turned into 1.
        EXPECT_EQ(row->nState, cases[i].status);
        EXPECT_EQ(row->nKey, static_cast<int32_t>(i));
    }
}

TEST_F(TitleListMessage, UnlistedTitlesKeepTheirSlotAndTheListIsRefilled) {
    Titles({{1, 1, "First", 5, 0}, {2, 0, "Hidden", 5, 0}, {3, 1, "Third", 5, 2}});
    const std::vector<uint8_t> m = Message({{0, 1}, {1, 2}, {1, 3}}, 0);
    g_MyStage.ApplyTitleList(m.data());
    // The second call would give four rows if the list were not emptied first.
    g_MyStage.ApplyTitleList(m.data());
    ASSERT_EQ(list->GetSize(), 2);
    EXPECT_EQ(list->GetItem(0)->vecText[0], u"First");
    EXPECT_EQ(list->GetItem(1)->vecText[0], u"Third");
    // The third title reads the third slot, not the second.
    EXPECT_EQ(list->GetItem(1)->nKey, 3);
    // Grade 2's colour, which also needs slot 3's status of 1.
    EXPECT_EQ(list->GetItem(1)->dwColor, 0xFF22B14Cu);
}

TEST_F(TitleListMessage, TheSelectedTitlesProgressAndTheTotalAreShown) {
    Titles({{1, 1, "First", 50, 0}, {2, 1, "Second", 7, 0}});
    g_MyStage.ApplyTitleList(Message({{1, 12}, {1, -1}}, 1234567).data());
    EXPECT_EQ(g_MyStage.m_nTitleListValue, 1234567);
    // The total is written whether or not a row is selected; nothing is selected yet at this
    // point.
    EXPECT_EQ(Text(800102), u"1,234,567");
    list->SelectItem(0);
    // Sent again because the progress line is filled during a refill, from the row selected at
    // that time. Row 0 has count 12 against the target 50.
    g_MyStage.ApplyTitleList(Message({{1, 12}, {1, -1}}, 0).data());
    EXPECT_EQ(Text(800105), u"12 / 50");
    list->SelectItem(1);
    g_MyStage.ApplyTitleList(Message({{1, 12}, {1, -1}}, 0).data());
    // A count of -1 replaces the whole "count / target" form, so the target 7 does not appear.
    EXPECT_EQ(Text(800105), u"complete");
    // The selection outlives the refill, although the rows themselves are rebuilt.
    EXPECT_EQ(list->GetSelectedIndex(-1), 1);
}

TEST_F(TitleListMessage, TitlesPastTheMessages200SlotsAreNotListed) {
    std::vector<Title> titles;
    // Three more titles than the message has slots. A status for title 201 would be read at offset
    // 12 + 200 = 212, where the counts begin, so the fill has to stop at 200.
    for (int i = 1; i <= 203; ++i) titles.push_back({i, 1, "T" + std::to_string(i), 1, 0});
    Titles(titles);
    g_MyStage.ApplyTitleList(Message({}, 0).data());
    EXPECT_EQ(list->GetSize(), 200);
    EXPECT_EQ(list->GetItem(199)->vecText[0], u"T200");
}

TEST_F(TitleListMessage, EachRowKeepsItsTitlesMarkAndIdForTheSelectionButtons) {
    Titles({{11, 1, "First", 5, 0}, {12, 0, "Hidden", 5, 0}, {13, 1, "Third", 5, 2}});
    g_MyStage.ApplyTitleList(Message({{'1', 0}, {1, 0}, {'0', 0}}, 0).data());
    // Entries and rows share one index, so a selected row finds its title id directly. An entry
    // for the unlisted title 12 would shift row 1 from id 13 to the wrong title.
    ASSERT_EQ(g_MyStage.m_aSelectionEntries.size(), 2u) << "one entry per row, none for an unlisted title";
    EXPECT_EQ(g_MyStage.m_aSelectionEntries[0].cAvailable, '1');
    EXPECT_EQ(g_MyStage.m_aSelectionEntries[0].nEntryId, 11);
    // The mark comes from slot 3, the title's place in the table, and is kept as the raw
    // character.
    EXPECT_EQ(g_MyStage.m_aSelectionEntries[1].cAvailable, '0');
    EXPECT_EQ(g_MyStage.m_aSelectionEntries[1].nEntryId, 13);
    // A refill replaces the entries with the rows.
    g_MyStage.ApplyTitleList(Message({{0, 0}, {1, 0}, {1, 0}}, 0).data());
    ASSERT_EQ(g_MyStage.m_aSelectionEntries.size(), 2u);
    EXPECT_EQ(g_MyStage.m_aSelectionEntries[0].cAvailable, 0);
    // Row 1 again takes slot 3, now 1. The size check above shows that the old entries were
    // dropped and not added to.
    EXPECT_EQ(g_MyStage.m_aSelectionEntries[1].cAvailable, 1);
}

// The window's list is built hidden; the message that fills it with the player's titles shows
// it, whether or not any title is listed, and a list already shown stays shown.
TEST_F(TitleListMessage, TheFilledListIsShown) {
    // The middle case has a table but no listed title: the list stays empty and must be shown all
    // the same.
    const struct {
        bool shownBefore;
        int listed;
        int rows;
    } cases[] = {{false, 1, 1}, {false, 0, 0}, {true, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        Titles({{1, c.listed, "Newcomer", 1, 0}});
        list->SetVisible(c.shownBefore);
        g_MyStage.ApplyTitleList(Message({{1, 0}}, 0).data());
        EXPECT_EQ(list->GetSize(), c.rows);
        EXPECT_TRUE(list->GetVisible());
        g_pTitleNicknameTbl = previous;
        delete table;
        // Each pass loads its own table, so the old one goes here. The null keeps TearDown from
        // deleting it twice after the last pass.
        table = nullptr;
    }
}

// A title chosen in the list: the wear button shows for a held title, the take-off button for
// the worn one, neither for a title not held; the count towards it against its maximum.
TEST_F(TitleListMessage, TheChosenTitlesButtonsAndCountFollowWhatThePlayerHolds) {
    CGUIButton* wear = nullptr;
    CGUIButton* takeOff = nullptr;
    d->AddButton(800108, 0, 0, nullptr, 0, true, &wear);
    d->AddButton(800109, 0, 0, nullptr, 0, true, &takeOff);
    ASSERT_NE(wear, nullptr);
    ASSERT_NE(takeOff, nullptr);
    Titles({{1, 1, "Newcomer", 1, 0}, {2, 1, "Wanderer", 5, 0}, {3, 1, "Hero", 10, 0}});
    g_MyStage.ApplyTitleList(Message({{1, 1}, {'1', 2}, {'0', 4}}, 2).data());
    ASSERT_EQ(list->GetSize(), 3);
    const struct {
        int row, marked;
        bool wearShown, takeOffShown;
        // The marked value is the row of the worn title, -1 for none. Row 1 runs twice: marked
        // itself it offers take-off, and with row 0 marked it offers wear. Row 2 has status '0'
        // and gets neither button, but its count is still shown.
        const char16_t* count;
    } cases[] = {{0, -1, true, false, u"1 / 1"}, {1, 1, false, true, u"2 / 5"}, {1, 0, true, false, u"2 / 5"},
                 {2, -1, false, false, u"4 / 10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Both buttons start hidden in each case, so a visible one was shown by this call.
        wear->SetVisible(false);
        takeOff->SetVisible(false);
        list->m_nMarkedRow = c.marked;
        ShowTitleDetails(*list, c.row);
        EXPECT_EQ(wear->GetVisible(), c.wearShown);
        EXPECT_EQ(takeOff->GetVisible(), c.takeOffShown);
        EXPECT_EQ(Text(800105), c.count);
    }
}

// A title chosen in the list: what it gives, each stat other than 0 with its label and sign in
// the list's order, joined with "/" and cut to 127 units; its price with separators; its texts.
TEST_F(TitleListMessage, TheChosenTitlesDetailsNameWhatItGivesAndItsPrice) {
    // Long enough that two such labels cannot fit in one line; it is used for the fourth stat of
    // both the first and second value groups.
    const std::string longLabel(70, 'L');
    strings.reset();
    strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1130152, "Str"},
                                                                   {1130154, "Dex"},
                                                                   {1130153, "Int"},
                                                                   {1130155, longLabel},
                                                                   {1022206, "Atk"},
                                                                   {1022207, "Def"},
                                                                   {1130157, "Luck"},
                                                                   {1022208, longLabel},
                                                                   {1022209, "Mp"},
                                                                   {1022210, "Speed"},
                                                                   {1022211, "Exp"}},
                    std::vector<fixture::ChatBuffRow>{});
    // SetUp adds only the total and progress lines, so the four detail lines this test reads are
    // added here.
    for (int id : {800103, 800104, 800106, 800107}) d->AddStatic(id, 0, 0, nullptr, 0, true);
    const struct {
        const char* name;
        fixture::TitleNicknameRow title;
        std::u16string stats, price;
    } cases[] = {
        {"nothing given", {1, 1, "Plain", 1, 0, {}, {}, {}, "first", "second"}, u"", u"0"},
        {"one stat", {1, 1, "One", 1, 1500, {}, {1}, {}, "", ""}, u"Str+1", u"1,500"},
        {"every kind in the list's order",
         {1, 1, "Mixed", 1, 65535, {10, -3, 2, 0, 7}, {0, -2, 4}, {5, -1}, "", ""},
         u"Dex-2/Int+4/Atk+10/Def-3/Luck+2/Mp+7/Speed+5%/Exp-1%", u"65,535"},
        {"the far ends", {1, 1, "Ends", 1, 0, {-32768}, {-128}, {127}, "", ""}, u"Str-128/Atk-32768/Speed+127%", u"0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fixture::ScopedTitleNicknameTable titles({c.title});
        ASSERT_TRUE(titles.Loaded());
        g_MyStage.ApplyTitleList(Message({{1, 1}}, 1).data());
        ASSERT_EQ(list->GetSize(), 1);
        ShowTitleDetails(*list, 0);
        EXPECT_EQ(Text(800103), c.stats);
        EXPECT_EQ(Text(800106), c.price);
        // Widens byte by byte, which matches only while the sample texts are plain ASCII.
        EXPECT_EQ(Text(800104), std::u16string(c.title.text.begin(), c.title.text.end()));
        EXPECT_EQ(Text(800107), std::u16string(c.title.secondText.begin(), c.title.secondText.end()));
    }
    // Two long labels overrun the line's 127 units: it is cut there.
    const fixture::ScopedTitleNicknameTable titles({{1, 1, "Long", 1, 0, {0, 0, 0, 9}, {0, 0, 0, 9}, {}, "", ""}});
    g_MyStage.ApplyTitleList(Message({{1, 1}}, 1).data());
    ShowTitleDetails(*list, 0);
    const std::u16string line = Text(800103);
    EXPECT_EQ(line.size(), 127u);
    // The first 73 units are the first stat and its slash, which leaves 54 letters of the second
    // label.
    EXPECT_EQ(line.substr(0, 73), std::u16string(70, u'L') + u"+9/") << "the first stat whole, the second cut";
}

// A row that stays selected across the refill (the character record selects one on entry)
// shows its whole details and its button, as a click on it does; with none selected the lines
// keep the window's "-" and no button shows.
TEST_F(TitleListMessage, ARowSelectedAcrossTheRefillShowsItsWholeDetails) {
    CGUIButton* wear = nullptr;
    CGUIButton* takeOff = nullptr;
    d->AddButton(800108, 0, 0, nullptr, 0, true, &wear);
    d->AddButton(800109, 0, 0, nullptr, 0, true, &takeOff);
    for (int id : {800103, 800104, 800106, 800107}) d->AddStatic(id, 0, 0, nullptr, 0, true);
    ASSERT_NE(wear, nullptr);
    ASSERT_NE(takeOff, nullptr);
    strings.reset();
    strings.emplace(std::vector<std::pair<int32_t, std::string>>{{1010135, "complete"}, {1022206, "Attack"}},
                    std::vector<fixture::ChatBuffRow>{});
    const fixture::ScopedTitleNicknameTable titles(
        {{1, 1, "Newcomer", 1, 0, {}, {}, {}, "first", "enter"}, {2, 1, "Hunter", 10, 2500, {4}, {}, {}, "feared", "hunt"}});
    ASSERT_TRUE(titles.Loaded());
    const struct {
        int selected;
        std::u16string stats, text, count, price, second;
        bool wearShown;
    } cases[] = {{-1, u"-", u"-", u"-", u"-", u"-", false}, {1, u"Attack+4", u"feared", u"3 / 10", u"2,500", u"hunt", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // The dash stands in every line beforehand, so the case without a selection can show that
        // the refill left the lines untouched.
        for (int id : {800103, 800104, 800105, 800106, 800107}) d->GetStatic(id)->SetText(u"-");
        wear->SetVisible(false);
        takeOff->SetVisible(false);
        list->RemoveAllItems();
        // The selection survives a refill, so the row chosen in one case has to be cleared before
        // the next.
        list->m_nSelected = -1;
        // The first fill only creates the rows, since SelectItem needs one to select. The second
        // message raises title 2's count from 1 to 3, so "3 / 10" proves that the details come
        // from the newer message.
        g_MyStage.ApplyTitleList(Message({{1, 1}, {1, 1}}, 0).data());
        if (c.selected >= 0) list->SelectItem(c.selected);
        g_MyStage.ApplyTitleList(Message({{1, 1}, {1, 3}}, 0).data());
        EXPECT_EQ(list->GetSelectedIndex(-1), c.selected);
        EXPECT_EQ(Text(800103), c.stats);
        EXPECT_EQ(Text(800104), c.text);
        EXPECT_EQ(Text(800105), c.count);
        EXPECT_EQ(Text(800106), c.price);
        EXPECT_EQ(Text(800107), c.second);
        EXPECT_EQ(wear->GetVisible(), c.wearShown);
        EXPECT_FALSE(takeOff->GetVisible());
    }
}
