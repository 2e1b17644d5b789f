/*
 * Answers the name checks and gifts among the field peer's new packets, in the order they are
 * taken. A successful check leaves its name in m_checked, and a gift is paid from the till only
 * when its receiver equals that name, so the check has to come first. A packet of another id or
 * size gets neither answer nor log line.
 */
#include "support/SampleGiftServer.h"

#include <cstdint>
#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleAuctionServer.h"
#include "support/SampleMessenger.h"

namespace fixture {

namespace {

constexpr uint16_t kNameCheck = 252, kNameCheckAnswer = 253, kGift = 233, kGiftAnswer = 234;
constexpr size_t kNameCheckSize = 32, kGiftSize = 76, kNameBytes = 20;

// A name field of 20 bytes: its text up to the terminator; false when no terminator ends it.
bool NameAt(const PeerBytes& p, size_t at, std::string* name) {
    // The caller makes sure that 20 bytes follow the offset. On a missing terminator the output
    // string is left as it was.
    const uint8_t* first = p.data() + at;
    const void* end = std::memchr(first, 0, kNameBytes);
    if (!end) return false;
    name->assign(reinterpret_cast<const char*>(first), static_cast<const uint8_t*>(end) - first);
    return true;
}

// The characters the sample community knows: the friends of the sample messenger's list.
bool KnownCharacter(const std::string& name) {
    const PeerBytes friends = SampleFriendList();
    int32_t count = 0;
    std::memcpy(&count, friends.data() + 4, 4);
    for (int32_t i = 0; i < count; ++i) {
        std::string known;
        // Entries are 36 bytes apart after an 8-byte head, so the third name starts at 8 + 36 * 2
        // = 80. Empty names are skipped, so an empty request matches nobody.
        if (NameAt(friends, 8 + 36 * static_cast<size_t>(i), &known) && !known.empty() && known == name) return true;
    }
    return false;
}

std::vector<uint8_t> Result(int32_t result) {
    std::vector<uint8_t> body(4, 0);
    std::memcpy(body.data(), &result, 4);
    return body;
}

}  // namespace

std::vector<std::string> SampleGiftServer::Serve(LoopbackFieldPeer& peer) {
    std::vector<std::string> log;
    for (const PeerBytes& p : peer.TakeNewPackets(m_seen)) {
        const int id = FieldPacketId(p);
        if (id == kNameCheck && p.size() == kNameCheckSize) {
            std::string name;
            const bool known = NameAt(p, 12, &name) && KnownCharacter(name);
            // A failed check also clears the name an earlier one left. A gift does not clear it,
            // so one check can serve several gifts.
            m_checked = known ? name : std::string();
            peer.SendMessage(GamePacket(kNameCheckAnswer, Result(known ? 1 : -1)), true);
            log.push_back("gift receiver " + name + (known ? " found" : " not found"));
        } else if (id == kGift && p.size() == kGiftSize) {
            int32_t item = 0;
            std::memcpy(&item, &p[12], 4);
            std::string name;
            const bool checked = NameAt(p, 16, &name) && !m_checked.empty() && name == m_checked;
            // The till is asked only after the receiver has passed, so a gift to an unchecked name
            // never touches the balance.
            const bool paid = checked && m_till.Pay(item);
            peer.SendMessage(GamePacket(kGiftAnswer, Result(paid ? 1 : 0)), true);
            log.push_back("gift of " + std::to_string(item) + " to " + name +
                          (paid ? " paid, " + std::to_string(m_till.Balance()) + " left"
                                : checked ? " refused: not paid" : " refused: the receiver was not checked"));
        }
    }
    return log;
}

}  // namespace fixture
