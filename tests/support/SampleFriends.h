#pragma once
// The local messenger server's friend list: the friends the player has, kept as the server keeps
// them. The friend page's opening (3600) is answered with the kept friends (3601). A friend asked
// for by name (3602) is asked in turn (the relayed request goes to that character, whose answer
// the sample world scripts) and the result goes back (3603); a friend removed (3606) goes from the
// list with its result (3603). The list starts with the sample's three friends.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"

namespace fixture {

// The results of an addition and a removal (3603): 0 done; nobody of that name online (or, for a
// removal, not on the list) 1; the asked character said no 2; already a friend 3; the list full 4.
enum class FriendResult : int32_t { kDone = 0, kNobody = 1, kDeclined = 2, kAlreadyFriend = 3, kFull = 4 };
// The friends the server keeps: the 50 entries of the list reply's record.
constexpr size_t kFriendListRoom = 50;

// The characters of the sample world who answer a friend request, and how: Wren takes it, Mira
// says no; the sample's friends take it again once removed; Dalia is away.
struct SampleFriendCandidate {
    const char* name;
    int32_t level;
    int8_t channel;  // -1: away
    bool takesFriends;
};
const std::vector<SampleFriendCandidate>& SampleFriendCandidates();
inline constexpr const char* kSampleNewFriend = "Wren";
inline constexpr const char* kSampleRefusingFriend = "Mira";

class SampleFriendsServer {
public:
    explicit SampleFriendsServer(LoopbackMessengerPeer& peer);
    // One log line per friend request answered or refused since the last call.
    std::vector<std::string> Serve();

private:
    // The friends and the log lines, shared with the answers the peer runs on its own thread.
    struct Kept;
    std::shared_ptr<Kept> m_kept;
};

}  // namespace fixture
