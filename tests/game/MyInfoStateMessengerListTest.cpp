// Messenger message 3803 from the loopback messenger server: the set list of dialog 71300
// kept in the local player state and shown one row per entry whose id has a name.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SmallFeatureSession.h"
#include "support/TripleTextRows.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/ButtonRules.h"
#include "gui/CGUIManager.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "ui/ButtonGameRules.h"
#include "ui/CGUIListControl.h"

namespace {

using smallfix::Bytes;

// A 3803 message: for entry i the name "S<i>", seven bytes i, the ints 10i and 20i, the id,
// the second and third ints and the text "text <i>".
Bytes List3803(const std::vector<int32_t>& ids) {
    Bytes m(MyInfoState::kMessengerList3803Bytes, 0);
    m[0] = 3803 & 0xFF, m[1] = 3803 >> 8;
    for (size_t i = 0; i < ids.size() && i < 100; ++i) {
        uint8_t* e = m.data() + 4 + 36 * i;
        const std::string name = "S" + std::to_string(i);
        std::memcpy(e, name.data(), name.size());
        std::memset(e + 20, static_cast<int>(i), 7);
        const int32_t a = static_cast<int32_t>(10 * i), b = static_cast<int32_t>(20 * i);
        std::memcpy(e + 28, &a, 4);
        std::memcpy(e + 32, &b, 4);
        const int32_t second = static_cast<int32_t>(1000 + i), third = static_cast<int32_t>(2000 + i);
        std::memcpy(m.data() + 3604 + 4 * i, &ids[i], 4);
        std::memcpy(m.data() + 4004 + 4 * i, &second, 4);
        std::memcpy(m.data() + 4404 + 4 * i, &third, 4);
        const std::string text = "text " + std::to_string(i);
        std::memcpy(m.data() + 4804 + 64 * i, text.data(), text.size());
    }
    return m;
}

class MessengerList : public smallfix::SmallFeatureSession {
protected:
    void SetUp() override {
        SmallFeatureSession::SetUp();
        if (HasFatalFailure()) return;
        fixture::ResetMyInfoState();
        fixture::SetTripleTextRows(
            {{501, u"Alpha", u"first", u""}, {502, u"Beta", u"second", u""}, {503, u"Gamma", u"third", u""}});
        ASSERT_TRUE(dialog.AddListControl(71455, 0, 0, 300, 200, 3, nullptr, 0, 0, &list));
        list->SetVisible(true);
        for (int k = 0; k < 7; ++k) {
            ASSERT_TRUE(dialog.AddButton(71468 + k, 10 * k, 210, nullptr, 0, true));
            dialog.GetButton(71468 + k)->SetVisible(false);
        }
        g_GUIManager.m_Dialogs.Add(&dialog);
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        fixture::SetTripleTextRows({});
        fixture::ResetMyInfoState();
        SmallFeatureSession::TearDown();
    }
    int ShownButtons() {
        int n = 0;
        for (int k = 0; k < 7; ++k) n += dialog.GetButton(71468 + k)->GetVisible() ? 1 << k : 0;
        return n;
    }
    std::u16string Cell(int row, int column) {
        ListCtrlItem* it = list->GetItem(row);
        return it && column < static_cast<int>(it->vecText.size()) ? it->vecText[static_cast<size_t>(column)] : u"<none>";
    }

    CGUIDialog dialog{71300};
    CGUIListControl* list = nullptr;
};

TEST_F(MessengerList, EntriesWhoseIdHasANameAreShownAndKeptAtTheirOwnIndex) {
    std::vector<int32_t> ids(100, 0);
    ids[0] = 501, ids[2] = 503, ids[3] = 777, ids[5] = 502;  // 1 and 4 have id 0, 777 no name
    list->AddItem(u"old", 0xFFFFFFFFu, 0, 0);
    ASSERT_TRUE(messenger.SendRecord(List3803(ids)));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 3; }, 3000));
    EXPECT_EQ(Cell(0, 0), u"Alpha");
    EXPECT_EQ(Cell(0, 1), u"first");
    EXPECT_EQ(Cell(0, 2), u"text 0");
    EXPECT_EQ(Cell(1, 0), u"Gamma");
    EXPECT_EQ(Cell(1, 2), u"text 2");
    EXPECT_EQ(Cell(2, 0), u"Beta");
    EXPECT_EQ(Cell(2, 2), u"text 5");
    // Entry 5 stays entry 5, the skipped ones stay empty.
    const MySetInfo& set = g_MyInfoState.m_SetInfo;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(set.aEntry[5])), "S5");
    EXPECT_EQ(set.aEntry[5][20], 5);
    EXPECT_EQ(set.anValueA[5], 502);
    EXPECT_EQ(set.anValueB[5], 1005);
    EXPECT_EQ(set.anValueC[5], 2005);
    EXPECT_EQ(set.anValueA[1], 0);
    EXPECT_EQ(set.anValueA[3], 0);
    EXPECT_EQ(set.aEntry[4][0], 0);
    EXPECT_EQ(ShownButtons(), 0b111);  // three rows: 71468-71470
}

TEST_F(MessengerList, TwelveRowsOfferSevenButtonsAndEarlierButtonsStay) {
    std::vector<int32_t> ids(100, 0);
    for (int i = 0; i < 12; ++i) ids[i] = 501 + i % 3;
    ASSERT_TRUE(messenger.SendRecord(List3803(ids)));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 12; }, 3000));
    EXPECT_EQ(ShownButtons(), 0b1111111);
    std::vector<int32_t> one(100, 0);
    one[0] = 501;
    ASSERT_TRUE(messenger.SendRecord(List3803(one)));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 1; }, 3000));
    EXPECT_EQ(ShownButtons(), 0b1111111);
}

TEST_F(MessengerList, AHiddenListOrAShortMessageChangesNothing) {
    list->SetVisible(false);
    list->AddItem(u"old", 0xFFFFFFFFu, 0, 0);
    std::vector<int32_t> ids(100, 0);
    ids[1] = 502;
    const Bytes m = List3803(ids);
    g_MyInfoState.ApplyMessengerList3803(m.data(), m.size());
    EXPECT_EQ(list->GetSize(), 1);
    EXPECT_EQ(g_MyInfoState.m_SetInfo.anValueA[1], 0);
    EXPECT_EQ(g_MyInfoState.m_SetInfo.aEntry[1][0], 0);
    EXPECT_EQ(ShownButtons(), 0);
    list->SetVisible(true);
    g_MyInfoState.ApplyMessengerList3803(m.data(), m.size() - 1);
    EXPECT_EQ(list->GetSize(), 1);
    g_MyInfoState.ApplyMessengerList3803(m.data(), m.size());
    EXPECT_EQ(list->GetSize(), 1);
    EXPECT_EQ(Cell(0, 0), u"Beta");
    EXPECT_EQ(g_MyInfoState.m_SetInfo.anValueA[1], 502);
}

}  // namespace

TEST_F(MessengerList, TheRowButtonsShowOnlyForRowsWhoseCountIsOneOrMore) {
    RegisterButtonGameLooks();
    std::vector<int32_t> ids(100, 0);
    ids[0] = 501, ids[1] = 502, ids[2] = 503;
    Bytes m = List3803(ids);
    const int32_t none = 0;
    std::memcpy(m.data() + 4004 + 4, &none, 4);  // entry 1 counts nothing
    ASSERT_TRUE(messenger.SendRecord(m));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 3; }, 3000));
    ASSERT_EQ(ShownButtons(), 0b111);
    for (int k = 0; k < 3; ++k) {
        dialog.GetButton(71468 + k)->SetText(u"row");  // a caption, so that the button draws
        dialog.GetButton(71468 + k)->Render();
    }
    EXPECT_EQ(ShownButtons(), 0b101);
    SetButtonDrawRules(nullptr, 0);
}
