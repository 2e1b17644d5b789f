// The title window's list is filled from the title table: one grey row per flagged record, in id
// order, whatever the ids; a flagged record without a name is left out and logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "gui/CGUIDialog.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/ScopedCwd.h"
#include "support/TitleNicknameTable.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"

namespace {

class TitleList : public fixture::GuiHarness {
protected:
    // The title window's list as its builder makes it: hidden, four columns.
    CGUIDialog* TitleWindow() {
        windows.push_back(std::make_unique<CGUIDialog>(800100));
        CGUIDialog* d = windows.back().get();
        d->SetSize(345, 450);
        CGUIListControl* l = nullptr;
        EXPECT_TRUE(d->AddListControl(800101, 3, 42, 339, 184, 4, nullptr, 0, 0, &l));
        list = l;
        return d;
    }
    std::vector<std::u16string> Names() const {
        std::vector<std::u16string> names;
        for (int i = 0; i < list->GetSize(); ++i) names.push_back(list->GetItem(i)->vecText.at(0));
        return names;
    }
    std::vector<std::unique_ptr<CGUIDialog>> windows;  // outside the manager: only the fill sees them
    CGUIListControl* list = nullptr;
};

TEST_F(TitleList, FlaggedRecordsOnlyInIdOrderAllGrey) {
    struct Case {
        const char* what;
        std::vector<fixture::TitleNicknameRow> rows;
        std::vector<std::u16string> listed;
    } cases[] = {
        {"file order is not id order",
         {{4, 1, "Fourth"}, {1, 1, "First"}, {3, 0, "Third"}, {2, 1, "Second"}, {5, 0, "Fifth"}},
         {u"First", u"Second", u"Fourth"}},
        // The last id equals the record count: it is listed too.
        {"ids 1..n all flagged", {{1, 1, "One"}, {2, 1, "Two"}, {3, 1, "Three"}}, {u"One", u"Two", u"Three"}},
        {"ids far past the count", {{900, 1, "Far"}, {7, 2, "Near"}}, {u"Near", u"Far"}},
        {"id 0 among them", {{0, 1, "Zero"}, {1, 0, "Off"}}, {u"Zero"}},
        {"nothing flagged", {{1, 0, "Off"}, {2, 0, "Off too"}}, {}},
        {"the sample titles", fixture::SampleTitleRows(), {u"Newcomer", u"Wanderer", u"Monster Hunter", u"Hero"}},
    };
    for (const Case& c : cases) {
        fixture::ScopedTitleNicknameTable table(c.rows);
        ASSERT_TRUE(table.Loaded()) << c.what;
        CGUIDialog* d = TitleWindow();
        FillTitleList(*d);
        EXPECT_EQ(Names(), c.listed) << c.what;
        for (int i = 0; i < list->GetSize(); ++i) {
            const ListCtrlItem* row = list->GetItem(i);
            EXPECT_EQ(row->dwColor, 0xFF7F7F7Fu) << c.what << " row " << i;
            EXPECT_EQ(row->pData, 0u) << c.what << " row " << i;
            EXPECT_EQ(row->nFlag, 1) << c.what << " row " << i;
        }
    }
}

TEST_F(TitleList, AFlaggedRecordWithoutANameIsSkippedWithALogLine) {
    fixture::ScopedCwd cwd("titlelog");
    g_Log.Open();
    fixture::ScopedTitleNicknameTable table({{1, 1, "Named"}, {2, 1, ""}, {3, 0, ""}, {4, 1, "Also named"}});
    ASSERT_TRUE(table.Loaded());
    FillTitleList(*TitleWindow());
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Named", u"Also named"}));
    const auto bytes = fixture::ReadAll(cwd.Path() / "Vesk.log");
    const std::string log(bytes.begin(), bytes.end());
    EXPECT_NE(log.find("Title 2 skipped: it has no name"), std::string::npos) << log;
    // The unflagged record without a name is not a fault: no line for it.
    EXPECT_EQ(log.find("Title 3 skipped"), std::string::npos) << log;
}

TEST_F(TitleList, NoTableOrNoListLeavesEverythingAsItWas) {
    TitleNicknameTbl* const previous = g_pTitleNicknameTbl;
    g_pTitleNicknameTbl = nullptr;
    FillTitleList(*TitleWindow());
    EXPECT_EQ(list->GetSize(), 0);
    g_pTitleNicknameTbl = previous;

    fixture::ScopedTitleNicknameTable table({{1, 1, "Named"}});
    ASSERT_TRUE(table.Loaded());
    CGUIDialog* bare = MakeDialog(800110, 0, 0, 100, 100);
    FillTitleList(*bare);  // no list 800101 in it
    EXPECT_EQ(bare->GetControl(800101, GUI_CONTROL_LISTCONTROL), nullptr);
}

}  // namespace
