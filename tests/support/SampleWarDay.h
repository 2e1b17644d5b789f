#pragma once
// A Vaded Ezo war day as the local field server plays it: once the player is in the stage the
// war opens (message 771, state 1) with the applicant counts (776), so that the logo and the
// join icon show off the war fields; the player's join request (774) is answered with the war's
// board (772) of a sample top five. Shared by the local servers and the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class SampleWarDay {
public:
    // The opening messages: the state and the counts.
    static std::vector<std::vector<uint8_t>> OpeningPackets();
    // The board that answers a join.
    static std::vector<uint8_t> BoardPacket();
    // Sends the opening once the stage is in, and a board for each new join request; the lines
    // say what went out.
    std::vector<std::string> Serve(LoopbackFieldPeer& field, bool entered);

private:
    bool m_bOpened = false;
    size_t m_nSeen = 0;
};

}  // namespace fixture
