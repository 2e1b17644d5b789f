#pragma once
// The messenger window's action handlers clicked through the GUI harness, with the field and
// messenger connections at their loopback peers; every value the handlers keep starts empty
// and is emptied again at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../community/CommunitySession.h"
#include "game/MyInfoState.h"
#include "gui/CGUIComboBox.h"
#include "stage/MyStage.h"
#include "support/PumpMessages.h"
#include "ui/handlers/messenger/ChatRoomActions.h"
#include "ui/handlers/messenger/FriendActions.h"
#include "ui/handlers/messenger/LetterActions.h"
#include "ui/handlers/messenger/MessengerPopups.h"
#include "ui/handlers/messenger/RegionRooms.h"

namespace fixture {

class MessengerActionsSession : public CommunitySession {
protected:
    void SetUp() override {
        CommunitySession::SetUp();
        ResetMessengerActions();
        window = Window(71300, 0, 0, 500, 400);
    }
    void TearDown() override {
        ResetMessengerActions();
        CommunitySession::TearDown();
    }
    static void ResetMessengerActions() {
        g_nFriendInfoNumber = 0;
        g_MyInfoState.m_nGuildWarState = 0;  // no guild war, as entering the world leaves it
        g_nLetterSel = 0;
        std::memset(g_InviteNames, 0, sizeof g_InviteNames);
        g_nChatRoomUnread = 0;
        g_nRegionRoomCode = 0;
        g_anItemPopupEntry[0] = g_anItemPopupEntry[1] = 0;
        g_abItemPopupFlag[0] = g_abItemPopupFlag[1] = 0;
        CommunityValues& v = g_CommunityValues;
        v.bPageFlagA = v.bPageFlagB = false;
        v.nPageValue = 0;
        std::memset(v.szPage17Name, 0, sizeof v.szPage17Name);
        v.nPageState = 0;
        v.bFriendInvitesPending = false;
        std::memset(v.anFriendChannel, 0, sizeof v.anFriendChannel);
        std::memset(v.anFriendGuild, 0, sizeof v.anFriendGuild);
        g_MyStage.m_sMarkedRow = 0;
        g_MyStage.m_sPopupRow = 0;
        g_MyStage.ClearItemListA();
        g_MyStage.ClearItemListB();
        g_MyStage.m_strTakenName.clear();
        g_MyStage.m_strSearchName.clear();
        std::memset(g_MessengerServer.Community().m_PageRecord, 0, sizeof g_MessengerServer.Community().m_PageRecord);
        std::memset(g_MessengerServer.Community().m_InfoRecord, 0, sizeof g_MessengerServer.Community().m_InfoRecord);
        std::memset(g_MessengerServer.Community().m_NameList1, 0, sizeof g_MessengerServer.Community().m_NameList1);
        std::memset(g_MessengerServer.Community().m_szLast3919Target, 0,
                    sizeof g_MessengerServer.Community().m_szLast3919Target);
    }
    // A list row of column texts; checked rows carry the selected flag.
    static void AddRow(CGUIListControl* list, const std::vector<std::u16string>& columns, bool checked = false,
                       int32_t key = 0) {
        const int at = list->GetSize();
        list->AddItemEx(columns.empty() ? u"" : columns[0].c_str(), u"", key, 0, 0, 0xFFFFFFFFu, 0);
        for (size_t c = 1; c < columns.size(); ++c) list->SetItemText(at, static_cast<int>(c), columns[c].c_str());
        list->GetItem(at)->bSelected = checked;
    }
    // A messenger record of an opcode with a 20-byte name at 2 (and zeros up to size).
    static Bytes NameRecord(uint16_t opcode, const std::string& name, size_t size = 22) {
        Bytes b = Record(opcode, size);
        PutText(b, 2, name);
        return b;
    }
    CGUIComboBox* ComboIn(CGUIDialog* d, int id, int y) {
        CGUIComboBox* c = nullptr;
        EXPECT_TRUE(d->AddComboBox(id, 10, y, 120, 18, nullptr, 0, 0, &c));
        if (c) c->SetVisible(true);
        return c;
    }
    static std::vector<std::u16string> Items(CGUIComboBox* c) {
        std::vector<std::u16string> out;
        for (int i = 0; c && i < c->GetNumItems(); ++i) out.push_back(c->GetItem(i)->szText);
        return out;
    }
    static uint32_t LineColour(int id) {
        const int slot = NoticeSlot(NumberedText(id));
        return slot < 0 ? 0 : g_SystemMsg.GetColor(slot) & 0xFFFFFFu;
    }

    // Numbered texts with some of the test's own.
    static std::vector<std::pair<int32_t, std::string>> Join(std::vector<std::pair<int32_t, std::string>> numbered,
                                                             const std::vector<std::pair<int32_t, std::string>>& own) {
        numbered.insert(numbered.end(), own.begin(), own.end());
        return numbered;
    }

    // Pumps while a local server answers what has arrived, its log lines kept, until the
    // condition holds.
    template <class Server>
    bool ServeUntil(Server& server, const std::function<bool()>& done) {
        return PumpMessagesUntil(
            [&] {
                for (const std::string& line : server.Serve()) m_served.push_back(line);
                return done();
            },
            3000);
    }
    bool Logged(const std::string& line) const {
        return std::find(m_served.begin(), m_served.end(), line) != m_served.end();
    }
    // The box of the answer to what `act` sent, once it has come.
    template <class Server>
    bool Answered(Server& server, const std::function<void()>& act, int text) {
        g_MessageBoxDialog.SetVisible(false);
        act();
        return ServeUntil(server, [&] { return BoxSays(31102, text); });
    }

    CGUIDialog* window = nullptr;
    std::vector<std::string> m_served;
};

}  // namespace fixture
