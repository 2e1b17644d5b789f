/*
 * Gives tests both sides of the inventory: a dialog with tabs and item grid, registered with the
 * GUI manager while its object lives, and a small server that keeps item pages and answers the
 * client's requests. The Answer methods read the peer's whole request list, each from its own
 * position, so they can be called again after the client has acted. An accepted request changes
 * the cells first, with the ammunition place kept in step on page 3, and the page is then sent as
 * it stands.
 */
#include "support/SampleInventory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/ItemPageMessages.h"

namespace fixture {

ScopedInventoryWindow::ScopedInventoryWindow(int dialogId, int x, int y, bool withTabs)
    : m_window(std::make_unique<CGUIDialog>(dialogId)) {
    m_window->SetCallback(GameEvent);
    m_window->SetSize(256, 420);
    m_window->SetLocation(x, y);
    if (withTabs)
        for (int i = 0; i < 5; ++i) m_window->AddRadioButton(11001 + i, 1, 20 + 40 * i, 220, nullptr, 0, true, i == 0);
    m_window->AddInvenListBox(11007, 15, 257, 37, 37, 6, 4, &m_grid);
    if (m_grid) {
        m_grid->m_nBorder = m_grid->m_nMargin = 0;
        m_grid->m_nSBWidth = 16;
        m_grid->SetSize(226, m_grid->m_height);
        // Comes last, once the border, margin, scroll bar width and size hold their final values;
        // the height is the one the grid already had.
        m_grid->UpdateRects();
    }
    m_window->SetVisible(true);
    g_GUIManager.m_Dialogs.Add(m_window.get());
}

// The manager was given a bare pointer, so it is taken out here, before m_window is destroyed with
// the members. The place is looked up again because other dialogs may have come or gone; a
// negative one means the window has already left.
ScopedInventoryWindow::~ScopedInventoryWindow() {
    const int at = g_GUIManager.m_Dialogs.IndexOf(m_window.get());
    if (at >= 0) g_GUIManager.m_Dialogs.Remove(at);
}

CGUIRadioButton* ScopedInventoryWindow::Tab(int index) const { return m_window->GetRadioButton(11001 + index); }

void ScopedInventoryWindow::SelectTab(int index) {
    for (int i = 0; i < 5; ++i)
        if (CGUIRadioButton* r = Tab(i)) r->m_bChecked = i == index;
}

SampleInventoryServer::SampleInventoryServer() : m_page3(m_ownPage3) {
    m_page3[0] = {8820001, 20};
    m_page3[1] = {8810001, 5};
}

SampleInventoryServer::SampleInventoryServer(SampleItemPage& page3, int8_t* ammoSlot, SamplePetPage* page5)
    : m_page5(page5 ? page5 : &m_ownPage5), m_page3(page3), m_ammoSlot(ammoSlot) {}

int SampleInventoryServer::AnswerMoves(LoopbackFieldPeer& peer) {
    const std::vector<ClientRequest> all = peer.Requests();
    int answered = 0;
    // m_seen moves on for skipped requests too, so each is looked at once. It is an index into the
    // peer's list, which must therefore only grow.
    for (; m_seen < all.size(); ++m_seen) {
        const std::vector<uint8_t>& r = all[m_seen].packet;
        if (r.size() < 20 || r[2] != 108 || r[3] != 0) continue;
        const int srcPage = r[12], srcSlot = r[13], dstPage = r[14], dstSlot = r[15];
        // Only moves inside page 3 are kept by this server; a cell outside the page is refused.
        if (srcPage != 3 || dstPage != 3 || srcSlot >= 72 || dstSlot >= 72) continue;
        std::swap(m_page3[srcSlot], m_page3[dstSlot]);
        if (m_ammoSlot) {
            // The else matters: with the ammunition in cell 4 and a move from 4 to 9, the place
            // becomes 9, and a second plain test would then match the target and put it back to 4.
            if (*m_ammoSlot == srcSlot) *m_ammoSlot = static_cast<int8_t>(dstSlot);
            else if (*m_ammoSlot == dstSlot) *m_ammoSlot = static_cast<int8_t>(srcSlot);
        }
        if (SendPage3(peer)) ++answered;
    }
    return answered;
}

int SampleInventoryServer::AnswerSorts(LoopbackFieldPeer& peer) {
    const std::vector<ClientRequest> all = peer.Requests();
    int answered = 0;
    for (; m_sortsSeen < all.size(); ++m_sortsSeen) {
        const std::vector<uint8_t>& r = all[m_sortsSeen].packet;
        if (r.size() != 16 || (r[2] | r[3] << 8) != 697 || r[12] != 3) continue;
        // The chosen ammunition follows its item through the sort.
        const int32_t ammoItem = m_ammoSlot && *m_ammoSlot >= 0 ? m_page3[*m_ammoSlot].id : 0;
        // Empty cells count as equal and come after the items, and equal ids keep their order:
        // 8820001, 0, 8810001 becomes 8810001, 8820001, 0. The ammunition's id is read above
        // because its cell number means nothing once this has run.
        std::stable_sort(m_page3.begin(), m_page3.end(), [](const SampleItemCell& a, const SampleItemCell& b) {
            if ((a.id > 0) != (b.id > 0)) return a.id > 0;
            return a.id > 0 && a.id < b.id;
        });
        if (m_ammoSlot && ammoItem > 0)
            for (int s = 0; s < 72; ++s)
                if (m_page3[s].id == ammoItem) *m_ammoSlot = static_cast<int8_t>(s);
        if (SendPage3(peer)) ++answered;
    }
    return answered;
}

bool SampleInventoryServer::GiveOnPage3(LoopbackFieldPeer& peer, int32_t id, int16_t count) {
    SampleItemCell* cell = nullptr;
    for (SampleItemCell& c : m_page3)
        if (c.id == id) cell = &c;
    for (size_t s = 0; !cell && s < m_page3.size(); ++s)
        if (m_page3[s].id == 0) cell = &m_page3[s];
    if (!cell) return false;
    // Runs before the id is set, because a cell that does not hold this id yet must start from 0:
    // 20 plus 5 gives 25 on its own stack, but 5 in an empty cell.
    cell->count = static_cast<int16_t>((cell->id == id ? cell->count : 0) + count);
    cell->id = id;
    return SendPage3(peer);
}

SampleItemCell SampleInventoryServer::Page3Cell(int slot) const {
    return slot >= 0 && slot < 72 ? m_page3[static_cast<size_t>(slot)] : SampleItemCell{};
}

void SampleInventoryServer::TakeFromPage3(int slot, int16_t count) {
    if (slot < 0 || slot >= 72) return;
    SampleItemCell& cell = m_page3[static_cast<size_t>(slot)];
    cell.count = static_cast<int16_t>(cell.count - count);
    // From 20, taking 5 leaves 15; taking 20 or more clears the id and charge as well, and the
    // ammunition place goes with them.
    if (cell.count > 0) return;
    cell = {};
    if (m_ammoSlot && *m_ammoSlot == slot) *m_ammoSlot = -1;
}

// Page 3 as message 104, with the ammunition place: page 3 and the cell, or none.
bool SampleInventoryServer::SendPage3(LoopbackFieldPeer& peer) const {
    RecordBodyWriter page = ItemPageMessage(104);
    // Three columns of 72 lie end to end: ids from byte 12, counts from 12 + 4 x 72 = 300, charges
    // from 300 + 2 x 72 = 444.
    for (int s = 0; s < 72; ++s)
        page.Put<int32_t>(12 + 4 * s, m_page3[s].id)
            .Put<int16_t>(300 + 2 * s, m_page3[s].count)
            .Put<int32_t>(444 + 4 * s, m_page3[s].charge);
    const int8_t ammo = m_ammoSlot ? *m_ammoSlot : -1;
    page.Put<int8_t>(1092, ammo < 0 ? -1 : 3).Put<int8_t>(1093, ammo);
    return peer.SendMessage(GamePacket(104, page.Bytes()), true);
}

bool SampleInventoryServer::OwnPetPage::SendPetPage(LoopbackFieldPeer& peer) const {
    // The pet page's item ids; its other columns stay empty.
    RecordBodyWriter page = ItemPageMessage(106);
    for (int s = 0; s < 72; ++s) page.Put<int32_t>(12 + 4 * s, cells[static_cast<size_t>(s)].id);
    return peer.SendMessage(GamePacket(106, page.Bytes()), true);
}

int SampleInventoryServer::AnswerPetMoves(LoopbackFieldPeer& peer) {
    const std::vector<ClientRequest> all = peer.Requests();
    int answered = 0;
    for (; m_petMovesSeen < all.size(); ++m_petMovesSeen) {
        const std::vector<uint8_t>& r = all[m_petMovesSeen].packet;
        // AnswerMoves reads the same 108 requests but takes only moves from page 3 to page 3, so
        // no request is answered by both.
        if (r.size() < 20 || r[2] != 108 || r[3] != 0) continue;
        const int srcPage = r[12], srcSlot = r[13], dstPage = r[14], dstSlot = r[15];
        if (srcSlot >= 72 || dstSlot != 0) continue;
        if (srcPage == 5 && dstPage == 88) {
            if (m_page5->PetPageItem(srcSlot) <= 0) continue;
            m_page5->EmptyPetPageCell(srcSlot);
            if (m_page5->SendPetPage(peer)) ++answered;
        } else if (srcPage == 3 && dstPage == 12) {
            if (m_page3[srcSlot].id <= 0) continue;
            m_page3[srcSlot] = {};
            if (m_ammoSlot && *m_ammoSlot == srcSlot) *m_ammoSlot = -1;
            if (SendPage3(peer)) ++answered;
        }
    }
    return answered;
}

}  // namespace fixture
