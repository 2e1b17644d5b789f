// The peer operations with any index, address texts, names and port: the bytes are split into
// fields; whatever is accepted must stay inside its record.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/PlayerIndex.h"
#include "net/PeerTable.h"
#include "net/CUserData.h"
#include "net/CUdpClient.h"

namespace {
// Splits the input into fields. The pointer and the count move together, and a read at the end
// gives zero or an empty text, so a short input still fills each field.
struct Cursor {
    const uint8_t* p;
    size_t n;
    // Low byte first; with only 34 12 left the result is 0x1234.
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4 && n; ++i, ++p, --n) v |= uint32_t(*p) << (8 * i);
        return v;
    }
    // A text of up to `max` bytes, length-prefixed; may hold any byte but its end.
    std::string Text(size_t max) {
        // The remainder keeps the length within the limit: with a limit of 19, a byte of 25 gives
        // 5. A length beyond the remaining bytes is then cut.
        size_t len = n ? *p % (max + 1) : 0;
        if (n) ++p, --n;
        if (len > n) len = n;
        std::string s(reinterpret_cast<const char*>(p), len);
        p += len;
        n -= len;
        return s;
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Cursor c{data, size};
    // The remainder keeps the sign, so the index lies between -2399 and 2399.
    const int index = static_cast<int32_t>(c.U32()) % 2400;  // negatives, the edge and beyond
    g_nMyPlayerIndex = static_cast<int32_t>(c.U32()) % 2100;
    const std::string mine = c.Text(19);
    std::memset(g_szMyPublicIP, 0, sizeof g_szMyPublicIP);
    // The copy stops at the first zero byte of the text; the memset has already cleared what a
    // longer earlier address left behind.
    std::memcpy(g_szMyPublicIP, mine.c_str(), std::strlen(mine.c_str()));
    const std::string pub = c.Text(40), priv = c.Text(40);
    std::string n1 = c.Text(60), n2 = c.Text(60);
    // Each byte widens to one character of its own, without any decoding.
    std::u16string w1(n1.begin(), n1.end()), w2(n2.begin(), n2.end());
    const uint16_t port = static_cast<uint16_t>(c.U32());
    g_nUdpPort = static_cast<uint16_t>(c.U32());
    const int theme = static_cast<int32_t>(c.U32()), stage = static_cast<int32_t>(c.U32());
    SetPeer(index, pub.c_str(), priv.c_str(), w1.c_str(), w2.c_str(), port, theme, stage);
    SetPlayerPeer(index, pub.c_str(), priv.c_str(), w1.c_str(), w2.c_str(), port, theme, stage);
    volatile int found = FindPlayerPeer(index);
    (void)found;
    if (index >= 0 && index < kUserDataCount) {
        const CUserData& u = g_UserData[index];
        // Each strlen runs to a zero byte, so an address stored without its end would be read past
        // its field. The volatile result keeps these reads from being optimised away.
        volatile size_t lengths = std::strlen(u.m_szPublicIP) + std::strlen(u.m_szLocalIP);
        (void)lengths;
    }
    ResetPlayerPeer(index);
    ResetPeer(index);
    // Only an odd number of leftover bytes clears the whole tables; otherwise just the one index
    // is reset.
    if (c.n & 1) {
        ResetAllPeers();
        ResetAllPlayerPeers();
        g_nPeerCount = 0;
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // The order of the fields must match the reads in the target. They use up the seed exactly, so
    // no byte is left and the full reset is skipped.
    auto seed = [&](uint32_t index, uint32_t me, const std::string& mine, const std::string& pub,
                    const std::string& priv) {
        std::vector<uint8_t> b;
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
        };
        auto text = [&](const std::string& s, size_t max) {
            // A text over the limit would get length 0 with its bytes still following, which would
            // shift the later fields; the texts used here all fit.
            b.push_back(uint8_t(s.size() % (max + 1) == s.size() ? s.size() : 0));
            b.insert(b.end(), s.begin(), s.end());
        };
        u32(index);
        u32(me);
        text(mine, 19);
        text(pub, 40);
        text(priv, 40);
        text("Alice", 60);
        text("Alice", 60);
        u32(0x2823);
        u32(8001);
        u32(3);
        u32(4);
        out->push_back(b);
    };
    seed(12, 7, "203.0.113.9", "203.0.113.9", "192.168.0.5");
    // The peer index equals the player's own index here.
    seed(7, 7, "203.0.113.9", "203.0.113.9", "192.168.0.2");
    seed(1999, 7, "1.2.3.4", "5.6.7.8", "10.0.0.1");
    seed(2000, 7, "1.2.3.4", "5.6.7.8", "10.0.0.1");
}
