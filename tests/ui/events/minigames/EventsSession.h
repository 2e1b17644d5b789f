#pragma once
// The event windows' buttons clicked through the GUI harness with the field connection at the
// loopback field server: the event shops, the Vuvovudi Doruvod entry, the integrated event
// window and the look window, built as windows of the test's own.
#include "../services/ServicesSession.h"

#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "net/PacketSeq.h"
#include "protocol/PartyTable.h"

namespace fixture {

class EventsSession : public ServicesSession {
protected:
    void TearDown() override {
        PartyTable::SetInParty(false);
        g_PartyTable.Reset();
        ServicesSession::TearDown();
    }
    // A shop window with its exchange and exit buttons and one row: the left cell (selected)
    // with the reward and price, the right cell one more of each.
    CGUIDialog* Shop(int dialogId, int exchangeId, int exitId, int listId, int32_t npc, int32_t reward, int32_t price) {
        CGUIDialog* d = Window(dialogId, 0, 300, 400, 300);
        Btn(d, exchangeId)->m_nKeptValue = npc;
        Btn(d, exitId);
        m_list = ListOf(d, listId);
        m_list->AddItemPair(reward, price);
        m_list->AddItemPair(reward + 1, price + 1);
        Pick(0, 0);
        return d;
    }
    void Pick(int row, int cell) {
        m_list->m_nSelected = row;
        m_list->m_cSelHalf = static_cast<int8_t>(cell);
    }
    static Bytes ExchangeRequest(int32_t npc, int32_t reward, int32_t third) {
        Bytes b = Blank(376, 24);
        Put32(b, 12, npc);
        Put32(b, 16, reward);
        Put32(b, 20, third);
        return b;
    }
    // The inventory window with its tab radios 11001-11004, shown on the first.
    CGUIDialog* Inventory() {
        CGUIDialog* inv = Window(11000, 420, 0, 200, 100);
        for (int tab = 1; tab <= 4; ++tab) {
            CGUIRadioButton* r = nullptr;
            EXPECT_TRUE(inv->AddRadioButton(11000 + tab, 1, 10 + 30 * tab, 10, Sprite({{20, 20, 0x808080}, {20, 20, 0xFFFFFF}}),
                                            0, true, tab == 1, &r));
        }
        inv->UpdateRects();
        return inv;
    }
    static bool TabChecked(CGUIDialog* inv, int tab) {
        CGUIRadioButton* r = inv->GetRadioButton(11000 + tab);
        return r && r->GetChecked();
    }
    static uint32_t Seq() { return g_PacketSeq; }

    CGUIListBoxMCol* m_list = nullptr;
};

}  // namespace fixture
