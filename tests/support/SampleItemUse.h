#pragma once
// The local field server's side of using items and of the storage: the sample consumables
// (page 3 as the sample pages send it, then potions in cell 2 and ammunition in cell 3), the storage item 8950602 on page 4,
// the charged flask and the package of the family samples in cell 6 of pages 3 and 4, the first
// page (its own first-page server, whose page the entry sends), the second and fifth pages as the
// entry's item pages hold them, and the storage contents. A use request takes one from its stack, the
// ammunition request selects the cell, and deposits, withdrawals (a part of a stack when the
// request's count is less) and storage moves change both sides; each is answered with the changed pages and storage tab, every other item of a page
// kept with its fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/SampleEquipMoves.h"
#include "support/SampleInventory.h"

namespace fixture {

class LoopbackFieldPeer;

// The time each storage page message gives its page: none, the page is open for good.
constexpr int32_t kSampleStorageNoTimeLimit = -1;

class SampleItemUseServer : public SamplePetPage {
public:
    SampleItemUseServer();
    SampleItemUseServer(const SampleItemUseServer&) = delete;
    SampleItemUseServer& operator=(const SampleItemUseServer&) = delete;
    // The sample pages 1, 3 and 4 and the four storage tabs as the server sends them after the
    // entry.
    bool SendPages(LoopbackFieldPeer& peer) const;
    // Answers the requests not seen yet; the number answered.
    int AnswerRequests(LoopbackFieldPeer& peer);

    using Cell = SampleItemCell;
    // A cell of a page (pages 1 and 2 hold whole items: count 1; so do page 5's pets).
    Cell Page(int page, int slot) const;
    const Cell& Storage(int tab, int slot) const { return m_storage.at(static_cast<size_t>(tab)).at(static_cast<size_t>(slot)); }

    // The consumables page and the chosen ammunition cell, for the move server to keep the same
    // page (SampleInventoryServer (Page3(), &AmmoSlot())).
    SampleItemPage& Page3() { return m_pages[2]; }
    int8_t& AmmoSlot() { return m_ammoSlot; }
    // The first page and the moves between it and the worn items, for the move and store
    // servers to keep the same page.
    SampleEquipMoves& FirstPage() { return m_first; }
    // Page 4, for the elder's trades to spend the coupons and tokens it holds, and a page sent
    // as it is now (its message, 102-106).
    SampleItemPage& Page4() { return m_pages[3]; }
    // The fifth page the entry filled, for the move server's pet-slot moves
    // (SampleInventoryServer (Page3(), &AmmoSlot(), this)): a pet put on the pet leaves it with
    // its fields, and the page goes out whole.
    int32_t PetPageItem(int slot) const override { return slot >= 0 && slot < 72 ? Page(5, slot).id : 0; }
    void EmptyPetPageCell(int slot) override;
    bool SendPetPage(LoopbackFieldPeer& peer) const override { return SendPage(peer, 5); }
    bool SendItemPage(LoopbackFieldPeer& peer, int page) const { return page >= 1 && page <= 5 && SendPage(peer, page); }

private:
    // What a stored item of page 1, 2 or 5 keeps of its page's fields, to take back with it.
    struct Stored {
        int page = 0;
        std::vector<uint8_t> fields;
    };
    bool SendPage(LoopbackFieldPeer& peer, int page) const;
    bool SendStorage(LoopbackFieldPeer& peer, int tab) const;
    Cell& At(int page, int slot) { return m_pages.at(static_cast<size_t>(page - 1)).at(static_cast<size_t>(slot)); }
    // The body of page 1 or 2.
    std::vector<uint8_t>& Body(int page) { return page == 1 ? m_first.Page1Body() : m_page2; }
    const std::vector<uint8_t>& Body(int page) const { return page == 1 ? m_first.Page1Body() : m_page2; }
    // Takes an item out of a cell of any page (with its fields on pages 1 and 2); false when the
    // cell is empty.
    bool Take(int page, int slot, Cell* cell, Stored* stored);
    // The stack count of a cell of pages 3-5.
    void SetCount(int page, int slot, int16_t count);
    // Puts one into an empty cell; false when the cell is taken.
    bool Put(int page, int slot, const Cell& cell, const Stored& stored);

    SampleEquipMoves m_first;
    std::vector<uint8_t> m_page2;
    // The fifth page's message body, its columns as the entry's item pages hold them.
    std::vector<uint8_t> m_page5;
    std::array<SampleItemPage, 5> m_pages{};
    std::array<std::array<Cell, 40>, 4> m_storage{};
    std::array<std::array<Stored, 40>, 4> m_stored{};
    int8_t m_ammoSlot = -1;
    size_t m_seen = 0;
};

}  // namespace fixture
