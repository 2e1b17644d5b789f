// The VLKeeper board after a move (message 552): the panel's counters, its start, the removed
// and falling blocks, and the repair of a panel whose local state does not fit the message.
#include <cstdint>
#include <cstring>

#include "core/AccountGrade.h"
#include "gui/MessageBox.h"
#include "net/PacketRecords.h"
#include "protocol/PlayerValueMessagesPending.h"
#include "stage/MyStage.h"

namespace vlkeeperboard {

using Panel = CVLKeeper::Panel;
constexpr int kCells = CVLKeeper::kCells;
constexpr int kBoardAt = 30, kMaskAt = 94;
constexpr int kStartState = 118;

bool Developer() { return g_nAccountGrade == 1 || g_nAccountGrade == 2; }

void Copy(uint8_t (&to)[CVLKeeper::kCells], const uint8_t* board) { std::memcpy(to, board, kCells); }

void ClearSelection(Panel& p) {
    for (int32_t& v : p.anSelection) v = -1;
}

// How much a counter grew, held within the int range (the counters come from the server).
int32_t Increase(int32_t now, int32_t before) {
    const int64_t d = static_cast<int64_t>(now) - before;
    return d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
}

bool Complete(const int32_t* pair) { return pair[0] != -1 && pair[1] != -1 && pair[2] != -1 && pair[3] != -1; }

// Empties both cells of the panel's selected pair (a value off the board empties nothing).
void EmptySelected(Panel& p) {
    for (int k = 0; k < 2; ++k) {
        const int32_t x = p.anSelection[2 * k], y = p.anSelection[2 * k + 1];
        if (x >= 0 && x < CVLKeeper::kSide && y >= 0 && y < CVLKeeper::kSide)
            p.abBoard[x + CVLKeeper::kSide * y] = CVLKeeper::kEmpty;
    }
}

void SinglePlay(CVLKeeper& game, const PKT_SC_552& r, const uint8_t* board, const uint8_t* mask) {
    Panel& p = game.m_aPanels[0];
    const int32_t a = r.Get<int32_t>(16), b = r.Get<int32_t>(20), c = r.Get<int32_t>(24);
    if (!p.bStarted) {
        Copy(p.abBoard, board);
        p.nA = a, p.nB = b, p.nC = c;
        game.m_nGameNumber = r.Get<int32_t>(12);
        p.nStartState = kStartState;
        p.bStarted = 1;
        return;
    }
    if (c > p.nC) {
        p.anAnim[2] = 0;
        p.nGain = Increase(c, p.nC);
        p.nGainTimer = 80;
    }
    if (b > p.nB) p.anAnim[1] = 0;
    if (a > p.nA) {
        p.nATimer = 80;
        p.anAnim[0] = 0;
    }
    p.nA = a, p.nB = b, p.nC = c;
    uint8_t& applied = game.m_abRemovalApplied[0];
    if (r.Get<uint8_t>(29)) {
        p.nState = 7;
        game.ApplyRemoval(0, mask);
        for (int column = 0; column < CVLKeeper::kSide; ++column) game.DropColumn(0, column, board, true);
        Copy(p.abShown, board);
        applied = 1;
        ClearSelection(p);
        return;
    }
    if (applied) {
        Copy(p.abBoard, board);
        p.nState = -1;
    } else {
        p.abMarks[0] = 0;
        if (p.nState == 4) {
            Copy(p.abBoard, board);
            p.nState = -1;
        } else {
            p.nState = 2;
        }
    }
    Copy(p.abShown, board);
    applied = 0;
}

void RemovalInStateNine(CVLKeeper& game, bool first) {
    if (!Developer()) return;
    game.AddLine(first ? u"[GM]버그났어요~" : u"버그났어요~", 0xFFFFFFFF);
    ShowMessageBox(first ? u"[GM]버그났어요~ 상태회복합니다" : u"버그났어요~ 상태회복합니다", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f,
                   -1);
}

void TwoPanels(CVLKeeper& game, const PKT_SC_552& r, const uint8_t* board, const uint8_t* mask) {
    const bool first = r.Get<uint8_t>(28) != 0;
    const int index = first ? 0 : 1;
    Panel& p = game.m_aPanels[index];
    uint8_t& applied = game.m_abRemovalApplied[1 + index];
    const int32_t c = r.Get<int32_t>(24);
    if (c > p.nC) {
        p.nGain = Increase(c, p.nC);
        p.nGainTimer = 40;
    }
    p.nA = r.Get<int32_t>(16), p.nB = r.Get<int32_t>(20), p.nC = c;
    if (!p.bStarted) {
        Copy(p.abBoard, board);
        Copy(p.abShown, board);
        game.m_nGameNumber = r.Get<int32_t>(12);
        p.nStartState = kStartState;
        p.bStarted = 1;
        for (int16_t& n : p.anAnim) n = 0;
        return;
    }
    for (uint8_t& m : p.abMarks) m = 0;
    if (r.Get<uint8_t>(29)) {
        if (p.nState == 5) ClearSelection(p);
        if (p.nState == 9) {
            RemovalInStateNine(game, first);
        } else {
            p.nState = 7;
        }
        game.ApplyRemoval(index, mask);
        for (int column = 0; column < CVLKeeper::kSide; ++column) game.DropColumn(index, column, board, false);
        Copy(p.abShown, board);
        ClearSelection(p);
        applied = 1;
        game.LogBoards(board, mask, index);
        return;
    }
    if (applied) {
        Copy(p.abBoard, board);
        p.nState = -1;
        applied = 0;
        return;
    }
    if (p.nState == 5) {
        Copy(p.abBoard, board);
        p.nState = -1;
        ClearSelection(p);
        applied = 0;
        return;
    }
    if (Complete(p.anSelection)) {
        EmptySelected(p);
        p.nState = 2;
        applied = 0;
        return;
    }
    if (Developer()) game.AddLine(u"[GM]보여지는게 이상한가 본다!!", 0xFFFA3232);
    if (Complete(game.m_anPendingSelection)) {
        for (int k = 0; k < 4; ++k) p.anSelection[k] = game.m_anPendingSelection[k];
        EmptySelected(p);
        p.nState = 2;
    } else {
        p.nState = -1;
    }
    applied = 0;
}

}  // namespace vlkeeperboard

void MyStage::ApplyVLKeeperBoard(const PKT_SC_552& record) {
    CVLKeeper* game = g_pVLKeeper;
    if (!game) return;
    const uint8_t* board = record.Data() + vlkeeperboard::kBoardAt;
    const uint8_t* mask = record.Data() + vlkeeperboard::kMaskAt;
    if (game->m_bSinglePlay) {
        vlkeeperboard::SinglePlay(*game, record, board, mask);
    } else {
        vlkeeperboard::TwoPanels(*game, record, board, mask);
    }
}
