#pragma once
// Text list boxes of the chat log's layout in a dialog of the GUI harness, and helpers that
// fill them and read their rows.
#include <cstring>
#include <string>
#include <vector>

#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/GuiHarness.h"
#include "tables/TblRecords.h"

namespace fixture {

class ListBoxFixture : public GuiHarness {
protected:
    // A list of the chat log's layout at screen (100, 100): rows of 16 from y 100.
    CGUIListBox* MakeList(int id, int style = 0, int height = 160) {
        CGUIDialog* d = MakeDialog(id - 2, 100, 100, 300, 300);
        CGUIListBox* l = nullptr;
        EXPECT_TRUE(d->AddListBox(id, 0, 0, 200, height, nullptr, style, &l));
        l->m_nSBWidth = 16;
        l->m_nItemHeight = 16;
        l->UpdateRects();
        return l;
    }
    static std::u16string Text(CGUIListBox* l, int i) { return l->GetItem(i) ? l->GetItem(i)->strText : u"<none>"; }
    static void Fill(CGUIListBox* l, int n) {
        for (int i = 0; i < n; ++i) l->AddItem(std::u16string(u"line " + std::u16string(1, u'a' + i % 26)).c_str(), 0xFFFFFFFFu, i);
    }
};

}  // namespace fixture
