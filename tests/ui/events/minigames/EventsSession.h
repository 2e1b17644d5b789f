#pragma once
// The event windows' buttons clicked through the GUI harness with the field connection at the
// loopback field server: the event shops, the Vuvovudi Doruvod entry, the integrated event
// window and the look window, built as windows of the test's own.
#include "../services/ExchangeShopSession.h"

#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "net/PacketSeq.h"
#include "protocol/PartyTable.h"

namespace fixture {

class EventsSession : public ExchangeShopSession {
protected:
    void TearDown() override {
        PartyTable::SetInParty(false);
        g_PartyTable.Reset();
        ExchangeShopSession::TearDown();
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
};

}  // namespace fixture
