// The parcel service window as the NPC opens it: beside the inventory, on its send page, with
// only that page's controls shown, whichever page it was left on.
#include "ui/ParcelService.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "support/GuiHarness.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"

namespace {

class ParcelServiceTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        BuildMailDialogs();
    }
    void TearDown() override {
        g_Dialog11000.SetVisible(false);
        DestroyGameDialogs();
        GuiHarness::TearDown();
    }
    static bool ShownParcelService(int id) {
        for (int i = 0; i < g_Dialog15302.GetControlCount(); ++i)
            if (CGUIControl* c = g_Dialog15302.GetControlAt(i); c->m_nID == id) return c->GetVisible();
        return false;
    }
};

TEST_F(ParcelServiceTest, ItOpensOnItsSendPageWithThatPagesButtonsOnly) {
    // Fresh from the build, and left on the received list or the pet page by an earlier visit.
    for (int leftOn : {-1, 1, 2}) {
        SCOPED_TRACE(leftOn);
        if (leftOn >= 0) SetDialog15302View(leftOn);
        g_Dialog15302.SetVisible(false);
        OpenParcelService();
        ASSERT_TRUE(g_Dialog15302.IsVisible());
        EXPECT_TRUE(g_Dialog11000.IsVisible()) << "the inventory beside it";
        EXPECT_TRUE(g_Dialog15302.GetRadioButton(15304)->GetChecked());
        EXPECT_FALSE(g_Dialog15302.GetRadioButton(15312)->GetChecked());
        // Send, cancel and the form's reset; the item slot, the money box and the recipient.
        for (int id : {15310, 15311, 15328, 15305, 15306, 15307, 15309}) EXPECT_TRUE(ShownParcelService(id)) << id;
        // Not the received list's take and discard buttons (take would lie over send), nor its
        // twelve slots, nor the pet page's slot and recipient list.
        for (int id : {15327, 15334, 15313, 15324, 15325, 15326, 15329, 15331, 15333}) EXPECT_FALSE(ShownParcelService(id)) << id;
        EXPECT_EQ(g_nDialog15302View, 0);
    }
}

}  // namespace
