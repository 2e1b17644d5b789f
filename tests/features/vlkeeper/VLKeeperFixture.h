#pragma once
// The board mini-game against the loopback field server and loopback UDP peers: the game object
// with its windows, the local player 7 and an opponent 20 (a third player 21) on one map, field
// messages delivered through the field connection and datagrams through the UDP socket.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "gui/CGUIListBox.h"
#include "net/CUdpClient.h"
#include "net/PacketSeq.h"
#include "protocol/UdpAppliers.h"
#include "support/PumpMessages.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ScopedTextTables.h"
#include "support/TestDisplay.h"
#include "support/UdpPeers.h"
#include "VLKeeperGame.h"

namespace vlkfix {

using Bytes = std::vector<uint8_t>;
constexpr int kMe = 7, kOpponent = 20, kThird = 21, kTheme = 2, kStage = 3;

inline int32_t I32(const Bytes& b, int at) {
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
inline uint16_t U16(const Bytes& b, int at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
inline void Put32(Bytes& b, int at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

// A message 552 body (from offset 12): start signal, scores, side byte, deletion flag, board, mask.
struct Board552 {
    int32_t start = 0, score[3] = {0, 0, 0};
    uint8_t side = 1, deletion = 0;
    uint8_t board[64];
    uint8_t mask[64] = {};
    Board552() { std::memset(board, 1, sizeof board); }
    Bytes Body() const {
        Bytes b(148, 0);
        std::memcpy(b.data(), &start, 4);
        std::memcpy(b.data() + 4, score, 12);
        b[16] = side, b[17] = deletion;
        std::memcpy(b.data() + 18, board, 64);
        std::memcpy(b.data() + 82, mask, 64);
        return b;
    }
    // The whole record as the stage hands it to the game.
    Bytes Record() const {
        Bytes r(160, 0);
        const Bytes b = Body();
        std::memcpy(r.data() + 12, b.data(), b.size());
        return r;
    }
};

// A board whose cells repeat kinds 1-6 so that no two neighbours match.
inline void Pattern(uint8_t* cells) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) cells[x + 8 * y] = static_cast<uint8_t>(1 + (x + 2 * y) % 6);
}

class VLKeeperWire : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        savedIndex = g_nMyPlayerIndex;
        g_nMyPlayerIndex = kMe;
        savedHooks = g_UdpGame;
        InstallUdpGame();
        g_UdpGame.myPlayer = [](int* state) {
            if (state) *state = 0;
            return true;
        };
        ASSERT_TRUE(fixture::OpenUdpSession(kMe, kTheme, kStage, peers));
        g_nAccountGrade = 0;
        g_nTheme = kTheme, g_nStage = kStage;
        g_MyInfoState.m_i64Money = 1000000;
        g_MyInfoState.m_bLoaded = true;
        game = std::make_unique<CVLKeeper>();
        game->CreateWindows();
        g_pVLKeeper = game.get();
    }
    void TearDown() override {
        g_pVLKeeper = nullptr;
        game.reset();
        fixture::CloseUdpSession();
        g_UdpGame = savedHooks;
        g_nMyPlayerIndex = savedIndex;
        g_nAccountGrade = 0;
        g_nTheme = g_nStage = 0;
        g_MyInfoState.m_i64Money = 0;
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_nMsg904Value = 0;
        FieldSessionTest::TearDown();
    }
    // A field message, handled before this returns.
    // (Message 904 with a value of the fixture's own follows it; once that has been applied the
    // first has been handled.)
    void Field(uint16_t id, const Bytes& body) {
        marker = marker % 250 + 1;
        Bytes value(4, 0);
        value[0] = static_cast<uint8_t>(marker);
        ASSERT_TRUE(peer.SendMerged({fixture::GamePacket(id, body), fixture::GamePacket(904, value)}, true));
        const int want = marker;
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_MyInfoState.m_nMsg904Value == want; }, 3000));
    }
    // A datagram from a peer socket (-1: the server's), read and dispatched by the client.
    void Datagram(int from, const Bytes& d) {
        fixture::UdpSocketPeer& p = from < 0 ? peers.Server() : peers.Peer(from);
        ASSERT_TRUE(p.SendTo(g_nUdpPort, d));
        ASSERT_TRUE(fixture::WaitReadable(g_UdpClient.Socket(), 3000));
        g_UdpClient.Receive();
    }
    static Bytes Udp(uint16_t id, uint16_t size, int32_t sender) { return fixture::UdpMessage(id, size, sender); }
    // A single-player game at play (state 5) on a patterned board.
    void Solo() {
        game->Start(1, 1, -1);
        Pattern(game->m_BoardA.abCells);
        game->m_SideA.bBoardReceived = 1;
        game->m_SoloDialog.SetVisible(true);
        game->m_nState = 5;
    }
    // A duel at play (state 12), the local player on side A or B.
    void Duel(bool sideA) {
        game->Start(0, sideA ? 1 : 0, kOpponent);
        Pattern(game->m_BoardA.abCells);
        Pattern(game->m_BoardB.abCells);
        game->m_SideA.bBoardReceived = game->m_SideB.bBoardReceived = 1;
        game->m_DuelDialog.SetVisible(true);
        game->m_nState = 12;
    }
    std::vector<std::pair<std::u16string, uint32_t>> Lines(bool duel) { return ListLines(*game, duel); }
    bool HasLine(bool duel, const std::u16string& text) {
        for (const auto& l : Lines(duel))
            if (l.first == text) return true;
        return false;
    }
    // The datagrams of an id among those a socket received within the time.
    static std::vector<Bytes> Of(fixture::UdpSocketPeer& p, uint16_t id, int ms) {
        std::vector<Bytes> out;
        for (const Bytes& d : p.All(ms))
            if (d.size() >= 12 && U16(d, 2) == id) out.push_back(d);
        return out;
    }

    fixture::TestDisplay display{800, 600};
    fixture::ScopedTextTables texts{{{1030081, "Go!"},        {1030085, "Already armed"}, {1030084, "Cooling"},
                                     {1071016, "Too poor"},   {1074031, "%s used"},       {1015566, "Free swap"},
                                     {1090056, "Time up"},    {1074324, "Remove"},        {1074162, "Guard"},
                                     {1112008, "Wall"},       {1090055, "Shake"},         {1030086, "Guarded B"},
                                     {1030087, "Guarded A"},  {1030088, "Ready"},         {1030089, "Starting"},
                                     {1030090, "Guard hit"},  {1030091, "Welcome"},       {1010008, "Wait %d s"},
                                     {1074285, "Not now"},    {1030079, "Host room"},     {1030080, "Guest room"},
                                     {1030082, "Won"},        {1030083, "Lost"}},
                                    {}};
    fixture::UdpPeerMap peers{2, kOpponent, kTheme, kStage};
    std::unique_ptr<CVLKeeper> game;
    UdpGameHooks savedHooks;
    int savedIndex = -1;
    int marker = 0;
};

}  // namespace vlkfix
