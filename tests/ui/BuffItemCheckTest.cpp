#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "media/misc/CSystemMsg.h"
#include "data/CItemManager.h"
#include "support/SampleStringTable.h"
#include "support/ItemFileWriter.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/misc/ItemInfoSnapshot.h"
#include "ui/BuffItemCheck.h"
#include "support/MessageBoxProbe.h"
#include "gui/MessageBox.h"

namespace {

ItemRec8800000 Item(int id, int useKind, int baseValue) {
    ItemRec8800000 r{};
    r.id = id;
    r.d1 = static_cast<uint32_t>(useKind);  // the use kind
    r.baseValue = baseValue;
    return r;
}

class BuffItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ItemFileWriter w;
        for (const ItemRec8800000& r : {Item(8800100, 47, 10), Item(8800101, 47, 12), Item(8800102, 47, 9),
                                        Item(8800103, 12, 50), Item(8800104, 47, -5)})
            w.items.cat11.Append(r);
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        std::memset(g_MyInfoState.m_aInven, 0, sizeof g_MyInfoState.m_aInven);
        g_MyInfoState.m_bLoaded = true;  // the item lookups answer only a loaded state
        g_GUIManager.m_Dialogs.RemoveAll();
        barOwner = std::make_unique<CGUIDialog>(18621);
        bar = barOwner.get();
        g_GUIManager.m_Dialogs.Add(bar);
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_GUIManager.m_Dialogs.RemoveAll();
        g_MyInfoState.m_bLoaded = false;
    }
    void ShowBuff(int shownId) {
        int n = bar->GetControlCount();
        AddControl(18622 + n, 1, shownId);
    }
    // A slot showing shownId, or a static of the same id for any other type.
    void AddControl(int id, int type, int shownId) {
        if (type == 1) bar->AddSlot(id, 0, 0, shownId, 32, 32, true);
        else bar->AddStatic(id, 0, 0, nullptr, 0, true);
    }
    void PutInSlot(int slot, int itemId) { g_MyInfoState.m_aInven[2][slot].nItemID = itemId; }

    std::unique_ptr<CGUIDialog> barOwner;
    CGUIDialog* bar = nullptr;
};

}  // namespace

struct BuffCase {
    const char* name;
    int candidate;
    std::vector<int> shown;
    bool allowed;
};
class BuffRuleTest : public BuffItemTest, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(BuffRuleTest, RefusesAWeakerOrEqualBuffOfKind47) {
    const BuffCase& c = GetParam();
    fixture::SampleStringTable strings;
    ASSERT_TRUE(strings.Loaded());
    PutInSlot(5, c.candidate);
    for (int id : c.shown) ShowBuff(id);
    EXPECT_EQ(CanUseBuffItem(5), c.allowed) << c.name;
    if (c.allowed) {
        EXPECT_EQ(g_nMessageBoxKind, -1);
    } else {
        ASSERT_TRUE(fixture::MessageBoxShown());
        EXPECT_EQ(g_nMessageBoxKind, 31102);
        EXPECT_EQ(fixture::MessageBoxText(), u"A stronger blessing like it is already on you.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuffRuleTest,
    ::testing::Values(BuffCase{"equal_strength", 8800100, {8800100}, false},
                      BuffCase{"stronger_shown", 8800100, {8800101}, false},
                      BuffCase{"weaker_shown", 8800100, {8800102}, true},
                      BuffCase{"other_kind_candidate", 8800103, {8800101}, true},
                      BuffCase{"empty_slot", 0, {8800101}, true},
                      BuffCase{"non_item_buffs", 8800100, {1001, 20005, 9999999}, true},
                      BuffCase{"other_kind_shown", 8800100, {8800103}, true},
                      BuffCase{"second_slot_refuses", 8800100, {8800102, 8800101}, false},
                      BuffCase{"negative_strength_signed", 8800104, {8800102}, false},
                      BuffCase{"nothing_shown", 8800100, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuffItemTest, SlotsOutsideThePageAreNotRead) {
    EXPECT_TRUE(CanUseBuffItem(72));
    EXPECT_TRUE(CanUseBuffItem(-1));
}

TEST_F(BuffItemTest, MissingSlotControlsAreSkipped) {
    PutInSlot(0, 8800100);
    AddControl(18622, 2, 8800101);  // not a slot control
    AddControl(18623, 1, 8800101);
    EXPECT_FALSE(CanUseBuffItem(0));
}
