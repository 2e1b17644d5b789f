// The name search of edit box 70937, pressed through its button 70936: a text the word filter
// refuses gives its box, one character does nothing, two or more run the stage's name search.
#include "ui/NameSearch.h"

#include <gtest/gtest.h>

#include "AnswerSession.h"
#include "core/WordFilter.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"

namespace {

// Gives each test two dialogs: one holds the edit box and the search button, the other holds the
// list that the tests watch. The text tables are a member, so they are in place before SetUp
// asserts that they loaded.
class NameSearchTest : public fixture::AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        CGUIDialog* window = MakeDialog(70935, 0, 0, 300, 100);
        window->SetVisible(true);
        ASSERT_TRUE(window->AddIMEEditBox(70937, nullptr, 40, 20, 10, 10, 150, 16, true, &m_box));
        ASSERT_TRUE(window->AddButton(70936, 200, 10, Sprite({{40, 20, 0xFF0000}, {40, 20, 0x00FF00}, {40, 20, 0x0000FF}}),
                                      0, true, &m_button));
        m_button->SetVisible(true);
        window->UpdateRects();
        CGUIDialog* results = MakeDialog(24337, 0, 300, 300, 200);
        ASSERT_TRUE(results->AddListControl(24342, 10, 10, 280, 180, 2, nullptr, 0, 0, &m_list));
    }
    void TearDown() override {
        // The filter words are set through free functions, not through the fixture, so they must
        // be cleared here or a word such as "darn" would still be refused in later tests.
        ClearFilterWords();
        AnswerSession::TearDown();
    }
    // Clears the message box before the click, so a box seen afterwards was raised by this search.
    void Search(const char16_t* text) {
        fixture::ResetMessageBox();
        m_box->SetText(text);
        ClickOn(m_button);
    }

    fixture::ScopedTextTables m_texts{{{1130242, "Not a name to search."}, {160101, "Nobody of that name."}}, {}};
    CGUIIMEEditBox* m_box = nullptr;
    CGUIButton* m_button = nullptr;
    CGUIListControl* m_list = nullptr;
};

TEST_F(NameSearchTest, AFilteredTextIsRefusedAndTwoCharactersSearchTheWorldMapNames) {
    SetChatFilterWord(0, "darn");
    BuildChatFilterList();
    // The row is a marker: a count still at 1 means that no search ran, and 0 means that a search
    // cleared the list.
    m_list->AddItem(u"old row", 0xFFFFFFFF, 0, 0);

    Search(u"darn it");
    EXPECT_EQ(fixture::MessageBoxText(), u"Not a name to search.");
    EXPECT_EQ(m_list->GetSize(), 1) << "a refused text searches nothing";

    Search(u"a");
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_EQ(m_list->GetSize(), 1);

    Search(u"ab");
    EXPECT_EQ(m_list->GetSize(), 0) << "the search list starts again";
    EXPECT_EQ(fixture::MessageBoxText(), u"Nobody of that name.") << "no world-map NPC holds the text";
}

}  // namespace
