#pragma once
// The sample player's titles at the local field server: the title list message it sends on
// entry (which of the title table's titles the player holds, and the count towards each), and
// the wear and take-off requests of the title window, each answered with the player's mark.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

// What the player has of each title of the sample title table (SampleTitleRows, in its order):
// held or not, and the count towards it.
struct SampleTitleState {
    int32_t id;
    bool held;
    int32_t count;
};
const std::vector<SampleTitleState>& SampleTitleStates();

// Message 928: a status byte per title slot from 12, its count from 212, the total at 1012 (the
// number of titles held).
std::vector<uint8_t> SampleTitleListPacket();

class SampleTitleServer {
public:
    explicit SampleTitleServer(int32_t playerIndex) : m_nPlayer(playerIndex) {}
    // Request 929 (a title id, or -1 to take the worn one off) answered with message 930 (the
    // player's index and the title now worn, -1 for none); a title the player does not hold is
    // refused and gets no answer. One line a request.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);
    int32_t Worn() const { return m_nWorn; }

private:
    int32_t m_nPlayer;
    int32_t m_nWorn = -1;
    size_t m_nSeen = 0;
};

}  // namespace fixture
