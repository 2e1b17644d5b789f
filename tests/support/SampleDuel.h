#pragma once
// The local field server's side of a duel the sample player asks of the second player (Brisk):
// the question (164) reaches the second player, which declines (165, answer 0). A duel asked of
// anybody else gets no answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class SampleDuelServer {
public:
    explicit SampleDuelServer(int32_t partner) : m_partner(partner) {}
    // One line per duel request seen since the last call.
    std::vector<std::string> Serve(LoopbackFieldPeer& field);

private:
    int32_t m_partner;
    size_t m_seen = 0;
};

}  // namespace fixture
