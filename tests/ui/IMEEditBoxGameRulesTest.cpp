// The edit box with the game's rules: the chat line the monster maps keep closed, the
// placeholders with the cash shop's keyboard, and the emoticon shortcut box.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "EditBoxFixture.h"
#include "media/misc/CSystemMsg.h"
#include "data/CEmoticonWordTable.h"
#include "support/ScrambledFileWriter.h"
#include "features/CashShop.h"
#include "gui/CGUIButton.h"
#include "ui/CGUIListBoxMCol.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

using EditBoxHarness = fixture::GameEditBoxHarness;

namespace {

class EditBox : public EditBoxHarness {};

TEST_F(EditBox, TheChatLineStaysClosedOnWhisperOfMonsterMaps) {
    CGUIDialog* chat = MakeDialog(20000, 0, 600, 400, 150);
    CGUIIMEEditBox* line = AddBox(chat, 20001, nullptr, 100, 360, 10, 120, 380);
    struct Case {
        int theme, stage;
        bool opens;
    };
    for (const Case& c : {Case{103, 2, false}, Case{103, 13, false}, Case{103, 5, true}, Case{5, 13, true}}) {
        g_nTheme = c.theme;
        g_nStage = c.stage;
        g_IMEInput.m_pTarget = nullptr;
        line->m_bHasFocus = false;
        line->OnFocusIn();
        EXPECT_EQ(g_nChatInputActive, c.opens ? 1 : 0) << c.theme << "/" << c.stage;
        EXPECT_EQ(g_IMEInput.m_pTarget != nullptr, c.opens) << c.theme << "/" << c.stage;
        EXPECT_TRUE(g_bEditFocus);
    }
    g_nTheme = g_nStage = 0;
}

// Once the chat line is left, by a line sent or by the focus going elsewhere, the stage's Enter
// starts from idle again: the next two Enters open the line for the next line.
TEST_F(EditBox, LeavingTheChatLineLetsEnterOpenItAgain) {
    CGUIDialog* chat = MakeDialog(20000, 0, 600, 400, 150);
    CGUIIMEEditBox* line = AddBox(chat, 20001, nullptr, 100, 360, 10, 120, 380);
    CGUIIMEEditBox* other = AddBox(chat, 20003, nullptr, 100, 360, 10, 80, 380);
    struct Case {
        const char* how;
        void (*leave)(CGUIDialog&, CGUIIMEEditBox&);
    } const cases[] = {
        {"a line sent", [](CGUIDialog&, CGUIIMEEditBox&) { CloseChatInput(); }},
        {"the focus on another box", [](CGUIDialog& d, CGUIIMEEditBox& o) { d.RequestFocus(&o); }},
    };
    for (const Case& c : cases) {
        chat->RequestFocus(line);
        g_MyStage.m_bChatArmed = 1;
        g_MyStage.m_bChatActive = 1;
        c.leave(*chat, *other);
        EXPECT_EQ(g_MyStage.m_bChatActive, 0) << c.how;
        EXPECT_EQ(g_MyStage.m_bChatArmed, 0) << c.how;
        CGUIDialog::ClearFocus();
    }
    // Another box left changes nothing of the chat's state.
    chat->RequestFocus(other);
    g_MyStage.m_bChatArmed = 1;
    CGUIDialog::ClearFocus();
    EXPECT_EQ(g_MyStage.m_bChatArmed, 1);
    g_MyStage.m_bChatArmed = 0;
}

TEST_F(EditBox, PlaceholderBoxesEmptyTheirHintOnFocusAndPutItBackWhenLeftEmpty) {
    CGUIDialog* d = MakeDialog(15000, 100, 100, 300, 200);
    const std::u16string hint = GetStringText(1040028);
    CGUIIMEEditBox* search = AddBox(d, 15007, hint.c_str(), 40, 360);
    search->OnFocusIn();
    EXPECT_EQ(Text(search), u"");
    search->OnFocusOut();
    EXPECT_EQ(Text(search), hint);

    search->OnFocusIn();
    search->SetText(u"sword");
    search->OnFocusOut();
    EXPECT_EQ(Text(search), u"sword");

    // The cash shop holding the keyboard hands a click in the box back to its dialog.
    search->m_Buffer.Clear();
    GetCashShop()->m_nWindowState = 2;
    search->HandleMouse(plat::WM_LBUTTONDOWN, 0, 0, 0, 0);
    EXPECT_FALSE(search->m_bHasFocus);
    EXPECT_FALSE(d->m_bFocus);
    GetCashShop()->m_nWindowState = 0;
}

TEST_F(EditBox, TheEmoticonShortcutBoxWritesAnAcceptedTextIntoAnExistingShortcutCellOnly) {
    CGUIDialog* d = MakeDialog(14500, 100, 100, 400, 400);
    // Row = scroll + (y - 68) / 42, column = (x - 57) / 152.
    CGUIIMEEditBox* box = AddBox(d, 14800, nullptr, 64, 400, 57 + 152, 68 + 42 * 2);
    // Five rows, one visible, scrolled to row 1; the first row's right shortcut is taken.
    CGUIListBoxMCol* names = nullptr;
    ASSERT_TRUE(d->AddListBoxMCol(14701, 9, 48, 152, 42, 1, &names));
    names->UpdateRects();
    names->AddNamePair(1, u"a", u"x", 2, u"b", u"taken");
    for (int i = 1; i < 5; ++i) names->AddNamePair(2 * i + 1, u"", u"", 2 * i + 2, u"nod", u"");
    names->m_ScrollBar.SetTrackPos(1);
    ASSERT_EQ(names->m_ScrollBar.GetTrackPos(), 1);
    g_SystemMsg = CSystemMsg();

    box->SetText(u"taken");
    g_IMEInput.m_pTarget = &box->m_Buffer;
    box->m_bHasFocus = true;
    box->OnFocusOut();
    EXPECT_EQ(Text(box), u"taken");
    EXPECT_FALSE(box->m_bHasFocus);
    EXPECT_EQ(g_IMEInput.m_pTarget, nullptr);
    EXPECT_EQ(std::u16string(g_SystemMsg.GetText(CSystemMsg::kLines - 1)), std::u16string(GetStringText(1160116)));
    EXPECT_TRUE(box->m_bVisible);

    box->m_Buffer.Clear();
    const std::u16string longText(40, u'w');
    box->SetText(longText.c_str());
    box->OnFocusOut();
    EXPECT_EQ(std::u16string(names->GetNameItem(3)->szShortcut[1]), std::u16string(31, u'w'));
    EXPECT_EQ(std::u16string(names->GetNameItem(3)->szName[1]), u"nod") << "the emote's name is not the typed text";
    EXPECT_EQ(Text(box), u"");
    EXPECT_FALSE(box->m_bVisible);
    EXPECT_EQ(box->m_width, 0);
    EXPECT_EQ(box->m_height, 0);

    // A row past the list's end is not written (and nothing else breaks).
    names->RemoveNameItem(4);
    names->RemoveNameItem(3);
    names->RemoveNameItem(2);
    box->SetText(u"ok");
    box->OnFocusOut();
    EXPECT_EQ(names->m_NameList.GetSize(), 2);
    EXPECT_EQ(names->GetNameItem(3), nullptr);
    EXPECT_EQ(Text(box), u"");

    // A filter word is refused.
    std::vector<EmoticonWord> lists[CEmoticonWordTable::kLists];
    EmoticonWord bad;
    std::memcpy(bad.keyword, u"Bad", 6);
    lists[0].push_back(bad);
    const std::vector<uint8_t> words = fixture::EmoticonFile(lists);
    ASSERT_TRUE(g_EmoticonWordTable.LoadBytes(words.data(), words.size()));
    box->SetText(u"bad");
    box->OnFocusOut();
    EXPECT_EQ(Text(box), u"bad");
    const std::vector<EmoticonWord> none[CEmoticonWordTable::kLists];
    const std::vector<uint8_t> empty = fixture::EmoticonFile(none);
    ASSERT_TRUE(g_EmoticonWordTable.LoadBytes(empty.data(), empty.size()));
}


}  // namespace
