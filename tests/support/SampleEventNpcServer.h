#pragma once
// The local field server's side of the sample event NPC: its event button (request 506) and
// the attendance page's own request (956) are both answered with the event window's attendance
// list (message 957), which opens the window on that page; today's attendance (853) is logged.
#include <cstddef>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class SampleEventNpcServer {
public:
    // Answers the event button and the attendance page since the last call; one log line each.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);

private:
    size_t m_seen = 0;
};

}  // namespace fixture
