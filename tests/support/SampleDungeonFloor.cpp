/*
 * Plays the server's side of a dungeon run, driven by repeated Serve calls. Start sends the warp
 * but leaves the run stopped; it begins when the held entry has been served, which sets m_nStep to
 * 0. From then on a call first handles new requests and then advances the run by one step. m_nStep
 * is the place in the floor's script and jumps back at each cleared floor, while m_nTicks keeps
 * counting for the total time.
 */
#include "support/SampleDungeonFloor.h"

#include <cstdint>
#include <cstring>

#include "net/GameHeader.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/GroundMessages.h"

namespace fixture {
namespace {

// Offsets count from the start of the packet, whose header takes 12 bytes, so offset 12 is the
// first byte of the body.
void PutDungeonInt(std::vector<uint8_t>& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }

// A record spans 32 bytes: rank at 0, name at 4, floor at 24, seconds at 28. The name is copied
// without its terminator, so it relies on a zeroed body and must stay shorter than 20 bytes.
void PutDungeonRecord(std::vector<uint8_t>& body, int at, int32_t rank, const char* name, int32_t floor, int32_t seconds) {
    PutDungeonInt(body, at, rank);
    std::memcpy(body.data() + at + 4 - 12, name, std::strlen(name));
    PutDungeonInt(body, at + 24, floor);
    PutDungeonInt(body, at + 28, seconds);
}

std::vector<uint8_t> DungeonState(int32_t state) {
    std::vector<uint8_t> body(36 - 12, 0);
    PutDungeonInt(body, 12, state);
    return GamePacket(818, body);
}

std::vector<uint8_t> DungeonClocks(int32_t floor, int32_t total, int32_t stage) {
    std::vector<uint8_t> body(32 - 12, 0);
    PutDungeonInt(body, 12, floor);
    PutDungeonInt(body, 20, total);
    PutDungeonInt(body, 24, stage);
    return GamePacket(819, body);
}

}  // namespace

std::vector<uint8_t> SampleDungeonRankingBody() {
    std::vector<uint8_t> body(1680 - 12, 0);
    PutDungeonRecord(body, 16, 4, "Alder", 3, 754);
    PutDungeonRecord(body, 48, 1, "Birch", 12, 2710);
    const char* names[] = {"Birch", "Cedar", "Hazel", "Alder", "Rowan"};
    // The last runner, i = 4, lands at offset 208 with rank 5, floor 4 and 3910 seconds.
    for (int i = 0; i < 5; ++i) PutDungeonRecord(body, 80 + 32 * i, i + 1, names[i], 12 - 2 * i, 2710 + 300 * i);
    return body;
}

void SampleDungeonFloor::Start(LoopbackFieldPeer& peer, std::vector<std::string>& log) {
    WorldEntryPlan there = m_plan;
    there.theme = kSampleDungeonTheme, there.stage = kSampleDungeonStage, there.x = 200, there.y = 640;
    const std::vector<Packet> road = WorldEntryMessages(there);
    const bool sent = m_entry.Answer(peer, {road[0], road[1], PlayersOnMapPacket({})});
    // This also stops a run already in progress, so no state or clock goes out until the new entry
    // is served.
    m_nStep = -1;
    m_nTicks = 0;
    m_nFloor = 1;
    log.push_back(sent ? "dungeon: warp onto the sample floor" : "dungeon: the warp could not be sent");
}

std::vector<std::string> SampleDungeonFloor::Serve(LoopbackFieldPeer& peer) {
    std::vector<std::string> log;
    if (m_entry.Holding() && m_entry.Serve(peer)) {
        m_nStep = 0;
        log.push_back("dungeon: the player's entry on the sample floor");
    }
    const std::vector<ClientRequest> all = peer.Requests();
    for (; m_seen < all.size(); ++m_seen) {
        const std::vector<uint8_t>& p = all[m_seen].packet;
        if (p.size() < kGameHeaderSize) continue;
        const uint16_t id = ReadGameHeader(p.data()).wId;
        if (id == 844) {
            peer.SendMessage(GamePacket(845, SampleDungeonRankingBody()), true);
            log.push_back("dungeon: ranking sent");
        } else if (id == 846 && p.size() == 16) {
            log.push_back("dungeon: options " + std::to_string(p[12]) + ", " + std::to_string(p[13]));
            Start(peer, log);
        } else if (id == 133 && p.size() == 28 && Running()) {
            int16_t theme = 0;
            std::memcpy(&theme, p.data() + 12, 2);
            // A warp within the dungeon's own theme leaves the run going.
            if (theme != kSampleDungeonTheme) {
                peer.SendMessage(DungeonState(7), true);
                m_nStep = -1;
                log.push_back("dungeon: the run ends");
            }
        }
    }
    if (!Running()) return log;
    // 20 steps a second: the title for 3 s, the banner for 4 s, then play; a floor is cleared
    // every 40 s of play.
    const int step = m_nStep++;
    const int ticks = m_nTicks++;
    if (step == 20) peer.SendMessage(DungeonState(1), true);
    if (step == 80) peer.SendMessage(DungeonState(2), true);
    if (step == 160) peer.SendMessage(DungeonState(3), true);
    // The first clear comes at step 960, 800 steps after play began at 160. The banner state is
    // sent right here, so the script resumes at 81; resuming at 80 would send it twice. Step 160
    // then starts play again.
    if (step > 160 && (step - 160) % 800 == 0) {
        peer.SendMessage(DungeonState(4), true);
        ++m_nFloor;
        peer.SendMessage(DungeonState(2), true);
        m_nStep = 81;
    }
    if (ticks % 20 == 0) {
        const int seconds = ticks / 20;
        // The stage clock runs down from 300 and wraps without reaching 0: after 299 seconds it
        // shows 1, after 300 it shows 300 again.
        peer.SendMessage(DungeonClocks(m_nFloor, seconds, 300 - seconds % 300), true);
    }
    if (step == 20 || step == 80 || step == 160) log.push_back("dungeon: state sent");
    return log;
}

}  // namespace fixture
