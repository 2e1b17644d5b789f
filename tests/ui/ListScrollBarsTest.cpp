// The scroll bars of the interface's list families on a dialog that was moved after it was
// built: an arrow press reaches the bar where the list now is on screen.
#include <functional>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIScrollBar.h"
#include "support/GuiHarness.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/CGUIListControl.h"

namespace {

class ListScrollBarsTest : public fixture::GuiHarness {};

// Builds one list at (10, 20) of the dialog with a 16-pixel bar and returns it.
using MakeList = std::function<CGUIControl*(CGUIDialog&)>;

struct Family {
    const char* name;
    MakeList make;
    int barShift;  // the bar's left beyond the list's right edge less the bar width
};

template <class L>
L* Laid(L* l) {
    l->m_nSBWidth = 16;
    l->UpdateRects();
    return l;
}

TEST_F(ListScrollBarsTest, AnArrowPressOnAMovedDialogScrollsEveryListFamily) {
    std::vector<fixture::SolidFrame> frames(8, fixture::SolidFrame{16, 16, 0x808080});
    FillGUISprite(190, frames);
    const std::vector<Family> families = {
        {"single column",
         [](CGUIDialog& d) {
             CGUIListBoxSCol* l = nullptr;
             EXPECT_TRUE(d.AddListBoxSCol(100102, 10, 20, 182, 20, 5, &l));
             return Laid(l);
         },
         0},
        {"personal shop",
         [](CGUIDialog& d) {
             CGUIListBoxPShop* l = nullptr;
             EXPECT_TRUE(d.AddListBoxPShop(40504, 10, 20, 182, 20, 5, true, &l));
             return Laid(l);
         },
         0},
        {"two columns",
         [](CGUIDialog& d) {
             CGUIListBoxMCol* l = nullptr;
             EXPECT_TRUE(d.AddListBoxMCol(40501, 10, 20, 91, 20, 5, &l));
             return Laid(l);
         },
         1},
        {"tree",
         [](CGUIDialog& d) {
             CGUIListBoxTree* l = nullptr;
             EXPECT_TRUE(d.AddListBoxTree(40502, 10, 20, 182, 20, 5, &l));
             return Laid(l);
         },
         0},
        {"list control",
         [](CGUIDialog& d) {
             CGUIListControl* l = nullptr;
             EXPECT_TRUE(d.AddListControl(40503, 10, 20, 182, 100, 1, nullptr, 0, 0, &l));
             return Laid(l);
         },
         0},
    };
    int dialogId = 40600;
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        CGUIDialog* d = MakeDialog(dialogId++, 100, 100, 300, 300);
        CGUIControl* l = f.make(*d);
        ASSERT_NE(l, nullptr);
        // The dialog moves as a caption drag moves it: a new place, then its controls' layout.
        d->m_x = 400;
        d->m_y = 300;
        d->UpdateRects();
        CGUIScrollBar* bar = l->GetScrollBar();
        ASSERT_NE(bar, nullptr);
        bar->SetTrackRange(0, 30);
        bar->SetPageSize(5);
        const int x = 400 + 10 + l->m_width - 16 + f.barShift + 8;
        const int y = 300 + 20 + bar->m_height - 8;  // inside the down arrow
        MouseMove(x, y);
        Press(x, y);
        Release(x, y);
        Pump();
        EXPECT_EQ(bar->GetTrackPos(), 1);
        d->SetVisible(false);
    }
}

}  // namespace
