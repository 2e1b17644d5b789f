// The stat window's four reduction buttons, checked in the back buffer: each shows its own look
// only while inventory page 3 holds an item of kind 18 of its sub-kind or of sub-kind 5 (the one
// for all four), read from the item data file; otherwise its greyed third frame.
#include <gtest/gtest.h>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/ButtonRules.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/SolidSprite.h"
#include "ui/ButtonGameRules.h"

namespace {

constexpr uint32_t kOwn = 0x0000F8, kGrey = 0xF80000;
constexpr int kFirstItem = 8800101;

class UnlockItemButtons : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        RegisterButtonGameLooks();
        // Kind 18 of sub-kinds 1-5, one item each (kind and sub-kind are the 32-bit fields after
        // the sex byte), a sub-kind 2 item of another kind, and a kind-0 item whose sex byte is 18.
        fixture::ItemFileWriter items;
        for (int sub = 1; sub <= 5; ++sub) {
            auto rec = fixture::MakeItem<ItemRec8800000>(kFirstItem + sub - 1);
            rec.d1 = 18, rec.baseValue = sub;
            items.items.cat11.Append(rec);
        }
        auto other = fixture::MakeItem<ItemRec8800000>(kFirstItem + 9);
        other.d1 = 17, other.baseValue = 2;
        items.items.cat11.Append(other);
        auto sexByte = fixture::MakeItem<ItemRec8800000>(kFirstItem + 10);
        sexByte.sexLimit = 18, sexByte.baseValue = 5;
        items.items.cat11.Append(sexByte);
        const auto bytes = items.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        CGUIDialog* window = MakeDialog(10000, 0, 0, 200, 200);
        for (int i = 0; i < 4; ++i) {
            window->AddButton(10101 + i, 10, 10 + 30 * i, Sprite({{20, 20, kOwn}, {20, 20, kOwn}, {20, 20, kGrey}}),
                              0, true, &buttons[i]);
            buttons[i]->SetText(u"-");
        }
        window->UpdateRects();
    }
    void TearDown() override {
        for (auto& page : g_MyInfoState.m_aInven) for (auto& it : page) it = {};
        SetButtonDrawRules(nullptr, 0);
        GuiHarness::TearDown();
    }
    // Which of the four buttons show their own look, one bit each.
    int OwnLooks() {
        RenderFrame();
        int bits = 0;
        for (int i = 0; i < 4; ++i)
            if (Px(20, 20 + 30 * i) == fixture::Rgb565(kOwn)) bits |= 1 << i;
        return bits;
    }
    CGUIButton* buttons[4] = {};
};

TEST_F(UnlockItemButtons, EachButtonLooksForItsSubKindOnPageThreeOnly) {
    struct Case {
        int page, slot, item, want;
    } cases[] = {
        {2, 0, 0, 0b0000},                // nothing held
        {2, 7, kFirstItem + 1, 0b0010},   // sub-kind 2: button 10102
        {2, 71, kFirstItem + 3, 0b1000},  // sub-kind 4 in the last slot: button 10104
        {2, 3, kFirstItem + 4, 0b1111},   // sub-kind 5 serves all four
        {2, 3, kFirstItem + 9, 0b0000},   // sub-kind 2 of another kind
        {2, 3, kFirstItem + 10, 0b0000},  // sex byte 18, kind 0
        {0, 3, kFirstItem + 4, 0b0000},   // the all-four item on page 1
        {3, 3, kFirstItem, 0b0000},       // sub-kind 1 on page 4
    };
    for (const Case& c : cases) {
        for (auto& page : g_MyInfoState.m_aInven) for (auto& it : page) it = {};
        if (c.item) g_MyInfoState.m_aInven[c.page][c.slot].nItemID = c.item;
        EXPECT_EQ(OwnLooks(), c.want) << c.item << " on page " << c.page + 1;
    }
    EXPECT_EQ(Px(20, 20), fixture::Rgb565(kGrey)) << "the greyed frame";
}

}  // namespace
