#pragma once
// The field server's side of the sample auction and cash purchases: an auction search (802)
// is answered with a list of two sample rows (803); a cash purchase (231) of a catalogue item
// is paid from the sample balance, answered with its result (232) and the balance left (243);
// a balance request (587) with the balance. One log line each.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

class SampleAuctionServer {
public:
    // The balance the sample cash shop starts with (its balance message says the same).
    static constexpr int32_t kStartBalance = 5000;
    // The search list of the sample rows.
    static std::vector<uint8_t> SearchListPacket();
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);
    int32_t Balance() const { return m_balance; }

private:
    int32_t m_balance = kStartBalance;
    size_t m_seen = 0;
};

}  // namespace fixture
