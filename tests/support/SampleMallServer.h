#pragma once
// The local field server's side of the sample mall: each sale-list request of the cash shop
// (587, sent on entering the mall and on opening the limited-edition window) is answered with
// the two sample sale groups (588), so that they reach a window the shop has just built.
#include <cstddef>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class SampleMallServer {
public:
    // Answers the requests since the last call; one log line for each answer.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);

private:
    size_t m_seen = 0;
};

}  // namespace fixture
