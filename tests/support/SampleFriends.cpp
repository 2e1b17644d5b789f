#include "support/SampleFriends.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "support/SampleMessenger.h"
#include "support/SampleMessengerActions.h"

namespace fixture {

namespace {

constexpr uint16_t kFriendsAsked = 3600, kFriendAdd = 3602, kFriendResult = 3603, kFriendAnswer = 3604,
                   kFriendRemove = 3606;
// The name of a name record (the opcode, then a 20-byte name); empty for a record of another
// size.
std::string FriendRecordName(const PeerBytes& r) { return r.size() == 22 ? RequestNameAt(r, 2) : std::string(); }

PeerBytes FriendResultRecord(FriendResult result) {
    PeerBytes b = MessengerRecord(kFriendResult, 8);
    const int32_t code = static_cast<int32_t>(result);
    std::memcpy(b.data() + 4, &code, 4);
    return b;
}

const SampleFriendCandidate* FindFriendCandidate(const std::string& name) {
    for (const SampleFriendCandidate& c : SampleFriendCandidates())
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace

const std::vector<SampleFriendCandidate>& SampleFriendCandidates() {
    static const std::vector<SampleFriendCandidate> characters = {
        {"Brisk", 7, 0, true},  {"Corvin", 23, 1, true},       {"Dalia", 15, -1, true},
        {kSampleNewFriend, 7, 0, true}, {kSampleRefusingFriend, 18, 1, false},
    };
    return characters;
}

struct SampleFriendsServer::Kept {
    std::mutex lock;
    std::vector<SampleFriendEntry> friends = SampleFriendEntries();
    std::vector<std::string> lines;
    void Log(std::string line) {
        const std::lock_guard<std::mutex> hold(lock);
        lines.push_back(std::move(line));
    }
    bool Has(const std::string& name) const {
        return std::any_of(friends.begin(), friends.end(), [&](const SampleFriendEntry& f) { return f.name == name; });
    }
    // A friend asked for: the named character, when online, is asked and answers as the sample
    // world scripts it; the answer comes back to the player at once.
    FriendResult Add(const std::string& name) {
        if (Has(name)) return FriendResult::kAlreadyFriend;
        if (friends.size() >= kFriendListRoom) return FriendResult::kFull;
        const SampleFriendCandidate* c = FindFriendCandidate(name);
        if (!c || c->channel < 0) return FriendResult::kNobody;
        if (!c->takesFriends) return FriendResult::kDeclined;
        friends.push_back({c->name, c->level, c->channel});
        return FriendResult::kDone;
    }
    FriendResult Remove(const std::string& name) {
        const auto at =
            std::find_if(friends.begin(), friends.end(), [&](const SampleFriendEntry& f) { return f.name == name; });
        if (at == friends.end()) return FriendResult::kNobody;
        friends.erase(at);
        return FriendResult::kDone;
    }
};

SampleFriendsServer::SampleFriendsServer(LoopbackMessengerPeer& peer) : m_kept(std::make_shared<Kept>()) {
    // The friend page asks with the opcode alone; the friends go back in the order they came.
    peer.SetAnswer(kFriendsAsked, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        if (asked.size() != 2) {
            kept->Log("friend list request refused: " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        const std::lock_guard<std::mutex> hold(kept->lock);
        return {FriendListRecord(kept->friends)};
    });
    using Change = FriendResult (Kept::*)(const std::string& name);
    const auto named = [kept = m_kept](const char* what, Change change) {
        return [=](const PeerBytes& asked) -> std::vector<PeerBytes> {
            const std::string name = FriendRecordName(asked);
            if (name.empty()) {
                kept->Log(std::string(what) + " refused: no name in " + std::to_string(asked.size()) + " bytes");
                return {};
            }
            const std::lock_guard<std::mutex> hold(kept->lock);
            const FriendResult result = ((*kept).*change)(name);
            kept->lines.push_back(std::string(what) + " of " + name + " answered with " +
                                  std::to_string(static_cast<int>(result)));
            return {FriendResultRecord(result)};
        };
    };
    peer.SetAnswer(kFriendAdd, named("friend request", &Kept::Add));
    peer.SetAnswer(kFriendRemove, named("friend removal", &Kept::Remove));
    // The player's answer to a character's friend request: no character of the sample world
    // asks, so an answer names no request and goes unanswered.
    peer.SetAnswer(kFriendAnswer, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        kept->Log("friend answer refused: no request asked it (" + std::to_string(asked.size()) + " bytes)");
        return {};
    });
}

std::vector<std::string> SampleFriendsServer::Serve() {
    const std::lock_guard<std::mutex> hold(m_kept->lock);
    std::vector<std::string> lines;
    lines.swap(m_kept->lines);
    return lines;
}

}  // namespace fixture
