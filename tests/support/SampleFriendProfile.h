#pragma once
// The local messenger server's profiles of the sample friends: a profile request (3010, a name
// record) is answered with the friend's profile (3011) — the body, the worn pieces in their
// equipment slots and the job — so that the messenger's information window draws the friend from
// the sample's own pictures. Brisk wears the look of the character of that name; Corvin and Dalia
// wear job looks of their own from the same avatar packs. A request of another size or for a name
// the server does not know gets no answer and a log line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"
#include "support/ProtocolPeers.h"

namespace fixture {

// Where the record puts what the server fills: the job is the first of the four job steps.
constexpr size_t kFriendProfileBytes = 2244, kFriendProfileJobAt = 3, kFriendProfileGuildAt = 12,
                 kFriendProfileBodyAt = 20, kFriendProfileSlotsAt = 24;
// The equipment slots the pieces are worn in.
constexpr int kFriendProfileWeaponSlot = 0, kFriendProfileDressSlot = 1, kFriendProfileHairSlot = 7,
              kFriendProfileEyeSlot = 8;

// A friend's look as the profile gives it.
struct FriendProfileLook {
    std::string name;
    uint8_t job = 0;
    int32_t body = 0, weapon = 0, dress = 0, hair = 0, eye = 0;
};
// The looks of the sample friends; Brisk's from the character list given.
std::vector<FriendProfileLook> SampleFriendLooks(const std::vector<PeerCharacter>& characters);
// Reply 3011 for a look.
PeerBytes FriendProfileRecord(const FriendProfileLook& look);

class SampleFriendProfileServer {
public:
    SampleFriendProfileServer(LoopbackMessengerPeer& peer, const std::vector<PeerCharacter>& characters);
    // One log line per profile request answered or refused since the last call.
    std::vector<std::string> Serve();

private:
    struct Kept;
    std::shared_ptr<Kept> m_kept;
};

}  // namespace fixture
