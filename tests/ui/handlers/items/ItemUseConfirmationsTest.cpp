// The yes buttons of the buff-item and box-item questions and the exchange choice dialog: the
// refusals with their lines and boxes, the item use read at the loopback field server byte for
// byte, the buff icon with its frames, the above-head picture, and the exchange dialog's two
// forms.
#include "ItemHandlersSession.h"

#include "game/AboveHeadPicture.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/CGUIListControl.h"
#include "ui/InvenGridState.h"
#include "ui/NpcDialog.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/handlers/items/ItemUseConfirmations.h"

namespace {

using items_test::Bytes;
using items_test::T;

constexpr int32_t kBuff = 8800501, kIconless = 8871591;

// The fixture loads two buff items, a standing player and the dialog that collects buff icons. A
// test shows a question box, sets the item it concerns, marks the sent traffic and clicks yes; it
// then checks the request, the icons and any line or box.
class ItemUseConfirmations : public items_test::ItemHandlersSession {
protected:
    void SetUp() override {
        ItemHandlersSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        fixture::ItemFileWriter w;
        for (int32_t id : {kBuff, kIconless}) {
            auto r = fixture::MakeItem<ItemRec8800000>(id);
            // Both items last 30, which the icon test below turns into frames.
            r.extraValue = 30;
            w.items.cat11.Append(r);
        }
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        me.m_nAction = 0;
        // The global points at a member of this fixture, so TearDown must null it before the
        // fixture goes away.
        g_pMyPlayer = &me;
        MakeDialog(18621, 600, 0, 200, 40)->SetVisible(true);
        g_nUsePage = 3;
        g_AboveHeadPicture.Clear();
        g_ExchangeItem = 0;
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;
        g_AboveHeadPicture.Clear();
        g_PendingUseItem.Reset();
        g_nUsePage = 0;
        g_ExchangeItem = 0;
        ItemHandlersSession::TearDown();
    }
    // The buff question as the inventory asks it: the box keeps the slot.
    void AskBuff(int slot) {
        Show(u"question", 37607);
        // The box carries the slot alone. The page in the expected requests is 3, the value SetUp
        // gives g_nUsePage.
        g_MessageBoxDialog.m_nUserValue = slot;
    }
    static Bytes ItemUse(uint32_t seq, int page, int slot) {
        Bytes b = Header(111, 16, seq);
        // Twelve header bytes, then the page at 12, the slot at 13 and two zero bytes, which makes
        // 16.
        b.resize(16, 0);
        b[12] = static_cast<uint8_t>(page);
        b[13] = static_cast<uint8_t>(slot);
        return b;
    }
    int BuffIcons() { return FindGameDialog(18621)->GetControlCount(); }
    fixture::ScopedTextTables m_texts{travel_test::TextRows({1020007, 1073078, 1110073, 110021, 24101, 24199}), {}};
    jObject_MyPlayer me;
};

TEST_F(ItemUseConfirmations, TheBuffItemIsRefusedWhileBusyOrWhereItemsAreBarred) {
    Put(3, 4, kBuff);
    const struct {
        const char* what;
        // Plain function pointers, so the setters cannot capture the fixture and reach the player
        // through g_pMyPlayer.
        void (*set)();
        int text;
    } cases[] = {
        {"busy", [] { g_pMyPlayer->m_bUseBusy = 1; }, 1020007},
        {"theme 35", [] { g_nTheme = 35, g_nStage = 2; }, 1073078},
        {"theme 10 stage 61", [] { g_nTheme = 10, g_nStage = 61; }, 1073078},
        {"theme 1 stage 54", [] { g_nTheme = 1, g_nStage = 54; }, 1073078},
        {"theme 66 stage 6", [] { g_nTheme = 66, g_nStage = 6; }, 1073078},
    };
    for (const auto& c : cases) {
        // Puts the map back to theme 2, stage 1, so a barred map does not carry over into the next
        // case. The player's busy flag is not part of it and is cleared by hand.
        ResetValues();
        me.m_bUseBusy = 0;
        c.set();
        AskBuff(4);
        Mark();
        ClickOn(BoxButton(37609));
        travel_test::ExpectLine(c.text, 255, 0, 0, 1600, c.what);
        EXPECT_TRUE(SentIds(111).empty()) << c.what;
        EXPECT_EQ(BuffIcons(), 0) << c.what;
    }
    // Near misses of the barred maps: theme 1 and theme 10 are barred at stages 54 and 61 but not
    // at 49 and 39, and theme 66 is barred at stage 6 but not at 5.
    for (auto [t, s] : {std::pair{1, 49}, {10, 39}, {23, 19}, {66, 5}, {110, 60}}) {
        g_nTheme = t, g_nStage = s;
        EXPECT_TRUE(IsItemUseMapAllowed()) << t << " " << s;
    }
}

TEST_F(ItemUseConfirmations, TheBuffItemIsUsedAndItsIconLastsItsDurationInFrames) {
    Put(3, 4, kBuff);
    AskBuff(4);
    Mark();
    // Read before the click, because the request carries the number as it stood before sending.
    const uint32_t seq = g_PacketSeq;
    ClickOn(BoxButton(37609));
    const auto sent = SentIds(111);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ItemUse(seq, 3, 4));
    EXPECT_EQ(BuffIcons(), 1);
    // The duration of 30 at 40 frames each gives 1,200.
    EXPECT_EQ(g_MyInfoState.m_nLongBuffTime, 30 * 40);
    // The iconless buff is used without an icon; a player in another action uses nothing.
    Put(3, 5, kIconless);
    AskBuff(5);
    Mark();
    ClickOn(BoxButton(37609));
    EXPECT_EQ(SentIds(111).size(), 1u);
    // The count stays at 1, the icon from the first use, although the second request was sent.
    EXPECT_EQ(BuffIcons(), 1);
    me.m_nAction = 4;
    AskBuff(4);
    Mark();
    ClickOn(BoxButton(37609));
    EXPECT_TRUE(SentIds(111).empty());
}

TEST_F(ItemUseConfirmations, TheBoxItemSetsItsPictureBeforeTheRoomCheckAndNeedsAPage) {
    Put(3, 6, 8846421);
    // The pending item names id, page and slot, and matches the record put there just before.
    g_PendingUseItem.Set(8846421, 3, 6);
    // Page 1 full: the picture is up, the use refused by the room check.
    for (int s = 0; s < 72; ++s) g_MyInfoState.m_aInven[0][s].nItemID = 8010011;
    Show(u"question", 37616);
    Mark();
    ClickOn(BoxButton(37068));
    // The picture is in place although no request went out, so it is set before the room check and
    // a refusal does not take it down.
    EXPECT_EQ(g_AboveHeadPicture.nKind, 17);
    EXPECT_EQ(g_AboveHeadPicture.bShown, 1);
    ASSERT_NE(g_AboveHeadPicture.pObject, nullptr);
    EXPECT_FALSE(g_AboveHeadPicture.pObject->IsLoop());
    EXPECT_TRUE(SentIds(111).empty());
    // Kept for comparing addresses only. The picture owns the object, so this pointer must not be
    // followed once a new picture has replaced it.
    const jObject* first = g_AboveHeadPicture.pObject.get();

    for (int s = 0; s < 72; ++s) g_MyInfoState.m_aInven[0][s].nItemID = 0;
    Put(3, 6, 8846402);
    g_PendingUseItem.Set(8846402, 3, 6);
    Show(u"question", 37616);
    Mark();
    const uint32_t seq = g_PacketSeq;
    ClickOn(BoxButton(37068));
    EXPECT_EQ(g_AboveHeadPicture.nKind, 6);
    EXPECT_NE(g_AboveHeadPicture.pObject.get(), first) << "a new picture replaces the old one";
    const auto sent = SentIds(111);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], ItemUse(seq, 3, 6));

    // Outside the table no picture; no page selected: the notice.
    g_AboveHeadPicture.Clear();
    Put(3, 6, kBuff);
    // Page 0xFF stands for no page selected. Together with an item that has no picture, it must
    // give the notice, no picture and no request.
    g_PendingUseItem.Set(kBuff, 0xFF, 6);
    Show(u"question", 37616);
    Mark();
    ClickOn(BoxButton(37068));
    EXPECT_EQ(g_AboveHeadPicture.pObject, nullptr);
    EXPECT_EQ(BoxText(), T(1110073));
    EXPECT_TRUE(SentIds(111).empty());
}

// Adds the exchange window, a visible NPC dialog and its button to the parent fixture. Tests set
// the coin total with Coins, then open the choice directly or by a click, and tell its two forms
// apart by which controls exist.
class ExchangeChoice : public ItemUseConfirmations {
protected:
    void SetUp() override {
        ItemUseConfirmations::SetUp();
        exchange = Window(24100, 100, 100, 300, 320);
        g_NpcDialog.SetVisible(true);
        npcButton = AddShownButton(40000, 49073);
        // Set by hand so that the opening has a highlight to clear.
        npcButton->m_bMouseOver = true;
    }
    void Coins(int count) {
        // Emptying page 4 first makes the count a total rather than an addition to the last one.
        // Coins go in stacks of at most 6: 10 becomes 6 and 4, and 9 becomes 6 and 3. No single
        // stack reaches 10, so the handler has to add them up.
        for (int s = 0; s < 72; ++s) g_MyInfoState.m_aInven[3][s] = _ITEM_INFO();
        int slot = 0;
        while (count > 0) {
            _ITEM_INFO& r = Put(4, slot++, 8980049);
            r.sCount = static_cast<int16_t>(count > 6 ? 6 : count);
            count -= r.sCount;
        }
    }
    CGUIDialog* exchange = nullptr;
    CGUIButton* npcButton = nullptr;
};

TEST_F(ExchangeChoice, TenCoinsShowTheChoiceListAndNineTheShortage) {
    Coins(10);
    OpenExchangeChoice(1110044, 10, npcButton);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_FALSE(npcButton->m_bMouseOver);
    EXPECT_TRUE(exchange->IsVisible());
    EXPECT_EQ(g_ExchangeItem, 8980049);
    auto* list = static_cast<CGUIListControl*>(exchange->GetControl(24122, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSize(), 10);
    EXPECT_EQ(list->GetSelectedIndex(-1), 0);
    for (int id = 24116; id <= 24119; ++id) {
        ASSERT_NE(exchange->GetRadioButton(id), nullptr) << id;
        // The box is in screen coordinates, so the window's own top is taken off. The rows are 26
        // apart, from 81 for 24116 to 159 for 24119.
        EXPECT_EQ(exchange->GetRadioButton(id)->m_rcBoundingBox.top - exchange->m_y, 81 + 26 * (id - 24116)) << id;
    }
    EXPECT_TRUE(exchange->GetRadioButton(24116)->GetChecked());
    EXPECT_NE(exchange->FindControl(49074), nullptr);
    EXPECT_EQ(exchange->FindControl(49075), nullptr);
    EXPECT_EQ(exchange->FindControl(24199), nullptr);
    EXPECT_FALSE(exchange->FindControl(24198)->GetVisible());
    EXPECT_NE(exchange->FindControl(24103), nullptr);
    EXPECT_NE(exchange->FindControl(1), nullptr);

    // The same window is opened again without a reset, so the controls of the choice form must be
    // removed, not just hidden, before the shortage form is built.
    Coins(9);
    OpenExchangeChoice(1110044, 10, npcButton);
    EXPECT_EQ(exchange->FindControl(24122), nullptr);
    EXPECT_NE(exchange->FindControl(24199), nullptr);
    EXPECT_NE(exchange->FindControl(49075), nullptr);
    EXPECT_EQ(exchange->FindControl(49074), nullptr);
    EXPECT_EQ(exchange->FindControl(24116), nullptr);
}

TEST_F(ExchangeChoice, TheNpcButtonOpensItThroughTheDispatcher) {
    // Two full stacks of 6 are above the 10 needed, so the click must lead to the choice form with
    // 49074.
    Coins(12);
    ClickOn(npcButton);
    EXPECT_EQ(g_ExchangeItem, 8980049);
    EXPECT_NE(exchange->FindControl(49074), nullptr);
}

}  // namespace
