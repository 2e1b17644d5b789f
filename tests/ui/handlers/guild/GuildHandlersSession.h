#pragma once
// What the guild handler tests share: the community dialogs built over the loopback servers,
// rows put into the guild window's lists, refusal boxes read back by text, and the buttons the
// handlers add without sprites pressed as the dispatcher hears them.
#include "../../community/CommunityPagesSession.h"

#include <string>
#include <vector>

#include "gui/GuiEvents.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"

namespace fixture {

class GuildHandlersSession : public CommunityPagesSession {
protected:
    // A list of the guild window emptied and filled with rows of texts; row `selected` chosen
    // (-1 none).
    static CGUIListControl* Rows(int listId, const std::vector<std::vector<std::u16string>>& rows, int selected) {
        auto* list = dynamic_cast<CGUIListControl*>(g_Dialog14714.GetControl(listId, GUI_CONTROL_LISTCONTROL));
        EXPECT_NE(list, nullptr) << listId;
        if (!list) return nullptr;
        list->RemoveAllItems();
        for (const auto& cells : rows) {
            list->AddItem(cells[0].c_str(), 0xFFFFFFFFu, 0, 0);
            const int row = list->GetSize() - 1;
            for (size_t c = 1; c < cells.size(); ++c) list->SetItemText(row, static_cast<int>(c), cells[c].c_str());
        }
        list->m_nSelected = selected;
        return list;
    }
    static std::u16string Txt(int id) {
        const char16_t* t = GetStringText(id);
        return t ? t : u"";
    }
    // The refusal box of a text, then put away.
    void ExpectBox(int textId) {
        EXPECT_TRUE(MessageBoxShows(31102)) << textId;
        EXPECT_EQ(MessageBoxText(), Txt(textId)) << textId;
        ResetMessageBox();
    }
    // A button a handler added without a sprite, as the dispatcher hears its click.
    static void PressAdded(CGUIDialog& d, int id) {
        CGUIControl* b = d.FindControl(id);
        ASSERT_NE(b, nullptr) << id;
        OnGUIEvent(EVENT_BUTTON_CLICKED, id, b);
    }
};

}  // namespace fixture
