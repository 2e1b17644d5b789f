// The duel's peer messages: every selection, move and state change of a side goes to the
// opponent's client and to the server, and takes effect on both clients when it comes back.
#include <cstring>

#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/vlkeeper/VLKeeperKit.h"
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "net/GameHeader.h"
#include "core/CLog.h"

namespace {

// Fills the frame header, then sends the message to the opponent's recorded address with the
// sequence word 0 and to the server with the local player's object id.
void VlkSendTwice(uint8_t* m, uint16_t id, uint16_t length, int32_t opponent) {
    WriteGameHeader(m, kGameMagic, id, length, 0);
    // An opponent of -1 must not index g_UserData; the server still gets its copy. The object id
    // is written into bytes 8-11 after this send, so the opponent's copy goes out without it.
    if (opponent >= 0 && opponent < kUserDataCount) g_UdpClient.SendToPeer(g_UserData[opponent].m_PeerAddr, m, length);
    const uint32_t me = static_cast<uint32_t>(g_nMyPlayerIndex);
    std::memcpy(m + 8, &me, 4);
    g_UdpClient.SendToServer(m, length);
}

void VlkPut32(uint8_t* m, int at, int32_t v) { std::memcpy(m + at, &v, 4); }

}  // namespace

void CVLKeeper::SendRelayState(int code) {
    uint8_t m[20] = {};
    VlkPut32(m, 12, g_nMyPlayerIndex);
    // Recv_2State reads 0-11 as actions of side A and 12-23 as the same actions of side B, so a
    // sender adds 12 for side B.
    m[16] = static_cast<uint8_t>(code);
    VlkSendTwice(m, 560, 20, m_nOpponentId);
}

void CVLKeeper::SendRelayChoice(int side, int x, int y) {
    uint8_t m[20] = {};
    VlkPut32(m, 12, g_nMyPlayerIndex);
    // The narrowing turns a coordinate of -1 into 255, which S8 reads back as -1; Recv_2Choice
    // then refuses it.
    m[16] = static_cast<uint8_t>(side), m[17] = static_cast<uint8_t>(x), m[18] = static_cast<uint8_t>(y);
    VlkSendTwice(m, 561, 20, m_nOpponentId);
}

void CVLKeeper::SendRelayChange(int code, int x1, int y1, int x2, int y2, int kind1, int kind2) {
    uint8_t m[24] = {};
    VlkPut32(m, 12, g_nMyPlayerIndex);
    const int v[] = {code, x1, y1, x2, y2, kind1, kind2};
    // The array order is the wire order, bytes 16-22, and byte 23 stays 0. The receiver reads
    // cells as signed and kinds as unsigned, so a byte of 255 is -1 as a cell but 255 as a kind.
    for (int k = 0; k < 7; ++k) m[16 + k] = static_cast<uint8_t>(v[k]);
    VlkSendTwice(m, 562, 24, m_nOpponentId);
}

void CVLKeeper::SendRelay(int code, int x1, int y1, int x2, int y2, int kind1, int kind2) {
    uint8_t m[28] = {};
    VlkPut32(m, 12, g_nMyPlayerIndex);
    VlkPut32(m, 16, code);
    // The kinds come before the cells, the reverse of SendRelayChange, and the code ahead of them
    // takes four bytes. RecvRelay relies on this layout in bytes 20-25.
    const int v[] = {kind1, kind2, x1, y1, x2, y2};
    for (int k = 0; k < 6; ++k) m[20 + k] = static_cast<uint8_t>(v[k]);
    VlkSendTwice(m, 559, 28, m_nOpponentId);
    if (vlk::Developer()) TraceRelay("SendRelay.txt", code);
}

bool CVLKeeper::SenderKnown(int32_t sender) const {
    // Without a known opponent every peer message is dropped, the local player's own echo
    // included, so nothing sent before then takes effect through these handlers.
    if (m_nOpponentId == -1) return false;
    if (sender != g_nMyPlayerIndex && sender != m_nOpponentId) return false;
    // A datagram straight from a client is the opponent's only; the server and the client's
    // own echo may carry either player's message.
    return g_UdpClient.ApplyOrigin() != UdpOrigin::Peer || sender == m_nOpponentId;
}

void CVLKeeper::DuelTrace(const char16_t* name) {
    if (vlk::Developer()) AddDuelMessage(name, 0xff32fa32);
}

namespace {

bool VlkCells(int x1, int y1, int x2, int y2) {
    return vlk::Coord(x1) && vlk::Coord(y1) && vlk::Coord(x2) && vlk::Coord(y2);
}
bool VlkCellsOrNone(int x1, int y1, int x2, int y2) {
    // Unlike VlkCells this lets -1 through, for messages that carry no cells, such as code 33 sent
    // by ChangeLand. It does not make the values fit to index a board.
    return vlk::CoordOrNone(x1) && vlk::CoordOrNone(y1) && vlk::CoordOrNone(x2) && vlk::CoordOrNone(y2);
}

}  // namespace

// Codes 1, 2 / 5, 6 of 562 and 6, 12 / 32, 38 of 559: the move starts sliding.
void CVLKeeper::ChangeSlide(VLKeeperSide& s, int x1, int y1, int x2, int y2, int k1, int k2, int phase) {
    // The indexes below are formed without another test, so a cell off the board has to end the
    // call before the side is changed.
    if (!VlkCells(x1, y1, x2, y2)) return;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    // The local player's pair is also kept outside the side. ApplyBoard falls back on it when a
    // board without a deletion arrives and the side no longer has both cells.
    if (IsLocal(s)) {
        m_anLastSelection[0] = x1, m_anLastSelection[1] = y1;
        m_anLastSelection[2] = x2, m_anLastSelection[3] = y2;
    }
    s.k1 = k1, s.k2 = k2;
    VLKeeperBoard& b = BoardOf(s);
    // From here k1 and k2 carry the two units and the drawing of the slide reads them there, so
    // their cells are emptied until the move lands or slides back.
    b.abCells[x1 + 8 * y1] = VLKeeperBoard::kEmpty;
    b.abCells[x2 + 8 * y2] = VLKeeperBoard::kEmpty;
    s.nPhase = phase;
}

// Code 3 / 7 of 562 and 13 / 39 of 559: the free swap lands at once.
void CVLKeeper::ChangeDone(VLKeeperSide& s, int x1, int y1, int x2, int y2, int k1, int k2) {
    if (!VlkCells(x1, y1, x2, y2)) return;
    s.dx = s.dy = 0;
    VLKeeperBoard& b = BoardOf(s);
    // The kinds cross over. With kind 3 at 0, 0 and kind 5 at 1, 0, cell 1 becomes 3 and cell 0
    // becomes 5.
    b.abCells[x2 + 8 * y2] = static_cast<uint8_t>(k1);
    b.abCells[x1 + 8 * y1] = static_cast<uint8_t>(k2);
    s.ClearCells();
    // Both clients run this for the same message, so the use is reported to the field server by
    // the owner of the side alone; otherwise it would be sent twice.
    if (IsLocal(s)) SendTrickUse(1, x1, x2, y1, y2);
}

// Code 0 of 562 and 4 of 559 on side A: the swap lands at once.
void CVLKeeper::ChangeLand(VLKeeperSide& s, int x1, int y1, int x2, int y2, int k1, int k2, bool fromRelay) {
    if (!VlkCells(x1, y1, x2, y2)) return;
    s.dx = s.dy = 0;
    // Phase 2 means the pair is already sliding back, and setting 1 would stop that. The cells are
    // written in either case.
    if (s.nPhase == 2) {
        if (vlk::Developer()) ListLine(u"[GM]상태를 회복합니다.", 0xffff3232);
    } else {
        s.nPhase = 1;
    }
    VLKeeperBoard& b = BoardOf(s);
    b.abCells[x2 + 8 * y2] = static_cast<uint8_t>(k1);
    b.abCells[x1 + 8 * y1] = static_cast<uint8_t>(k2);
    // The selection follows the units, so x1, y1 is now where k1 lies. After a swap of 2, 3 with
    // 3, 3 the side holds x1 = 3 and x2 = 2, and a slide back starts from there.
    s.x1 = x2, s.y1 = y2, s.x2 = x1, s.y2 = y1;
    // The client that does not hold side A confirms the landing by the route the message came.
    // Relay 33 (33 - 26 = 7) and state 13 (12 + 1) both set _bWait on side B.
    if (!m_bSideA) {
        if (fromRelay) SendRelay(33, -1, -1, -1, -1, -1, -1);
        else SendRelayState(13);
    }
}

void CVLKeeper::Recv_2State(const uint8_t* r) {
    if (!SenderKnown(vlk::I32(r, 12))) return;
    const int code = r[16];
    if (code > 23) {
        g_Log.Write("VLKeeper state code %d refused", code);
        return;
    }
    // The code gives the side and code % 12 the action. Code 19 is action 7 of side B: it clears
    // _bDieOK on side A and starts side B's fall in phase 9.
    VLKeeperSide& s = code < 12 ? m_SideA : m_SideB;
    VLKeeperSide& other = code < 12 ? m_SideB : m_SideA;
    switch (code % 12) {
        // Action 4 is action 0 that also uses up the other side's cancel flag, hence the fall
        // through.
        case 4: other._bChangeCancelOK = 0; [[fallthrough]];
        case 0:
            s.ClearCells();
            s.nPhase = -1;
            break;
        case 1: s._bWait = 1; break;
        case 2: s._bChangeOK = 1; break;
        case 3: s._bChangeCancelOK = 1; break;
        case 5: s.nPhase = 7; break;
        case 6: s._bDieOK = 1; break;
        case 7:
            other._bDieOK = 0;
            s.nPhase = 9;
            break;
        case 8: s._bDownOK = 1; break;
        case 9:
            s.nPhase = -1;
            s.dy = 0;
            // The fall is over. Both clients get here, but the side's owner alone sends the move
            // with four zeros to the field server.
            if (IsLocal(s)) SendMove(0, 0, 0, 0);
            break;
        case 10: s.StartSuction(&s == &m_SideA ? 202 : 203); break;
        case 11:
            s.nPhase = -1;
            // The cells go back to the saved copy, which ApplyBoard fills from the server's
            // boards.
            std::memcpy(BoardOf(s).abCells, &s == &m_SideA ? m_abSavedA : m_abSavedB, 64);
            break;
        default: break;
    }
    DuelTrace(u"Recv_2State");
}

void CVLKeeper::Recv_2Choice(const uint8_t* r) {
    if (!SenderKnown(vlk::I32(r, 12))) return;
    const int side = r[16], x = vlk::S8(r, 17), y = vlk::S8(r, 18);
    if (side > 1 || !vlk::Coord(x) || !vlk::Coord(y)) {
        g_Log.Write("VLKeeper choice of side %d at %d, %d refused", side, x, y);
        return;
    }
    VLKeeperSide& s = side == 0 ? m_SideA : m_SideB;
    s.x1 = x, s.y1 = y;
    if (IsLocal(s)) m_anLastSelection[0] = x, m_anLastSelection[1] = y;
    DuelTrace(u"Recv_2Choice");
}

void CVLKeeper::Recv_2Change(const uint8_t* r) {
    if (!SenderKnown(vlk::I32(r, 12))) return;
    const int code = r[16];
    const int x1 = vlk::S8(r, 17), y1 = vlk::S8(r, 18), x2 = vlk::S8(r, 19), y2 = vlk::S8(r, 20);
    const int k1 = r[21], k2 = r[22];
    // The handlers below index the board with these cells, so -1 is refused here, unlike in
    // Recv_2CCancel and RecvRelay.
    if (code > 7 || !VlkCells(x1, y1, x2, y2) || !vlk::Kind(k1) || !vlk::Kind(k2)) {
        g_Log.Write("VLKeeper change %d refused", code);
        return;
    }
    VLKeeperSide& s = code < 4 ? m_SideA : m_SideB;
    switch (code) {
        // A direct landing exists for side A alone. Code 4, its counterpart for side B, passes the
        // range check but changes nothing, as relay code 30 does.
        case 0: ChangeLand(s, x1, y1, x2, y2, k1, k2, false); break;
        case 1: case 5: ChangeSlide(s, x1, y1, x2, y2, k1, k2, 0); break;
        case 2: case 6: ChangeSlide(s, x1, y1, x2, y2, k1, k2, 4); break;
        case 3: case 7: ChangeDone(s, x1, y1, x2, y2, k1, k2); break;
        default: break;
    }
    DuelTrace(u"Recv_2Change");
}

void CVLKeeper::Recv_2CCancel(const uint8_t* r) {
    if (!SenderKnown(vlk::I32(r, 12))) return;
    const int side = r[16];
    const int x1 = vlk::S8(r, 17), y1 = vlk::S8(r, 18), x2 = vlk::S8(r, 19), y2 = vlk::S8(r, 20);
    if (side > 1 || !VlkCellsOrNone(x1, y1, x2, y2)) {
        g_Log.Write("VLKeeper cancel of side %d refused", side);
        return;
    }
    VLKeeperSide& s = side == 0 ? m_SideA : m_SideB;
    // The message's cells only tell whether a pair is meant. The cells emptied are the side's own,
    // which ChangeLand may have exchanged since the move began. Phase 2 follows either way.
    if (VlkCells(x1, y1, x2, y2) && s.HasFirstCell() && s.HasSecondCell()) {
        VLKeeperBoard& b = BoardOf(s);
        b.abCells[s.x1 + 8 * s.y1] = VLKeeperBoard::kEmpty;
        b.abCells[s.x2 + 8 * s.y2] = VLKeeperBoard::kEmpty;
    }
    s.nPhase = 2;
    DuelTrace(u"Recv_2CCancel");
}

void CVLKeeper::RecvRelay(const uint8_t* r) {
    if (!SenderKnown(vlk::I32(r, 12))) return;
    const int32_t code = vlk::I32(r, 16);
    const int k1 = r[20], k2 = r[21];
    const int x1 = vlk::S8(r, 22), y1 = vlk::S8(r, 23), x2 = vlk::S8(r, 24), y2 = vlk::S8(r, 25);
    // Cells of -1 pass this test because many codes carry none, so a case that uses them as an
    // index has to check them again.
    if (code < 0 || code > 54 || !vlk::Kind(k1) || !vlk::Kind(k2) || !VlkCellsOrNone(x1, y1, x2, y2)) {
        g_Log.Write("VLKeeper relay %d refused", code);
        return;
    }
    if (code <= 2) {
        if (code == 0) {
            m_bOpponentPresent = 1;
        } else if (code == 1) {
            if (!m_bOpponentReady) {
                m_bOpponentReady = 1;
                AddDuelMessage(vlk::Text(1030088).c_str(), vlk::kGreen);
            }
        } else {
            AddDuelMessage(vlk::Text(1030089).c_str(), vlk::kGreen);
            StartDuelCountdown();
        }
    } else {
        const bool sideB = code >= 29;
        // Side B's codes 29-54 are side A's 3-28 moved up by 26, so one switch serves both: 38
        // becomes 12 and 54 becomes 28.
        const int a = sideB ? code - 26 : code;
        VLKeeperSide& s = sideB ? m_SideB : m_SideA;
        VLKeeperSide& other = sideB ? m_SideA : m_SideB;
        switch (a) {
            case 3:
                s.ClearCells();
                s.nPhase = -1;
                break;
            case 4:
                if (!sideB) ChangeLand(s, x1, y1, x2, y2, k1, k2, true);
                break;
            case 5:
                if (vlk::Coord(x1) && vlk::Coord(y1)) {
                    s.x1 = x1, s.y1 = y1;
                    if (IsLocal(s)) m_anLastSelection[0] = x1, m_anLastSelection[1] = y1;
                }
                break;
            case 6: ChangeSlide(s, x1, y1, x2, y2, k1, k2, 0); break;
            case 12: ChangeSlide(s, x1, y1, x2, y2, k1, k2, 4); break;
            case 7: s._bWait = 1; break;
            case 8: s._bChangeOK = 1; break;
            case 9:
                if (VlkCells(x1, y1, x2, y2) && s.HasFirstCell() && s.HasSecondCell()) {
                    VLKeeperBoard& b = BoardOf(s);
                    b.abCells[s.x1 + 8 * s.y1] = VLKeeperBoard::kEmpty;
                    b.abCells[s.x2 + 8 * s.y2] = VLKeeperBoard::kEmpty;
                }
                s.nPhase = 2;
                break;
            case 10: s._bChangeCancelOK = 1; break;
            case 11:
                // The flag cleared is the other side's, while the phase and the cells are this
                // side's; case 17 pairs _bDieOK with the fall in the same way.
                other._bChangeCancelOK = 0;
                s.ClearCells();
                s.nPhase = -1;
                break;
            case 13: ChangeDone(s, x1, y1, x2, y2, k1, k2); break;
            case 14:
                if (sideB && vlk::Coord(x1) && vlk::Coord(y1)) {
                    s.x1 = x1, s.y1 = y1;
                    s.nPhase = 6;
                }
                break;
            case 15: s.nPhase = 7; break;
            case 16: s._bDieOK = 1; break;
            case 17:
                other._bDieOK = 0;
                s.nPhase = 9;
                break;
            case 18: s._bDownOK = 1; break;
            case 19:
                s.nPhase = -1;
                s.dy = 0;
                if (IsLocal(s)) SendMove(0, 0, 0, 0);
                break;
            case 27: s.StartSuction(sideB ? 203 : 202); break;
            case 28:
                if (IsLocal(s)) AddDuelMessage(vlk::Text(1030090).c_str(), vlk::kGuardText);
                s.bGuardHit = 1;
                vlk::Sound(8, u"sound/Cha_Effect/Cha_guard.wav");
                vlk::Sound(8, u"sound/Cha_Effect/Cha_guard.wav");
                break;
            default: break;
        }
    }
    // Refused messages have returned by now, so the trace holds accepted codes, including those
    // without a case such as 20-26.
    if (vlk::Developer()) TraceRelay("RecvRelay.txt", code);
}
