#pragma once
// The local messenger server's block list: the names the player has blocked, kept as the server
// keeps them. The block-list page's opening (3050) is answered with the names (3051), a name
// blocked (3052) with the result and the name (3053), a name unblocked (3054) with the result
// (3055). The list starts empty.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"

namespace fixture {

// The results of a block (3053) and an unblock (3055): 0 done; a name already on the list or
// not on it is refused with 1, a block with the list full with 2.
enum class BlockListResult : int32_t { kDone = 0, kRefused = 1, kFull = 2 };
// The names the server keeps: the 30 of the list reply's record.
constexpr size_t kBlockListRoom = 30;

class SampleBlockListServer {
public:
    explicit SampleBlockListServer(LoopbackMessengerPeer& peer);
    // One log line per block-list request answered or refused since the last call.
    std::vector<std::string> Serve();

private:
    // The names and the log lines, shared with the answers the peer runs on its own thread.
    struct Kept;
    std::shared_ptr<Kept> m_kept;
};

}  // namespace fixture
