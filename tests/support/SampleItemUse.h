#pragma once
// The local field server's side of using items and of the storage: the sample consumables
// (page 3 as the sample pages send it, then potions in cell 2 and ammunition in cell 3), the storage item 8950602 on page 4,
// the charged flask and the package of the family samples in cell 6 of pages 3 and 4, a weapon on page 1
// and the storage contents. A use request takes one from its stack, the ammunition request
// selects the cell, and deposits, withdrawals and storage moves change both sides; each is
// answered with the changed pages and storage tab.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/SampleInventory.h"

namespace fixture {

class LoopbackFieldPeer;

class SampleItemUseServer {
public:
    SampleItemUseServer();
    // The sample pages 1, 3 and 4 and storage tab 0 as the server sends them after the entry.
    bool SendPages(LoopbackFieldPeer& peer) const;
    // Answers the requests not seen yet; the number answered.
    int AnswerRequests(LoopbackFieldPeer& peer);

    using Cell = SampleItemCell;
    const Cell& Page(int page, int slot) const { return m_pages.at(static_cast<size_t>(page - 1)).at(static_cast<size_t>(slot)); }
    const Cell& Storage(int tab, int slot) const { return m_storage.at(static_cast<size_t>(tab)).at(static_cast<size_t>(slot)); }

    // The consumables page and the chosen ammunition cell, for the move server to keep the same
    // page (SampleInventoryServer (Page3(), &AmmoSlot())).
    SampleItemPage& Page3() { return m_pages[2]; }
    int8_t& AmmoSlot() { return m_ammoSlot; }

private:
    bool SendPage(LoopbackFieldPeer& peer, int page) const;
    bool SendStorage(LoopbackFieldPeer& peer, int tab) const;
    Cell& At(int page, int slot) { return m_pages.at(static_cast<size_t>(page - 1)).at(static_cast<size_t>(slot)); }

    std::array<SampleItemPage, 5> m_pages{};
    std::array<std::array<Cell, 40>, 4> m_storage{};
    int8_t m_ammoSlot = -1;
    size_t m_seen = 0;
};

}  // namespace fixture
