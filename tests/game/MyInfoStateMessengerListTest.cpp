// Messenger message 3803 from the loopback messenger server: the set list of dialog 71300,
// which would keep and show the entries whose id has a name; the client has no named ids.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SmallFeatureSession.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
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
        fixture::ResetMyInfoState();
        SmallFeatureSession::TearDown();
    }
    int ShownButtons() {
        int n = 0;
        for (int k = 0; k < 7; ++k) n += dialog.GetButton(71468 + k)->GetVisible() ? 1 << k : 0;
        return n;
    }

    CGUIDialog dialog{71300};
    CGUIListControl* list = nullptr;
};

// No id has a name (the client has no named ids), so the list is emptied and no entry is kept
// or offered a button.
TEST_F(MessengerList, TheListIsEmptiedAndNoEntryIsKeptAsNoIdHasAName) {
    std::vector<int32_t> ids(100, 0);
    ids[0] = 501, ids[2] = 503, ids[5] = 502;
    list->AddItem(u"old", 0xFFFFFFFFu, 0, 0);
    ASSERT_TRUE(messenger.SendRecord(List3803(ids)));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 0; }, 3000));
    const MySetInfo& set = g_MyInfoState.m_SetInfo;
    for (int i : {0, 2, 5}) {
        EXPECT_EQ(set.anValueA[i], 0) << i;
        EXPECT_EQ(set.aEntry[i][0], 0) << i;
    }
    EXPECT_EQ(ShownButtons(), 0);
}

TEST_F(MessengerList, AHiddenListOrAShortMessageChangesNothing) {
    list->SetVisible(false);
    list->AddItem(u"old", 0xFFFFFFFFu, 0, 0);
    std::vector<int32_t> ids(100, 0);
    ids[1] = 502;
    const Bytes m = List3803(ids);
    g_MyInfoState.ApplyMessengerList3803(m.data(), m.size());
    EXPECT_EQ(list->GetSize(), 1);
    list->SetVisible(true);
    g_MyInfoState.ApplyMessengerList3803(m.data(), m.size() - 1);
    EXPECT_EQ(list->GetSize(), 1);
    g_MyInfoState.ApplyMessengerList3803(m.data(), m.size());
    EXPECT_EQ(list->GetSize(), 0);
}

}  // namespace
