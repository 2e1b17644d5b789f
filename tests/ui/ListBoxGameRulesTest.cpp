// The text list with the game's rules: the chat log's whisper double click, the recycle
// window's recipe list and the pick of a chat line's sender.
#include <cstring>
#include <string>

#include "game/MyInfoState.h"
#include "support/MyInfoStateReset.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "stage/MyStage.h"
#include "gui/CGUIListBox.h"
#include "ui/ChatLine.h"
#include "objects/jObject_MyPlayer.h"
#include "support/ListBoxFixture.h"
#include "tables/TblRecords.h"
#include "ui/CChatWindow.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

class ListBoxTest : public fixture::ListBoxFixture {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        g_szWhisperTarget.clear();
        m_me.m_szName = u"Me";
        g_pMyPlayer = &m_me;
    }
    void TearDown() override {
        g_szWhisperTarget.clear();
        g_pMyPlayer = nullptr;
        GuiHarness::TearDown();
    }
    jObject_MyPlayer m_me;
};

TEST_F(ListBoxTest, ChatLogDoubleClickWhispersToSender) {
    struct Case {
        const char16_t* line;
        const char16_t* target;
    } cases[] = {
        {u"Abc : hello", u"Abc"},
        {u"[Guild]Abc : hello", u"Abc"},
        {u"Ab: no", u""},            // first colon at index 2
        {u"no colon here", u""},
        {u"me : mine", u""},         // the local character, any case
        {u"ABCDEFGHIJKLMNOPQRSTUVWX : long", u"ABCDEFGHIJKLMNOPQRS"},
    };
    for (const auto& c : cases) {
        g_szWhisperTarget.clear();
        CGUIListBox* l = MakeList(20002);
        l->AddItem(c.line, kWhite, 0);
        l->m_nSelected = -1;
        EXPECT_TRUE(l->HandleMouse(515, 110, 101, 0, 0));
        EXPECT_EQ(g_szWhisperTarget, c.target) << std::string(c.line, c.line + 2);
        EXPECT_EQ(l->m_nSelected, -1);  // a double click does not select
    }
}

TEST_F(ListBoxTest, DoubleClickOutsideChatLogDoesNotWhisper) {
    CGUIListBox* l = MakeList(29229);
    l->AddItem(u"Abc : hello", kWhite, 0);
    l->HandleMouse(515, 110, 101, 0, 0);
    EXPECT_EQ(g_szWhisperTarget, u"");
}


// A recipe record as the table file packs it: seven 32-bit values, one byte, nine id/count
// pairs of five bytes and one further byte.
TB_RECYCLE Recipe(int id) {
    uint8_t raw[sizeof(TB_RECYCLE)] = {};
    for (int v = 0; v < 7; ++v) {
        const uint32_t value = static_cast<uint32_t>(id * 10 + v);
        std::memcpy(raw + 4 * v, &value, 4);
    }
    raw[28] = 0x7E;
    for (int i = 0; i < 9; ++i) {
        const int32_t mat = 1000 + i;
        std::memcpy(raw + 29 + 5 * i, &mat, 4);
        raw[29 + 5 * i + 4] = static_cast<uint8_t>(i + 1);
    }
    raw[74] = 0x42;
    TB_RECYCLE r;
    std::memcpy(&r, raw, sizeof r);
    return r;
}

// The recycle window 70755: list 70759, the name static 70761 and the material slots
// 70762-70770, with the combo box 70760 choosing which recipe list is shown.
class RecycleListTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        g_MyInfoState.m_bLoaded = true;  // the item lookups answer only a loaded state
        m_window = MakeDialog(70755, 100, 100, 400, 300);
        ASSERT_TRUE(m_window->AddListBox(70759, 0, 0, 200, 160, nullptr, 0, &m_list));
        m_list->m_nSBWidth = 16;
        m_list->m_nItemHeight = 16;
        ASSERT_TRUE(m_window->AddStatic(70761, 250, 0, nullptr, 0, true, &m_name));
        for (int i = 0; i < 9; ++i) ASSERT_TRUE(m_window->AddSlot(70762 + i, 250, 20 + 20 * i, 0, 16, 16, true));
        ASSERT_TRUE(m_window->AddComboBox(70760, 250, 250, 120, 20, nullptr, 0, 0, &m_combo));
        m_combo->AddItem(0, u"second");
        m_combo->AddItem(1, u"third");
        m_window->UpdateRects();
    }
    void TearDown() override {
        fixture::ResetMyInfoState();
        g_mapItemIcon.clear();
        ListBoxTest::TearDown();
    }
    // A recipe needing three of 7410005 and one of 7410006 (both inventory tab 1).
    void AddRecipe(bool third, const char16_t* name) {
        TB_RECYCLE r = Recipe(1);
        uint8_t raw[sizeof r];
        std::memcpy(raw, &r, sizeof r);
        std::memset(raw + 29, 0, 45);
        const int32_t a = 7410005, b = 7410006;
        std::memcpy(raw + 29, &a, 4);
        raw[33] = 3;
        std::memcpy(raw + 34, &b, 4);
        raw[38] = 1;
        std::memcpy(&r, raw, sizeof r);
        m_list->AddList2Item(r, 0xFF00FF00u);
        m_list->GetList2Item(m_list->m_Items2.GetSize() - 1)->pszName = name;
        if (third) m_list->AddList3Item(*m_list->GetList2Item(m_list->m_Items2.GetSize() - 1), 0xFF00FF00u);
    }
    // The combo box's selection chooses the recipe list (-1: none).
    void ChooseList(int index) { m_combo->m_nSelected = index; }
    CGUIDialog* m_window = nullptr;
    CGUIListBox* m_list = nullptr;
    CGUIStatic* m_name = nullptr;
    CGUIComboBox* m_combo = nullptr;
};

TEST_F(RecycleListTest, APressOnTheShownRecipeListNamesItAndCountsTheMaterials) {
    AddRecipe(true, u"Potion");
    g_MyInfoState.m_aInven[0][0].nItemID = 7410005;
    g_MyInfoState.m_aInven[0][0].sCount = 2;
    g_MyInfoState.m_aInven[0][5].nItemID = 7410005;
    g_MyInfoState.m_aInven[0][5].sCount = 1;
    struct Case {
        int combo;
        bool used;
        bool secondList;
    } cases[] = {{-1, false, false}, {0, true, true}, {1, true, false}};
    for (const Case& c : cases) {
        ChooseList(c.combo);
        m_name->SetText(u"");
        m_list->m_nSelected = -1;
        EXPECT_EQ(m_list->HandleMouse(513, 110, 101, 0, 0), c.used) << c.combo;
        EXPECT_EQ(std::u16string(m_name->GetText()), c.used ? u"Potion" : u"") << c.combo;
        EXPECT_EQ(m_list->m_nSelected, c.used ? 0 : -1);
        if (!c.used) continue;
        const RecipeListEntry* e = c.secondList ? m_list->GetList2Item(0) : m_list->GetList3Item(0);
        EXPECT_TRUE(e->bEnough[0]) << c.combo;   // 2 + 1 of 3
        EXPECT_FALSE(e->bEnough[1]) << c.combo;  // none held
        EXPECT_FALSE(e->bEnough[2]);             // no material
        m_list->HandleMouse(514, 110, 101, 0, 0);
    }
    // One short of the count is not enough.
    g_MyInfoState.m_aInven[0][5].sCount = 0;
    ChooseList(0);
    m_list->HandleMouse(513, 110, 101, 0, 0);
    EXPECT_FALSE(m_list->GetList2Item(0)->bEnough[0]);
}

TEST_F(RecycleListTest, TheHighlightedRecipeShowsItsMaterialsInTheSlots) {
    AddRecipe(false, u"Potion");
    AddRecipe(false, u"Elixir");
    jSprite icon;
    icon.m_Frames.resize(1);
    icon.m_nFrameCount = 1;
    g_mapItemIcon[7410005].pSprite = &icon;
    ChooseList(0);
    m_list->m_nSelected = 1;
    m_list->GetList2Item(1)->bEnough[0] = true;
    RenderFrame();
    CGUISlot* first = m_window->GetSlot(70762);
    CGUISlot* second = m_window->GetSlot(70763);
    EXPECT_EQ(first->m_nShownId, 7410005);
    EXPECT_EQ(first->m_nSourcePage, 9999);
    EXPECT_EQ(first->m_nSourceIndex, -1);
    EXPECT_EQ(first->m_nCount, 3);
    EXPECT_TRUE(first->m_bCountFlag);
    // 7410006 has no icon: the slot is emptied.
    EXPECT_EQ(second->m_nShownId, -1);
    EXPECT_EQ(second->m_nCount, -1);
    EXPECT_FALSE(second->m_bCountFlag);
    // The highlighted entry is drawn in yellow, the other in its own colour.
    auto rowHas = [&](int top, uint32_t rgb) {
        for (int y = top; y < top + 16; ++y)
            for (int x = 100; x < 160; ++x)
                if (Px(x, y) == fixture::Rgb565(rgb)) return true;
        return false;
    };
    EXPECT_TRUE(rowHas(100, 0x00FF00));
    EXPECT_TRUE(rowHas(116, 0xFFFF00));
    // With the third list chosen the second is not drawn.
    ChooseList(1);
    RenderFrame();
    EXPECT_FALSE(rowHas(100, 0x00FF00));
}

TEST_F(ListBoxTest, APressWhileTheNameEntryIsUpPicksTheLinesSender) {
    CGUIDialog* names = MakeDialog(37770, 500, 500, 100, 50);
    CGUIListBox* l = MakeList(29229);
    l->AddItem(u"Abc : hello", kWhite, 0);
    struct Case {
        bool visible;
        int style;
        const char16_t* picked;
    } cases[] = {{true, 0, u"Abc : hello"}, {false, 0, u""}, {true, 1, u""}};
    for (const Case& c : cases) {
        g_MyStage.m_szPickedChatLine.clear();
        names->SetVisible(c.visible);
        l->m_dwStyle = c.style;
        EXPECT_TRUE(l->HandleMouse(513, 110, 101, 0, 0));
        l->HandleMouse(514, 110, 101, 0, 0);
        EXPECT_EQ(g_MyStage.m_szPickedChatLine, c.picked) << c.visible << " " << c.style;
    }
}


}  // namespace
