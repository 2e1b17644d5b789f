// The mini-game's requests on the field connection and the server messages that reach it: the
// room and side signals, the rankings, and the board, time and game-over contract of the stage.
#include <cstring>

#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/vlkeeper/VLKeeperKit.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "core/CLog.h"

// Sends the stage's requests to the field server and applies its answers to the two sides and
// their boards. A request fills a fixed-size record from byte 12 on, and the handlers read their
// payload from the same offset. Signals mostly set flags that a side waits for. ApplyBoard checks
// the 64 cells and the mask first, then uses nPhase and bAfterDeletion to decide whether the new
// cells are copied at once or left to an animation. The first board a side receives is its deal
// and also sets its clock.
void CVLKeeper::SendCommand(int command) {
    PKT_VLKEEPER_COMMAND r;
    r.Init();
    r.Set<int32_t>(12, command);
    g_FieldServer.Send(r.Data(), PKT_VLKEEPER_COMMAND::kSize);
}

void CVLKeeper::SendMove(int x1, int x2, int y1, int y2) {
    PKT_VLKEEPER_MOVE r;
    r.Init();
    // Both columns go before both rows here. The peer messages pack x1, y1, x2, y2 instead, so an
    // argument list cannot be carried from one to the other unchanged.
    r.Set<uint8_t>(12, static_cast<uint8_t>(x1));
    r.Set<uint8_t>(13, static_cast<uint8_t>(x2));
    r.Set<uint8_t>(14, static_cast<uint8_t>(y1));
    r.Set<uint8_t>(15, static_cast<uint8_t>(y2));
    g_FieldServer.Send(r.Data(), PKT_VLKEEPER_MOVE::kSize);
}

void CVLKeeper::SendTrickUse(int kind, int x1, int x2, int y1, int y2) {
    PKT_VLKEEPER_REMOVE r;
    r.Init();
    // The kind is a 32-bit field, so the cells start at byte 16. ChangeDone sends kind 1 once a
    // free swap has landed.
    r.Set<int32_t>(12, kind);
    r.Set<uint8_t>(16, static_cast<uint8_t>(x1));
    r.Set<uint8_t>(17, static_cast<uint8_t>(x2));
    r.Set<uint8_t>(18, static_cast<uint8_t>(y1));
    r.Set<uint8_t>(19, static_cast<uint8_t>(y2));
    g_FieldServer.Send(r.Data(), PKT_VLKEEPER_REMOVE::kSize);
}

void CVLKeeper::SendRankingRequest(uint8_t which) {
    PKT_VLKEEPER_RANKING_REQ r;
    r.Init();
    r.Set<uint8_t>(12, which);
    g_FieldServer.Send(r.Data(), PKT_VLKEEPER_RANKING_REQ::kSize);
}

void CVLKeeper::SendRoomSignal(uint8_t code) {
    PKT_VLKEEPER_SIGNAL r;
    r.Init();
    r.Set<uint8_t>(12, code);
    g_FieldServer.Send(r.Data(), PKT_VLKEEPER_SIGNAL::kSize);
}

void CVLKeeper::SendSideSignal(uint8_t code) {
    PKT_VLKEEPER_SIDE r;
    r.Init();
    r.Set<uint8_t>(12, code);
    g_FieldServer.Send(r.Data(), PKT_VLKEEPER_SIDE::kSize);
}

void CVLKeeper::OnRoomSignal(const uint8_t* r) {
    switch (r[12]) {
        case 0:
            if (!m_bOpponentPresent) m_bOpponentPresent = 1;
            break;
        case 1:
            // The same news can also arrive as relay code 1. The flag makes the text appear once,
            // whichever message comes first.
            if (!m_bOpponentReady) {
                m_bOpponentReady = 1;
                AddDuelMessage(vlk::Text(1030088).c_str(), vlk::kGreen);
            }
            break;
        case 2:
            AddDuelMessage(vlk::Text(1030089).c_str(), vlk::kGreen);
            StartDuelCountdown();
            break;
        default: g_Log.Write("VLKeeper room signal %d refused", r[12]); break;
    }
}

void CVLKeeper::OnSideSignal(const uint8_t* r) {
    const int code = r[12];
    if (code == 0 || code == 1) {
        VLKeeperSide& s = code == 0 ? m_SideA : m_SideB;
        if (IsLocal(s)) AddDuelMessage(vlk::Text(1030090).c_str(), vlk::kGuardText);
        s.bGuardHit = 1;
        // DrawTrickImages lowers this by one per drawn frame and shows the guard image while it is
        // above 0, so 120 is the length in frames.
        s.cGuardHitAnim = 120;
        vlk::Sound(8, u"sound/Cha_Effect/Cha_guard.wav");
        vlk::Sound(8, u"sound/Cha_Effect/Cha_guard.wav");
        return;
    }
    if (code < 2 || code > 11) {
        g_Log.Write("VLKeeper side signal %d refused", code);
        return;
    }
    // Codes 2-6 belong to side A and 7-11 to side B. The order of the array is part of the
    // protocol: code 9 gives (9 - 2) % 5 = 2 and sets _bDownOK on side B. Without the range check
    // above, 12 would wrap round to _bWait.
    VLKeeperSide& s = code <= 6 ? m_SideA : m_SideB;
    uint8_t* flags[] = {&s._bWait, &s._bDieOK, &s._bDownOK, &s._bChangeOK, &s._bChangeCancelOK};
    *flags[(code - 2) % 5] = 1;
}

void CVLKeeper::OnRanking(const uint8_t* r) {
    // The two lists lie back to back, the total one first, so the second offset depends on kBytes
    // matching the size on the wire.
    m_TotalRanking.Read(r + 12);
    m_TodayRanking.Read(r + 12 + VLKeeperRanking::kBytes);
    ShowRanking(1);
}

namespace {

// Three 32-bit scores fill bytes 16-27, the cells 30-93 and the mask 94-157, so a board record
// must hold at least 158 bytes.
constexpr int kVlkStartAt = 12, kVlkScoreAt = 16, kVlkSideAt = 28, kVlkDeletionAt = 29, kVlkBoardAt = 30,
              kVlkMaskAt = 94;

// A board from the server holds kinds 1-14 or 255; a mask 0 or 1.
bool VlkBoardValid(const uint8_t* board, const uint8_t* mask) {
    for (int i = 0; i < 64; ++i) {
        const uint8_t k = board[i];
        if (!(k == 255 || (k >= 1 && k <= 14)) || mask[i] > 1) return false;
    }
    return true;
}

void VlkScores(VLKeeperSide& s, const uint8_t* r, bool solo) {
    // Gains are measured against the scores still stored, so the copy into anScore has to stay
    // last. A score that is equal or lower starts no flash or gain and is just stored.
    int32_t v[3];
    for (int k = 0; k < 3; ++k) v[k] = vlk::I32(r, kVlkScoreAt + 4 * k);
    if (solo) {
        if (v[0] > s.anScore[0]) s.awFlash[2] = 0, s.nFirstValueTimer = 80;
        if (v[1] > s.anScore[1]) s.awFlash[0] = 0;
    }
    if (v[2] > s.anScore[2]) {
        // The difference is taken in 64 bits because two int32 values can lie further apart than
        // an int32 holds: from -2000000000 to 2000000000 is 4000000000, which is capped at
        // INT32_MAX.
        const int64_t d = static_cast<int64_t>(v[2]) - s.anScore[2];
        s.nGain = d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
        s.nGainTimer = solo ? 80 : 40;
        if (solo) s.awFlash[1] = 0;
    }
    for (int k = 0; k < 3; ++k) s.anScore[k] = v[k];
}

// What a board message is to the side it names, as the log gives it.
const char* VlkBoardKind(const VLKeeperSide& s, bool deletion) {
    // Judged from the flags as they stand before the message is applied, so ApplyBoard has to log
    // ahead of its changes.
    if (!s.bBoardReceived) return "dealt";
    if (deletion) return "deletion";
    return s.bAfterDeletion ? "settled" : "no deletion";
}

}  // namespace

void CVLKeeper::ApplyBoard(const uint8_t* r) {
    const uint8_t* next = r + kVlkBoardAt;
    const uint8_t* mask = r + kVlkMaskAt;
    // Checked before a side is touched: one bad byte drops the whole message and leaves scores,
    // phase and cells as they were.
    if (!VlkBoardValid(next, mask)) {
        g_Log.Write("VLKeeper board with a unit kind or mask byte out of range dropped");
        return;
    }
    const bool deletion = r[kVlkDeletionAt] != 0;
    // The solo game uses side A whatever the side byte says. In a duel 1 means A and every other
    // value means B.
    const bool sideA = m_bSinglePlay || r[kVlkSideAt] == 1;
    g_Log.Write("VLKeeper board (552): %s, side %c", VlkBoardKind(sideA ? m_SideA : m_SideB, deletion),
                sideA ? 'A' : 'B');
    if (m_bSinglePlay) {
        VLKeeperSide& s = m_SideA;
        if (!s.bBoardReceived) {
            std::memcpy(m_BoardA.abCells, next, 64);
            for (int k = 0; k < 3; ++k) s.anScore[k] = vlk::I32(r, kVlkScoreAt + 4 * k);
            m_nStartSignal = vlk::I32(r, kVlkStartAt);
            s.nTime = 118;
            s.bBoardReceived = 1;
            return;
        }
        VlkScores(s, r, true);
        if (deletion) {
            // Phase 7 draws the dying units. The new cells are not copied to the board here: they
            // go to PrepareSoloFall and to the saved copy, and bAfterDeletion makes the next board
            // without a deletion the settled one.
            s.nPhase = 7;
            ApplyDeletionA(mask);
            for (int c = 0; c < 8; ++c) PrepareSoloFall(c, next);
            std::memcpy(m_abSavedA, next, 64);
            s.bAfterDeletion = 1;
            s.ClearCells();
            return;
        }
        if (s.bAfterDeletion) {
            std::memcpy(m_BoardA.abCells, next, 64);
            s.nPhase = -1;
        } else {
            m_bRemovedUnit = 0;
            // Without a deletion the move in progress decides. A free swap, phase 4, keeps its
            // result and takes the new cells; other phases go to 2, which draws the pair sliding
            // back.
            if (s.nPhase == 4) {
                std::memcpy(m_BoardA.abCells, next, 64);
                s.nPhase = -1;
            } else {
                s.nPhase = 2;
            }
        }
        std::memcpy(m_abSavedA, next, 64);
        s.bAfterDeletion = 0;
        return;
    }
    VLKeeperSide& s = sideA ? m_SideA : m_SideB;
    VLKeeperSide& other = sideA ? m_SideB : m_SideA;
    VLKeeperBoard& b = sideA ? m_BoardA : m_BoardB;
    uint8_t* saved = sideA ? m_abSavedA : m_abSavedB;
    VlkScores(s, r, false);
    if (!s.bBoardReceived) {
        std::memcpy(b.abCells, next, 64);
        std::memcpy(saved, next, 64);
        m_nStartSignal = vlk::I32(r, kVlkStartAt);
        s.nTime = 118;
        s.bBoardReceived = 1;
        s._bDownOK = s._bChangeOK = s._bDieOK = s._bWait = 0;
        return;
    }
    // A board for one side releases four of the other side's waiting flags. _bChangeCancelOK is
    // not among them; Recv_2State and RecvRelay clear it. A deal returns before this point.
    other._bWait = other._bDieOK = other._bDownOK = other._bChangeOK = 0;
    if (deletion) {
        if (s.nPhase == 5) s.ClearCells();
        // A side whose units are already falling stays in phase 9 instead of going back to 7, but
        // the deletion and the falls are still prepared below.
        if (s.nPhase == 9) {
            if (vlk::Developer()) {
                AddDuelMessage(u"[GM]버그났어요~", vlk::kRed);
                ShowMessageBox(u"[GM]버그났어요~ 상태회복합니다", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
            }
        } else {
            s.nPhase = 7;
        }
        if (sideA) ApplyDeletionA(mask);
        else ApplyDeletionB(mask);
        for (int c = 0; c < 8; ++c) {
            if (sideA) PrepareFallA(c, next);
            else PrepareFallB(c, next);
        }
        std::memcpy(saved, next, 64);
        s.bAfterDeletion = 1;
        s.ClearCells();
        WriteBoardLog(next, mask, b);
        return;
    }
    if (s.bAfterDeletion) {
        std::memcpy(b.abCells, next, 64);
        s.nPhase = -1;
        s.bAfterDeletion = 0;
        return;
    }
    if (s.nPhase == 5) {
        std::memcpy(b.abCells, next, 64);
        s.nPhase = -1;
        s.ClearCells();
        return;
    }
    // The move removed nothing, so the pair slides back. Phase 2 draws the units from k1 and k2
    // and not from the board, which is why their cells are emptied. The coordinate tests guard the
    // indexes: x 3, y 2 is cell 19.
    if (s.HasFirstCell() && s.HasSecondCell() && vlk::Coord(s.x1) && vlk::Coord(s.y1) && vlk::Coord(s.x2) &&
        vlk::Coord(s.y2)) {
        b.abCells[s.x1 + 8 * s.y1] = VLKeeperBoard::kEmpty;
        b.abCells[s.x2 + 8 * s.y2] = VLKeeperBoard::kEmpty;
        s.nPhase = 2;
        return;
    }
    if (vlk::Developer()) AddDuelMessage(u"[GM]보여지는게 이상한가 본다!!", vlk::kRed);
    const int32_t* last = m_anLastSelection;
    if (vlk::Coord(last[0]) && vlk::Coord(last[1]) && vlk::Coord(last[2]) && vlk::Coord(last[3])) {
        s.x1 = last[0], s.y1 = last[1], s.x2 = last[2], s.y2 = last[3];
        // The kinds must be read before the cells are emptied, as the board is their source here
        // and the slide back draws from them.
        s.k1 = b.abCells[s.x1 + 8 * s.y1];
        s.k2 = b.abCells[s.x2 + 8 * s.y2];
        b.abCells[s.x1 + 8 * s.y1] = VLKeeperBoard::kEmpty;
        b.abCells[s.x2 + 8 * s.y2] = VLKeeperBoard::kEmpty;
        s.nPhase = 2;
    } else {
        s.nPhase = -1;
    }
}

void CVLKeeper::ApplyTime(int32_t time, int32_t playerId) {
    // Times count in the solo state 5 and the duel state 12 and are dropped in other states. The
    // local player may hold side A or B in a duel, hence LocalSide; an id of neither player is
    // ignored.
    const bool mine = playerId == g_nMyPlayerIndex;
    if (m_nState == 5) {
        if (mine) m_SideA.nTime = time;
    } else if (m_nState == 12) {
        if (mine) LocalSide().nTime = time;
        else if (playerId == m_nOpponentId) OtherSide().nTime = time;
    }
}
