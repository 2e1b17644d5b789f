#pragma once
// The field server's side of a cash-shop gift in the sample world: the receiver's name check
// (252, 32 bytes: the name in 20 bytes at +12) is answered 253 with 1 for a character of the
// sample community (the friends the sample messenger lists) and -1 for any other name; a gift
// (233, 76 bytes: the item id at +12, the receiver at +16) of a catalogue item to a receiver
// that passed the check is paid from the sample balance and answered 234 with 1, any other
// gift with 0. One log line for each answer.
#include <cstddef>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;
class SampleAuctionServer;

class SampleGiftServer {
public:
    // `till` holds the balance the gifts are paid from.
    explicit SampleGiftServer(SampleAuctionServer& till) : m_till(till) {}
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);

private:
    SampleAuctionServer& m_till;
    std::string m_checked;  // the last name the check found
    size_t m_seen = 0;
};

}  // namespace fixture
