#pragma once
// The messenger window's controls clicked through the GUI harness, with the field connection
// at the loopback field server and the messenger connection at the loopback messenger server:
// the requests compared byte for byte, the refusals read from the box and the notice lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../windows/ButtonsSession.h"
#include "core/MapNumbers.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/PartyTable.h"
#include "protocol/RequestResults.h"
#include "stage/MyStage.h"
#include "support/GameListFixture.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListControl.h"
#include "ui/events/community/ChatRoomButtons.h"
#include "ui/events/community/FriendListButtons.h"
#include "ui/events/community/LetterButtons.h"
#include "ui/events/community/MemberSearch.h"
#include "ui/events/community/PartyOptions.h"

namespace fixture {

class CommunitySession : public ButtonsSession {
protected:
    void SetUp() override {
        ButtonsSession::SetUp();
        ResetCommunity();
        g_nTheme = 2, g_nStage = 1;
        ASSERT_TRUE(StartMessenger());
    }
    void TearDown() override {
        ResetCommunity();
        g_nTheme = g_nStage = 0;
        ButtonsSession::TearDown();
    }
    // Every value the messenger window's handlers keep, back to the start.
    static void ResetCommunity() {
        g_SystemMsg = CSystemMsg{};
        ClearLetterBuffers();
        g_dwLetterTextColour = kLetterTextColour;
        g_nOpenLetterIndex = 0;
        g_bChatRoomCreateMode = g_bChatRoomOptionsPending = false;
        g_nChatRoomListCooldown = 0;
        g_bChatRoomPanelShown = g_bChatRoomMinimised = g_bChatRoomSecondFlag = false;
        g_MyStage.m_bSidePanelOpen = 0;
        g_nChatRoomRowAction = 0;
        g_ChatRoom.Leave();
        g_MessengerServer.Community().m_RoomNumber = -1;
        g_CommunityValues.nSortColumn = 0;
        g_CommunityValues.bSortDescending = false;
        g_CommunityValues.nFriendCount = 0;
        std::memset(g_CommunityValues.aFriends, 0, sizeof g_CommunityValues.aFriends);
        g_nFriendSortRadioId = 71316;
        g_nFriendListLayout = 1;
        ResetFriendPlaces();
        g_PartyTable.Reset();
        PartyTable::SetInParty(false);
        g_nSelectedPartyMember = -1;
        g_bPartyMenuShown = false;
        g_CommunityValues.bPageFlagA = g_CommunityValues.bPageFlagB = false;
        ResetSearchResults();
        g_bFindNameForBlock = g_bParcelNameCheck = false;
    }
    // The messenger records of an opcode that arrived, waiting for n of them.
    std::vector<Bytes> Records(uint16_t opcode, size_t n) { return MessengerSent(opcode, n); }
    // The records of an opcode after a later request has arrived (nothing more will come).
    std::vector<Bytes> RecordsSettled(uint16_t opcode) {
        MSG_REQ_BARE marker;
        marker.wId = 3116;
        const size_t before = messenger.RequestsOf(3116).size();
        g_MessengerServer.SendBareRequest(marker);
        MessengerSent(3116, before + 1);
        std::vector<Bytes> out;
        for (const auto& r : messenger.RequestsOf(opcode)) out.push_back(r.record);
        return out;
    }
    static Bytes Record(uint16_t opcode, size_t size) {
        Bytes b(size, 0);
        b[0] = uint8_t(opcode), b[1] = uint8_t(opcode >> 8);
        return b;
    }
    static void PutText(Bytes& b, size_t at, const std::string& text) { std::memcpy(b.data() + at, text.data(), text.size()); }
    // An edit box of a dialog holding a text.
    CGUIIMEEditBox* Box(CGUIDialog* d, int id, const std::u16string& text, int x = 10, int y = 150) {
        CGUIIMEEditBox* e = nullptr;
        EXPECT_TRUE(d->AddIMEEditBox(id, u"", 200, 2000, x, y, 100, 16, true, &e));
        if (e) e->SetText(text.c_str());
        return e;
    }
    CGUIStatic* StaticOf(CGUIDialog* d, int id, const std::u16string& text) {
        CGUIStatic* s = nullptr;
        EXPECT_TRUE(d->AddStatic(id, 200, 150, nullptr, 0, true, &s));
        if (s) s->SetText(text.c_str());
        return s;
    }
    CGUIListControl* ListOf(CGUIDialog* d, int id, int columns, bool shown, int x = 10, int y = 40, int w = 300,
                            int h = 100) {
        CGUIListControl* l = nullptr;
        EXPECT_TRUE(d->AddListControl(id, x, y, w, h, columns, nullptr, 0, 0, &l));
        if (l) {
            for (int c = 0; c < columns; ++c) l->SetColumnWidth(c, w / columns);
            l->m_nItemHeight = 22;
            l->SetVisible(shown);
            l->UpdateRects();
        }
        return l;
    }
    static bool NoticeShown(int id) { return NoticeSlot(NumberedText(id)) >= 0; }
    static bool BoxSays(int kind, int id) { return MessageBoxShows(kind) && MessageBoxText() == NumberedText(id); }
};

}  // namespace fixture
