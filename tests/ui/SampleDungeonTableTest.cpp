// The sample folder's instance UI table: its records load through the table reader, every
// entry picture it names is found and read, and the entry buttons stack by group.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/jSprite.h"
#include "support/SampleDialogTables.h"
#include "tables/TblClasses.h"
#include "ui/DungeonWindow.h"

namespace {

class SampleDungeonTable : public fixture::UiFixture {
protected:
    void TearDown() override {
        if (m_window) {
            m_window->RemoveAllControls();
            for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
                if (g_GUIManager.m_Dialogs[i] == m_window) g_GUIManager.m_Dialogs.Remove(i);
        }
        delete g_pIndunUiInfo;
        g_pIndunUiInfo = nullptr;
        UiFixture::TearDown();
    }
    CGUIDialog* m_window = nullptr;
};

TEST_F(SampleDungeonTable, EveryEntryLoadsItsPictureAndStacksByGroup) {
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;
    const int before = g_GUIManager.m_Dialogs.GetSize();
    BuildDungeonWindow();
    ASSERT_EQ(g_GUIManager.m_Dialogs.GetSize(), before + 1) << "the window joins the list once";
    m_window = g_GUIManager.m_Dialogs[before];
    ASSERT_NE(g_pIndunUiInfo, nullptr);
    EXPECT_EQ(g_pIndunUiInfo->Count(), static_cast<int>(fixture::SampleDungeonRows().size()));
    EXPECT_EQ(Boxes(u"_HELLUI_ LoadFail", u"Error"), 0);
    EXPECT_EQ(Boxes(u"Hell TableError", u"Error"), 0);
    ASSERT_EQ(DungeonPictureCount(), fixture::SampleDungeonRows().size());
    for (size_t i = 0; i < DungeonPictureCount(); ++i) EXPECT_GT(DungeonPicture(i)->GetFrameCount(), 0) << i;
    // Two of group 1 one under the other, the first of group 2 and the ungrouped one at the top.
    const struct {
        int control, y;
    } cases[] = {{38100, 63}, {38101, 133}, {38102, 63}, {38103, 63}};
    for (const auto& c : cases) {
        CGUIButton* b = m_window->GetButton(c.control);
        ASSERT_NE(b, nullptr) << c.control;
        EXPECT_EQ(b->m_y, c.y) << c.control;
        EXPECT_EQ(b->m_width, 190) << c.control;
    }
}

}  // namespace
