// The chat room's member list from the loopback messenger server: reply 3201 says whether the
// local player owns the room, and only the owner's click on another member opens the member
// menu 71519.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SmallFeatureSession.h"
#include "core/CharacterName.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "platform/WinCodes.h"
#include "protocol/MessengerCommunity.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "ui/CGUIListControl.h"

namespace {

using smallfix::Bytes;

// A 3201 reply: members "Ann" and "Bo", the room owned by `owner`.
Bytes Members3201(const std::string& owner) {
    Bytes m(344, 0);
    m[0] = 3201 & 0xFF, m[1] = 3201 >> 8;
    const char* names[] = {"Ann", "Bo"};
    for (int i = 0; i < 2; ++i) {
        m[2 + 25 * i] = 30;
        std::memcpy(m.data() + 3 + 25 * i, names[i], std::strlen(names[i]));
    }
    std::memcpy(m.data() + 252, owner.data(), owner.size());
    m[272] = 6, m[342] = 8;
    return m;
}

class ChatRoomOwnerMenu : public smallfix::SmallFeatureSession {
protected:
    void SetUp() override {
        SmallFeatureSession::SetUp();
        if (HasFatalFailure()) return;
        fixture::ResetMyInfoState();
        std::u16string(u"Ann").copy(g_MyInfoState.m_szName, 39);
        SetCharacterName(u"Ann");
        room.SetVisible(true);
        ASSERT_TRUE(room.AddListControl(71503, 0, 0, 300, 200, 3, nullptr, 0, 0, &list));
        list->SetVisible(true);
        menu.m_width = menu.m_height = 40;
        g_GUIManager.m_Dialogs.Add(&room);
        g_GUIManager.m_Dialogs.Add(&menu);
    }
    void TearDown() override {
        g_GUIManager.m_Dialogs.RemoveAll();
        g_ChatRoom.Leave();
        SetCharacterName(u"");
        fixture::ResetMyInfoState();
        SmallFeatureSession::TearDown();
    }
    // The room's member list as the server sends it.
    void Members(const std::string& owner) {
        list->RemoveAllItems();
        ASSERT_TRUE(messenger.SendRecord(Members3201(owner)));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return list->GetSize() == 2; }, 3000));
    }
    // A click released on a row: whether the member menu opened.
    bool ClickOpensMenu(int row) {
        menu.SetVisible(false);
        list->m_nSelStart = list->m_nSelected = row;
        list->HandleMouse(plat::WM_LBUTTONUP, 10, 10, 0, 0);
        return menu.IsVisible();
    }

    CGUIDialog room{71542};
    CGUIDialog menu{71519};
    CGUIListControl* list = nullptr;
};

TEST_F(ChatRoomOwnerMenu, OnlyTheOwnerOpensTheMenuOfAnotherMember) {
    const struct {
        const char* owner;
        bool owned;
    } cases[] = {{"Ann", true}, {"Bo", false}, {"Ann", true}};
    for (const auto& c : cases) {
        Members(c.owner);
        EXPECT_EQ(g_ChatRoom.bOwner, c.owned) << c.owner;
        EXPECT_EQ(ClickOpensMenu(1), c.owned) << "Bo's row, the room of " << c.owner;
        EXPECT_FALSE(ClickOpensMenu(0)) << "the player's own row, the room of " << c.owner;
    }
}

}  // namespace
