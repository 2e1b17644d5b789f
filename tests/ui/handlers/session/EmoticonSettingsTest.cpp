// The emoticon shortcut window: a page's shortcuts beside their emoticons, the confirmation
// saving each once, an emoticon's name refused as a shortcut with the page kept, an empty box
// never in the way, page switches that never double a page, and a failed save that keeps the
// setting mode on.
#include "ui/handlers/session/EmoticonSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../events/services/ServicesSession.h"
#include "core/AccountId.h"
#include "data/CEmoticonWordTable.h"
#include "game/EmoticonKeyTable.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "platform/FileSystem.h"
#include "support/ScopedCwd.h"
#include "support/ScrambledFileWriter.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

// Copies at most 30 characters and writes no terminator, because std::u16string::copy adds none.
// The text therefore ends where the freshly made entry already holds a zero.
EmoticonWord Word(int32_t id, const char16_t* keyword) {
    EmoticonWord w;
    w.id = id;
    std::u16string(keyword).copy(w.keyword, 30);
    return w;
}

// Each test starts with the window hidden, page 0 picked and shortcuts on pages 0 and 2 alone. The
// tests then act only through dispatched clicks, and read the result from the list, from the live
// key table or from the saved file.
class EmoticonSettings : public fixture::ServicesSession {
protected:
    void SetUp() override {
        ServicesSession::SetUp();
        // The working directory has to change first: UserData is made relative to it, and the key
        // file is later looked for under ./UserData.
        m_cwd.emplace("emoticon_settings");
        ASSERT_TRUE(plat::fs::MakeDir(u"UserData"));
        // These six characters become part of the saved file's name, key_tester.emo. No terminator
        // is copied, so the seventh character must already be zero.
        std::u16string(u"tester").copy(g_szAccountId, 6);
        // The index in this array is the page. Page 2 has two emoticons but only 302 gets a
        // shortcut below, so 301 stands for an emoticon shown with an empty shortcut. Page 3 has
        // no emoticons.
        std::vector<EmoticonWord> lists[CEmoticonWordTable::kLists] = {
            {Word(101, u"smile"), Word(102, u"laugh"), Word(103, u"wink")},
            {Word(201, u"cry")},
            {Word(301, u"wave"), Word(302, u"bow")},
            {}};
        const std::vector<uint8_t> file = fixture::EmoticonFile(lists);
        ASSERT_TRUE(g_EmoticonWordTable.LoadBytes(file.data(), file.size()));
        // The key table is global, so it is emptied before the four entries go in. An entry left
        // over from elsewhere would upset the exact page comparisons.
        g_EmoticonKeyTable.ClearAll();
        g_EmoticonKeyTable.AddEntry(0, EmoticonCheat(101, u":)"));
        g_EmoticonKeyTable.AddEntry(0, EmoticonCheat(102, u":D"));
        g_EmoticonKeyTable.AddEntry(0, EmoticonCheat(103, u";)"));
        g_EmoticonKeyTable.AddEntry(2, EmoticonCheat(302, u"bb"));
        w = Window(14500, 300, 100, 300, 380);
        // Button 29107 switches the window between open and closed, so it must start hidden for
        // the first press to open it.
        w->SetVisible(false);
        // A page's radio button has the id 14601 plus the page number, so page 2 is 14603.
        // PickPage relies on the same sum.
        for (int p = 0; p < 4; ++p) {
            CGUIRadioButton* r = nullptr;
            ASSERT_TRUE(w->AddRadioButton(14601 + p, 1, 10, 10 + 30 * p, Sprite({{20, 20, 0x808080}, {20, 20, 0xFFFFFF}}), 0,
                                          true, p == 0, &r));
            radios[p] = r;
        }
        check = CheckOf(w, 14502, 60, 10, false);
        ASSERT_TRUE(w->AddListBoxMCol(14701, 60, 40, 100, 20, 8, &list));
        box = EditOf(w, 14800, u"");
        // Both buttons carry the id 14503, so the id alone cannot tell them apart. That is why the
        // tests also hand the pressed button to Press.
        top = Btn(w, 14503);
        bottom = Btn(w, 14503);
    }
    // The emoticon words, the shortcuts and the account name are globals that outlive the test, so
    // each is emptied here. The working directory is given back last, after the base fixture has
    // finished.
    void TearDown() override {
        g_EmoticonKeyTable.ClearAll();
        std::vector<EmoticonWord> none[CEmoticonWordTable::kLists];
        const std::vector<uint8_t> file = fixture::EmoticonFile(none);
        g_EmoticonWordTable.LoadBytes(file.data(), file.size());
        g_szAccountId[0] = 0;
        ServicesSession::TearDown();
        m_cwd.reset();
    }
    static void Press(int id, CGUIControl* control = nullptr) { OnGUIEvent(EVENT_BUTTON_CLICKED, id, control); }
    // The radio button is checked before the event is sent, so the handler finds the new page
    // already marked. When it refuses the switch it has to move the mark back, which the refusal
    // test looks for.
    void PickPage(int page) {
        radios[page]->SetCheckedInternal(true, true, false);
        Press(14601 + page, radios[page]);
    }
    // The box changes before the handler hears of it, as in PickPage. A refused change therefore
    // shows as the box going back to its former state.
    void SetMode(bool on) {
        check->SetChecked(on);
        Press(14502, check);
    }
    // The shortcuts the list shows, left half then right half of each row.
    std::vector<std::pair<int32_t, std::u16string>> Shown() const {
        // A row holds two emoticons, so the three of page 0 need a second row with one half
        // unused. Halves without a positive id are skipped, while an emoticon without a shortcut
        // stays in with an empty text.
        std::vector<std::pair<int32_t, std::u16string>> out;
        for (int i = 0; EmoticonPairRow* r = list->GetNameItem(i); ++i)
            for (int h = 0; h < 2; ++h)
                if (r->nID[h] > 0) out.emplace_back(r->nID[h], r->szShortcut[h]);
        return out;
    }
    // Reads the live key table instead of the list. Emoticon 301 has no entry there, so page 2
    // gives one pair here but two in Shown.
    static std::vector<std::pair<int32_t, std::u16string>> KeyPage(int page) {
        std::vector<std::pair<int32_t, std::u16string>> out;
        for (const EmoticonCheat& c : g_EmoticonKeyTable.m_vecCheat[page]) out.emplace_back(c.m_nEmoticonId, c.m_szText);
        return out;
    }
    // A line counts only when it is in use and its text, its colour of 255, 50, 50 and its life of
    // 1600 all match, so another message cannot pass for the refusal.
    static bool RefusalShown() {
        const std::u16string text = GetStringText(1160116) ? GetStringText(1160116) : u"";
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && text == g_SystemMsg.GetText(i) && g_SystemMsg.m_anRed[i] == 255 &&
                g_SystemMsg.m_anGreen[i] == 50 && g_SystemMsg.m_anBlue[i] == 50 && g_SystemMsg.m_anLife[i] == 1600)
                return true;
        return false;
    }

    std::optional<fixture::ScopedCwd> m_cwd;
    CGUIDialog* w = nullptr;
    CGUIRadioButton* radios[4] = {};
    CGUICheckBox* check = nullptr;
    CGUIListBoxMCol* list = nullptr;
    CGUIIMEEditBox* box = nullptr;
    CGUIButton *top = nullptr, *bottom = nullptr;
    fixture::ScopedTextTables m_texts{{{1160116, "That shortcut cannot be used."}}, {}};
};

using Pairs = std::vector<std::pair<int32_t, std::u16string>>;

TEST_F(EmoticonSettings, ThePageShowsItsShortcutsAndTheConfirmationSavesThemOnce) {
    Press(29107);
    ASSERT_TRUE(w->IsVisible());
    EXPECT_EQ(Shown(), (Pairs{{101, u":)"}, {102, u":D"}, {103, u";)"}}));
    Press(14503, bottom);
    EXPECT_FALSE(w->IsVisible());
    // A fresh table is loaded from the file, so the comparison tests what was written and not what
    // the global table still holds.
    EmoticonKeyTable saved;
    ASSERT_EQ(saved.Load(u"tester"), 1);
    std::vector<std::pair<int32_t, std::u16string>> page;
    for (const EmoticonCheat& c : saved.m_vecCheat[0]) page.emplace_back(c.m_nEmoticonId, c.m_szText);
    EXPECT_EQ(page, (Pairs{{101, u":)"}, {102, u":D"}, {103, u";)"}}));
    // Page 2 was never shown in this test, yet its one shortcut must be saved with the rest.
    EXPECT_EQ(saved.m_vecCheat[2].size(), 1u);
}

TEST_F(EmoticonSettings, TheCloseButtonAtTheTopConfirmsToo) {
    Press(29107);
    Press(14503, top);
    EXPECT_FALSE(w->IsVisible());
    EXPECT_TRUE(plat::fs::Exists(u"./UserData/key_tester.emo"));
}

TEST_F(EmoticonSettings, AnEmoticonsNameIsRefusedAndThePageKept) {
    Press(29107);
    SetMode(true);
    // Both belong to emoticon 102 in another case: "LAUGH" is its name and ":d" its shortcut ":D".
    for (const char16_t* taken : {u"LAUGH", u":d"}) {
        // The lines are cleared for each word, otherwise the refusal of the first would also
        // satisfy the check for the second.
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
        box->SetText(taken);
        PickPage(2);
        EXPECT_TRUE(RefusalShown()) << "refused: a name or a shortcut, in any case";
        EXPECT_TRUE(radios[0]->GetChecked());
        EXPECT_FALSE(radios[2]->GetChecked());
        EXPECT_EQ(list->m_nCategory, 0);
    }
    // Leaving setting mode with it is refused as well: the mode stays on.
    SetMode(false);
    // The box still holds ":d" from the loop's last pass, which is what the refusal rests on.
    EXPECT_TRUE(check->GetChecked());
}

TEST_F(EmoticonSettings, AnEmptyBoxNeverBlocks) {
    Press(29107);
    SetMode(true);
    box->SetText(u"");
    PickPage(2);
    EXPECT_EQ(list->m_nCategory, 2);
    EXPECT_EQ(Shown(), (Pairs{{301, u""}, {302, u"bb"}}));
    Press(14503, bottom);
    EXPECT_FALSE(w->IsVisible());
    EXPECT_FALSE(check->GetChecked());
}

TEST_F(EmoticonSettings, SwitchingPagesNeverDoublesAPage) {
    Press(29107);
    PickPage(2);
    PickPage(0);
    PickPage(2);
    // Page 0 was left once and page 2 was entered twice. A switch that added entries without
    // clearing the old ones would show up here as repeated pairs.
    EXPECT_EQ(KeyPage(0), (Pairs{{101, u":)"}, {102, u":D"}, {103, u";)"}}));
    EXPECT_EQ(KeyPage(2), (Pairs{{302, u"bb"}}));
    // Setting mode switched on keeps the page; switched off, the page is the list again.
    SetMode(true);
    EXPECT_EQ(KeyPage(2), (Pairs{{302, u"bb"}}));
    SetMode(false);
    EXPECT_EQ(KeyPage(2), (Pairs{{302, u"bb"}}));
    // Closed from the menu and opened again, the page is all there.
    Press(29107);
    // The first press closed the window and this one opens it again, still on page 2.
    Press(29107);
    EXPECT_EQ(Shown(), (Pairs{{301, u""}, {302, u"bb"}}));
}

TEST_F(EmoticonSettings, AFailedSaveKeepsTheWindowInSettingMode) {
    Press(29107);
    // Without the folder the key file has nowhere to go, which makes the save fail. Nothing has
    // been saved yet, so the folder is empty and can be removed.
    ASSERT_TRUE(plat::fs::RemoveDir(u"UserData"));
    Press(14503, bottom);
    EXPECT_TRUE(w->IsVisible());
    // The box was built unchecked and the test never checks it, so the mark comes from the
    // handlers.
    EXPECT_TRUE(check->GetChecked());
}

}  // namespace
