/*
 * Answers three kinds of messenger request from one list of names held in memory. The constructor
 * registers a handler per request opcode with the peer; each handler checks the record's size,
 * changes or reads the names under a lock, queues a log line and returns the reply records. Serve
 * later hands those log lines to the caller. Handlers and server object share the state through a
 * shared pointer, because the handlers run on the peer's thread.
 */
#include "support/SampleBlockList.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "support/SampleMessenger.h"

namespace fixture {

namespace {

constexpr uint16_t kListAsked = 3050, kList = 3051, kBlock = 3052, kBlocked = 3053, kUnblock = 3054,
                   kUnblocked = 3055;
// A name record: the opcode, then a 20-byte name.
constexpr size_t kNameRecordBytes = 22, kBlockNameBytes = 20;

// The name of a name record; empty for a record of another size.
std::string BlockRecordName(const PeerBytes& r) {
    // The size must match exactly, so a short or long record yields an empty name, which the
    // callers treat as a refusal.
    if (r.size() != kNameRecordBytes) return {};
    const char* at = reinterpret_cast<const char*>(r.data() + 2);
    // A name of the full 20 bytes has no terminating zero, so the length is bounded by the field
    // instead of read up to a zero.
    return std::string(at, strnlen(at, kBlockNameBytes));
}

// The 28 bytes hold the result code at offset 4 and the name field at offset 8, and 8 + 20 fills
// the record to its end.
PeerBytes BlockResult(uint16_t opcode, BlockListResult result, const std::string& name) {
    PeerBytes b = MessengerRecord(opcode, 28);
    const int32_t code = static_cast<int32_t>(result);
    std::memcpy(b.data() + 4, &code, 4);
    PutTextAt(b, 8, kBlockNameBytes, name);
    return b;
}

}  // namespace

struct SampleBlockListServer::Kept {
    std::mutex lock;
    std::vector<std::string> names;
    std::vector<std::string> lines;
    // Takes the lock itself, and the mutex is not recursive: code that already holds the lock must
    // push to `lines` directly, as the handlers below do.
    void Log(std::string line) {
        const std::lock_guard<std::mutex> hold(lock);
        lines.push_back(std::move(line));
    }
};

SampleBlockListServer::SampleBlockListServer(LoopbackMessengerPeer& peer) : m_kept(std::make_shared<Kept>()) {
    // The list's page asks with the opcode alone; the names go back in the order they came.
    peer.SetAnswer(kListAsked, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        if (asked.size() != 2) {
            kept->Log("block list request refused: " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        const std::lock_guard<std::mutex> hold(kept->lock);
        // 602 bytes are the 2-byte opcode plus 30 fields of 20 bytes, so name i starts at 2 + 20 *
        // i and the last field ends exactly at 602. The limit of 30 kept when blocking is what
        // keeps this loop inside the record.
        PeerBytes list = MessengerRecord(kList, 602);
        for (size_t i = 0; i < kept->names.size(); ++i) PutTextAt(list, 2 + kBlockNameBytes * i, kBlockNameBytes, kept->names[i]);
        kept->lines.push_back("block list sent: " + std::to_string(kept->names.size()) + " names");
        return {list};
    });
    // A block or an unblock: a name record; `change` decides on the kept names and gives the
    // result, which goes back with the name (a block's) or alone (an unblock's).
    using Change = BlockListResult (*)(std::vector<std::string>& names, const std::string& name);
    const auto named = [kept = m_kept](const char* what, uint16_t answer, bool withName, Change change) {
        return [=](const PeerBytes& asked) -> std::vector<PeerBytes> {
            const std::string name = BlockRecordName(asked);
            if (name.empty()) {
                kept->Log(std::string(what) + " request refused: no name in " + std::to_string(asked.size()) + " bytes");
                return {};
            }
            // The lock spans both the change and its log line, so the lines stand in the order the
            // changes were made.
            const std::lock_guard<std::mutex> hold(kept->lock);
            const BlockListResult result = change(kept->names, name);
            kept->lines.push_back(std::string(what) + " of " + name + " answered with " +
                                  std::to_string(static_cast<int>(result)));
            return {BlockResult(answer, result, withName ? name : std::string())};
        };
    };
    peer.SetAnswer(kBlock, named("block", kBlocked, true, [](std::vector<std::string>& names, const std::string& name) {
        // The duplicate test comes before the room test, so a name already among 30 gets kRefused,
        // not kFull.
        if (std::find(names.begin(), names.end(), name) != names.end()) return BlockListResult::kRefused;
        if (names.size() >= kBlockListRoom) return BlockListResult::kFull;
        names.push_back(name);
        return BlockListResult::kDone;
    }));
    peer.SetAnswer(kUnblock, named("unblock", kUnblocked, false, [](std::vector<std::string>& names, const std::string& name) {
        const auto at = std::find(names.begin(), names.end(), name);
        if (at == names.end()) return BlockListResult::kRefused;
        names.erase(at);
        return BlockListResult::kDone;
    }));
}

std::vector<std::string> SampleBlockListServer::Serve() {
    const std::lock_guard<std::mutex> hold(m_kept->lock);
    std::vector<std::string> lines;
    // Swapping empties the shared list and takes its lines in one step under the lock, so no line
    // is lost or returned twice.
    lines.swap(m_kept->lines);
    return lines;
}

}  // namespace fixture
