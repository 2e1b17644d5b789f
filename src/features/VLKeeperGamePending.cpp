/*
 * Implements the board lookup, the timer restart and the two message lists, while button presses
 * and peer messages are only tallied in m_Calls. Each tally overwrites the arguments of the call
 * before it, so only the latest ones can be read back.
 */
#include "features/VLKeeperGamePending.h"

#include <string>

#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIScrollBar.h"
#include "gui/GuiEvents.h"
#include "protocol/MessengerReplyKit.h"

VLKeeperGame* g_pVLKeeperGame = nullptr;

VLKeeperGame::VLKeeperGame() = default;

VLKeeperGame::Cell* VLKeeperGame::At(int side, int x, int y) {
    if (side < 0 || side > 1 || x < 0 || x >= kSide || y < 0 || y >= kSide) return nullptr;
    // Cells are stored row by row: x 3, y 2 is index 3 + 8 * 2 = 19.
    return &m_aBoards[side][x + kSide * y];
}

const VLKeeperGame::Cell* VLKeeperGame::At(int side, int x, int y) const {
    return const_cast<VLKeeperGame*>(this)->At(side, x, y);
}

void VLKeeperGame::PressButton(VLKeeperPlayer& p, int button, int kind) {
    ++m_Calls.nPresses;
    m_Calls.nPressPlayer = Side(p);
    m_Calls.nPressButton = button;
    m_Calls.nPressKind = kind;
}

void VLKeeperGame::SendDeselect(int kind) {
    ++m_Calls.nDeselects;
    m_Calls.nDeselectKind = kind;
}

void VLKeeperGame::SendSwap(int kind, int chosenX, int chosenY, int x, int y, int pieceA, int pieceB) {
    ++m_Calls.nSwaps;
    const int v[7] = {kind, chosenX, chosenY, x, y, pieceA, pieceB};
    for (int i = 0; i < 7; ++i) m_Calls.anSwap[i] = v[i];
}

void VLKeeperGame::SendChoice(int kind, int x, int y) {
    ++m_Calls.nChoices;
    m_Calls.anChoice[0] = kind, m_Calls.anChoice[1] = x, m_Calls.anChoice[2] = y;
}

void VLKeeperGame::RestartTimer(int timer) {
    // A base of 30 gives 1200 ticks; other timer numbers change nothing.
    if (timer == 2) m_nTimer2Count = m_nTimer2Base * 40;
}

namespace {
// Null when the dialog or control is missing, or when the control is not a list box.
CGUIListBox* ListOf(int dialog, int list) {
    CGUIDialog* d = FindGameDialog(dialog);
    return d ? dynamic_cast<CGUIListBox*>(d->GetControl(list, GUI_CONTROL_LISTBOX)) : nullptr;
}
}  // namespace

void VLKeeperGame::AddLine(const char16_t* text, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // Alpha takes the top byte: a 255, r 255, g 128, b 0 packs to 0xFFFF8000.
    const uint32_t colour = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    msgr::WrappedIntoBox(ListOf(29262, 29283), text ? text : u"", 187, colour);
}

void VLKeeperGame::AddSystemLine(const char16_t* text, uint32_t colour) {
    if (CGUIListBox* list = ListOf(29249, 29260)) {
        list->AddItem(text ? text : u"", colour, 0);
        list->GetScrollBar()->ScrollToEnd();
    }
}
