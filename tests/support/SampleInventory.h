#pragma once
// The inventory as the dialog builder lays it out: dialog 11000 with its five tab buttons
// 11001-11005 and grid 11007 (15, 257; 37 x 37 cells, 6 x 4, width 226, scroll bar 16),
// registered with the GUI manager for as long as the object lives.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

class CGUIDialog;
class CGUIInvenListBox;
class CGUIRadioButton;

namespace fixture {

class ScopedInventoryWindow {
public:
    explicit ScopedInventoryWindow(int dialogId = 11000, int x = 0, int y = 0, bool withTabs = true);
    ~ScopedInventoryWindow();
    ScopedInventoryWindow(const ScopedInventoryWindow&) = delete;
    ScopedInventoryWindow& operator=(const ScopedInventoryWindow&) = delete;

    CGUIDialog* Window() const { return m_window.get(); }
    CGUIInvenListBox* Grid() const { return m_grid; }
    // Checks tab button 11001 + index (0-4) alone; -1 unchecks all.
    void SelectTab(int index);
    CGUIRadioButton* Tab(int index) const;

private:
    std::unique_ptr<CGUIDialog> m_window;
    CGUIInvenListBox* m_grid = nullptr;
};

class LoopbackFieldPeer;

// One cell of a sample item page: the item id, its stack count and, on the consumables page, the
// charge a charged item holds.
struct SampleItemCell {
    int32_t id = 0;
    int16_t count = 0;
    int32_t charge = 0;
};
using SampleItemPage = std::array<SampleItemCell, 72>;

// The fifth page (the pets) as a server keeps it: the item of a cell, a cell emptied with every
// field of its item, and the page sent as it is now (message 106).
class SamplePetPage {
public:
    virtual ~SamplePetPage() = default;
    virtual int32_t PetPageItem(int slot) const = 0;
    virtual void EmptyPetPageCell(int slot) = 0;
    virtual bool SendPetPage(LoopbackFieldPeer& peer) const = 0;
};

// The local field server's side of item moves on the consumables page: each move request within
// the page that arrived since the last call swaps two cells and is answered with the page
// message (104).
class SampleInventoryServer {
public:
    // Its own page 3 as the sample pages send it (two potions in cells 0 and 1).
    SampleInventoryServer();
    // Moves change a page 3 that another sample server keeps (and outlives this one), so its
    // cells survive a move; the chosen ammunition cell, when given, is answered and follows
    // its item. A pet page given is kept there too (the one the entry filled); else this server
    // keeps its own, empty until filled (Page5).
    explicit SampleInventoryServer(SampleItemPage& page3, int8_t* ammoSlot = nullptr, SamplePetPage* page5 = nullptr);
    SampleInventoryServer(const SampleInventoryServer&) = delete;
    SampleInventoryServer& operator=(const SampleInventoryServer&) = delete;
    // Answers the moves among the peer's requests not seen yet; the number answered.
    int AnswerMoves(LoopbackFieldPeer& peer);
    // Answers each sort of the consumables tab (request 697, tab 3) not seen yet with the page
    // message of its items in id order, the empty cells last; the number answered.
    int AnswerSorts(LoopbackFieldPeer& peer);
    // The pet-slot moves not seen yet: a pet item of page 5 put on the pet (target page 88,
    // slot 0) leaves page 5 and is answered with the pet page (106); a companion food of page 3
    // given to the pet (target page 12, slot 0) leaves page 3 and is answered with page 3 (104).
    // A move of an empty cell is refused. The number answered.
    int AnswerPetMoves(LoopbackFieldPeer& peer);
    // The pet page this server keeps when it is given none (empty until filled).
    SampleItemPage& Page5() { return m_ownPage5.cells; }
    // An item the server hands the player (a cash purchase) put on page 3, on its own stack
    // or in the first empty cell, and page 3 sent (104); false when the page is full.
    bool GiveOnPage3(LoopbackFieldPeer& peer, int32_t id, int16_t count);
    // A cell of page 3 as the server keeps it; an empty cell outside the page.
    SampleItemCell Page3Cell(int slot) const;
    // Items that leave page 3 (given away): `count` taken from the cell, which empties at none
    // left; the page goes out with the next page message.
    void TakeFromPage3(int slot, int16_t count);

private:
    bool SendPage3(LoopbackFieldPeer& peer) const;
    // Its own pet page: the items' ids, the page message with them alone.
    struct OwnPetPage : SamplePetPage {
        SampleItemPage cells{};
        int32_t PetPageItem(int slot) const override { return cells[static_cast<size_t>(slot)].id; }
        void EmptyPetPageCell(int slot) override { cells[static_cast<size_t>(slot)] = {}; }
        bool SendPetPage(LoopbackFieldPeer& peer) const override;
    };
    OwnPetPage m_ownPage5;
    SamplePetPage* m_page5 = &m_ownPage5;
    size_t m_petMovesSeen = 0;
    SampleItemPage m_ownPage3{};
    SampleItemPage& m_page3;
    int8_t* m_ammoSlot = nullptr;
    size_t m_seen = 0;
    size_t m_sortsSeen = 0;
};

}  // namespace fixture
