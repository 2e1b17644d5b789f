#pragma once
// The servers of a whole run into the world, on 127.0.0.1 with ports the system chooses: a
// channel server that logs any account in and lists one world of two channels on the field
// server, a character-select server with two sample characters, and a field server that
// answers the login with the road into the sample stage at the given point (the player's entry
// once the client's stage-entry request has come), then sends the
// sample character's values and items. Once the player is in, the field server answers a
// portal's warp request with the warp into the sample world's other stage: the warp reply that
// accepts it, the warp answer and,
// after the stage-entry request, the player's entry there, without the sample monster, whose place the walks of the test cross;
// the sample mall's sale-list requests are answered with its sale groups, and the mini-game
// list's "room here" seats the player at the board game's practice table, which plays.
// A worker answers while the object lives.
#include <atomic>
#include <mutex>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "support/FieldPeer.h"
#include "support/ProtocolPeers.h"
#include "support/SampleMallServer.h"
#include "support/SampleVLKeeperTable.h"
#include "support/WorldEntryScript.h"

namespace fixture {

class StagePlayServers {
public:
    // The field server deciphers with the start-up key pair and welcomes the client version.
    StagePlayServers(int16_t x, int16_t y, int32_t clientVersion);
    ~StagePlayServers();
    StagePlayServers(const StagePlayServers&) = delete;
    StagePlayServers& operator=(const StagePlayServers&) = delete;

    std::string ChannelPort() const { return m_channel.PortText(); }
    LoopbackFieldPeer& Field() { return m_field; }
    // The road into the world went out (the client's field login came).
    bool Entered() const { return m_bAnswered.load(); }
    // The practice table's board and scores as its server keeps them now.
    SampleVLKeeperTable::Board VLKeeperBoard();
    std::array<int32_t, 3> VLKeeperScores();

private:
    void Run();
    void ServeWarps();

    LoopbackCharSelPeer m_charSel;
    LoopbackFieldPeer m_field;
    LoopbackChannelPeer m_channel;
    WorldEntryPlan m_road;
    size_t m_nSeen = 0;  // the field requests looked at for warps
    StageEntryHold m_warpHold;  // a warp's entry waits for the client's stage-entry request
    SampleMallServer m_mall;  // the mall's sale-list requests are answered as the local servers do
    std::mutex m_tableLock;
    SampleVLKeeperTable m_table{1, "Alder"};  // the board game's practice table, as the local servers keep it
    std::atomic<bool> m_bStop{false}, m_bAnswered{false};
    std::thread m_worker;
};

}  // namespace fixture
