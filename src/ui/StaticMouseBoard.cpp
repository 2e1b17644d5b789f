/*
 * Turns a left release or right press on the mini-game board statics into game moves.
 * BoardStaticMouse sorts by id: 29224 goes to OmokClick, which places the stone in the local
 * match, writes result lines to the list and sends the packets, while the other boards and buttons
 * act on the CVLKeeper object through IdleSide, which decides whether the local player may move.
 * The helpers keep no state of their own; it lives in g_OmokGame, the match and g_pVLKeeper.
 */
#include "ui/StaticMouseBoard.h"

#include <cstdlib>
#include <string>

#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIScrollBar.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/COmokGame.h"
#include "protocol/COmokMatch.h"
#include "protocol/OmokMessages.h"
#include "tables/StringTbl.h"

namespace boardmouse {

// The Win32 values of WM_LBUTTONUP and WM_RBUTTONDOWN.
constexpr uint32_t kBoardLeftUp = 514, kBoardRightDown = 516;
constexpr uint32_t kGreen = 0xFF00C800;
constexpr int kOmokBoard = 29224, kOmokWindow = 29223, kOmokList = 29229;
// 398 / 21 gives 19 cells a side: the last accepted pixel, 397, falls in cell 18, which is one
// pixel narrower than the others.
constexpr int kOmokPixels = 398, kOmokCell = 21;
// The turn timer starts at 1200; the first 40 ticks of a turn take no click.
constexpr int kClickBelow = 1160;
constexpr int kFreeGames = 20;

std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// A static's position is relative to its dialog, so the dialog's corner is added to reach the
// screen coordinates of the mouse.
int OriginX(const CGUIStatic& s) { return (s.m_pDialog ? s.m_pDialog->m_x : 0) + s.m_x; }
int OriginY(const CGUIStatic& s) { return (s.m_pDialog ? s.m_pDialog->m_y : 0) + s.m_y; }

// Null while the window or its list is missing; AddLine and ScrollToEnd then do nothing, so a move
// does not depend on the list.
CGUIListBox* OmokList() {
    CGUIDialog* d = FindGameDialog(kOmokWindow);
    return d ? static_cast<CGUIListBox*>(d->GetControl(kOmokList, 9)) : nullptr;
}

void AddLine(const std::u16string& text) {
    if (CGUIListBox* list = OmokList()) list->AddItem(text.c_str(), kGreen, 0);
}
void ScrollToEnd() {
    if (CGUIListBox* list = OmokList()) list->GetScrollBar()->ScrollToEnd();
}

// x and y are board cells, 0 to 18, not pixels.
void SendMove(int x, int y) {
    PKT_OMOK_MOVE r;
    r.Init();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<int32_t>(16, g_nSelectedPlayerId);
    r.Set<int32_t>(20, 10);
    r.Set<int32_t>(24, x);
    r.Set<int32_t>(28, y);
    r.Set<int32_t>(32, -1);
    g_FieldServer.Send(r.Data(), PKT_OMOK_MOVE::kSize);
}

// OmokClick passes 1 for the local player's win and 2 for a draw.
void SendResult(int16_t result) {
    PKT_OMOK_RESULT r;
    r.Init();
    r.Set<int32_t>(12, g_nSelectedPlayerId);
    r.Set<int16_t>(16, result);
    r.Set<int16_t>(18, 0);
    g_FieldServer.Send(r.Data(), PKT_OMOK_RESULT::kSize);
}

std::u16string MyName() { return g_pMyPlayer ? std::u16string(g_pMyPlayer->m_szName.c_str()) : std::u16string(); }

void OmokClick(const CGUIStatic& s, int x, int y) {
    COmokGame& game = g_OmokGame;
    COmokMatch* match = game.GetMatch();
    if (!game.IsActive() || game.m_nState != 2 || !match || !g_pMyPlayer || !game.IsMyTurn() ||
        game.m_nTurnTimer >= kClickBelow)
        return;
    // A point left of or above the board counts as column or row 0, while one past the right or
    // lower edge is dropped. 50 pixels in gives 50 / 21 = cell 2.
    const int dx = x - OriginX(s) < 0 ? 0 : x - OriginX(s);
    const int dy = y - OriginY(s) < 0 ? 0 : y - OriginY(s);
    if (dx >= kOmokPixels || dy >= kOmokPixels) return;
    const int cx = dx / kOmokCell, cy = dy / kOmokCell;
    // The local board judges the stone first; nothing is sent or marked unless it answers kPlaced.
    const int placed = match->Place(cx, cy);
    if (placed == COmokBoard::kDoubleThree || placed == COmokBoard::kOccupied) {
        ShowMessageBox(Text(placed == COmokBoard::kDoubleThree ? 1030055 : 1030060), 31102, 1, 0, 0, 0, 0, 0.0f,
                       0.0f, -1);
        return;
    }
    // A stone the board refused for any other reason is not told to the opponent either.
    if (placed != COmokBoard::kPlaced) return;
    game.m_nLastStoneX = cx, game.m_nLastStoneY = cy;
    game.m_nStoneMarker = 0;
    const bool validGame = g_nSelectedPlayerId != -1;
    const int winner = match->GetWinner();
    // A winner rules out a draw, so a last stone that fills the board and also wins counts as a
    // win.
    const bool draw = winner == 0 && match->IsFull();
    if (winner != 0 && winner == COmokGame::MyColour()) {
        game.SetState(3);
        AddLine(FormatFilled(Text(1030008), {MyName()}));
        // Match counts up to 18 fill in 2, 19 fills in 1, and from 20 on the line is left out.
        if (game.m_nMatchCount < kFreeGames)
            AddLine(FormatFilled(Text(1030017), {int64_t{game.m_nMatchCount == kFreeGames - 1 ? 1 : 2}}));
        ScrollToEnd();
        PlayEffectSound(44, u"sound/PET_Effect/LM0102.wav");
        // The result leaves before the move that caused it, which is sent further down.
        if (validGame) SendResult(1);
    } else if (draw) {
        game.SetState(3);
        AddLine(FormatFilled(Text(1030016), {MyName()}));
        if (game.m_nMatchCount < kFreeGames) AddLine(Text(1030007));
        PlayEffectSound(500, u"sound/ETC/omok_draw.wav");
        ScrollToEnd();
        // A result about no game would name no opponent.
        if (validGame) SendResult(2);
    }
    // With no opponent selected the stone stays on the local board, but no move is sent and the
    // turn timer is not restarted.
    if (g_nSelectedPlayerId < 0) return;
    SendMove(cx, cy);
    // A win or a draw has played its own sound already, so the stone's sound is kept for moves
    // that go on with the game.
    if (winner == 0 && !draw) {
        if (g_pMyPlayer->m_byOmokColour == 1) PlayEffectSound(43, u"sound/PET_Effect/LM0101.wav");
        else PlayEffectSound(46, u"sound/PET_Effect/LM0201.wav");
    }
    game.m_nTurnTimer = COmokGame::kTurnFrames;
    PlayEffectSound(501, u"sound/ETC/omok_turn.wav");
}

// ---- VLKeeper ----

struct Board {
    int pixels, cell;
};
// Both boards are 8 by 8: 328 / 41 and 248 / 31.
Board BoardOf(int id) { return id == 29254 ? Board{328, 41} : Board{248, 31}; }

// The cell under the point, false outside the board.
bool CellAt(const CGUIStatic& s, int x, int y, int* cx, int* cy) {
    const Board b = BoardOf(s.m_nID);
    const int dx = x - OriginX(s), dy = y - OriginY(s);
    if (dx < 0 || dy < 0 || dx >= b.pixels || dy >= b.pixels) return false;
    *cx = dx / b.cell, *cy = dy / b.cell;
    return true;
}

// Tests a 32 by 32 square at an offset within the static, using the global cursor position and not
// the message's point.
bool CursorIn(const CGUIStatic& s, int bx, int by) {
    const int left = OriginX(s) + bx, top = OriginY(s) + by;
    return g_nMouseX >= left && g_nMouseX < left + 32 && g_nMouseY >= top && g_nMouseY < top + 32;
}

// The side an id acts for while the local player may move on it, null otherwise: the
// single-player statics in state 5, the duel statics in state 12 for the side the player plays.
VLKeeperSide* IdleSide(CVLKeeper& g, int id) {
    VLKeeperSide* side = nullptr;
    if (id == 29251 || id == 29254) {
        if (g.m_nState == 5) side = &g.m_SideA;
    } else if (g.m_nState == 12) {
        // 29264 and 29270 belong to side A, the other duel ids to side B; a press on the
        // opponent's statics gives null.
        const bool first = id == 29264 || id == 29270;
        if (first == (g.m_bSideA != 0)) side = first ? &g.m_SideA : &g.m_SideB;
    }
    return side && side->nPhase == -1 ? side : nullptr;
}

void Buttons(CVLKeeper& g, CGUIStatic& s) {
    VLKeeperSide* side = IdleSide(g, s.m_nID);
    if (!side) return;
    // A cell already chosen on the board is dropped before a trick is tried, even when the cursor
    // is over none of the buttons.
    if (side->HasFirstCell()) side->ClearCells();
    if (s.m_nID == 29251) {
        for (int k = 0; k < 3; ++k)
            if (CursorIn(s, 38 * k, 0)) g.UseTrick(*side, k, 0);
        return;
    }
    // Two columns of three, counted downwards: k = 4 is the square at (38, 38).
    for (int k = 0; k < 6; ++k)
        if (CursorIn(s, 38 * (k / 3), 38 * (k % 3))) g.UseTrick(*side, k, 1);
}

void BoardClick(CVLKeeper& g, const CGUIStatic& s, int x, int y) {
    VLKeeperSide* side = IdleSide(g, s.m_nID);
    if (!side) return;
    int cx = 0, cy = 0;
    const bool inside = CellAt(s, x, y, &cx, &cy);
    // Off the board only a chosen cell is dropped.
    if (!inside && !side->HasFirstCell()) return;
    // Off the board cx and cy are still 0, so the inside flag must be read before them.
    g.ClickBoard(cx, cy, inside);
}

}  // namespace boardmouse

bool BoardStaticId(int id) { return id == 29224 || (id >= 29251 && id <= 29279); }

bool BoardStaticMouse(CGUIStatic& s, uint32_t msg, int x, int y) {
    using namespace boardmouse;
    const int id = s.m_nID;
    if (!BoardStaticId(id)) return false;
    // Handled before the g_pVLKeeper test, since the omok board must work while that object does
    // not exist.
    if (msg == kBoardLeftUp && id == kOmokBoard) {
        OmokClick(s, x, y);
        return false;
    }
    CVLKeeper* g = g_pVLKeeper;
    if (!g) return false;
    if (msg == kBoardLeftUp) {
        if (id == 29251 || id == 29264 || id == 29265) Buttons(*g, s);
        else if (id == 29254 || id == 29270 || id == 29271) BoardClick(*g, s, x, y);
    } else if (msg == kBoardRightDown && (id == 29254 || id == 29270 || id == 29271)) {
        if (IdleSide(*g, id)) g->RightClickBoard();
    }
    return false;
}
