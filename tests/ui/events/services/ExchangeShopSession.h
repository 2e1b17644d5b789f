#pragma once
// The exchange shops clicked on shop windows of the test's own: a window with its exchange and
// exit buttons and a list of one row, and the exchange request (376) the shops send.
#include "ServicesSession.h"

#include "ui/CGUIListBoxMCol.h"

namespace fixture {

class ExchangeShopSession : public ServicesSession {
protected:
    // The left cell (selected) holds the reward and price, the right cell one more of each.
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

    CGUIListBoxMCol* m_list = nullptr;
};

}  // namespace fixture
