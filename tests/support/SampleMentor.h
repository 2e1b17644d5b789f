#pragma once
// The local messenger server's master page: the player is master of the disciples it keeps, who
// pay the fee it keeps. The page's lists (3923) are answered from them: the master list (3924)
// and the graduates (3927). A proposal to a character (3919) is asked of that character, whose
// answer the sample world scripts, and the result goes back (3920); a new fee (3925) is taken and
// echoed (3926); a disciple let go (3930) leaves the list (3931).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"

namespace fixture {

// The results of a proposal (3920) this server gives: nobody of that name online 1, the list of
// five disciples full 2, the character said no 3, already a disciple or a graduate 4, taken 5
// (the client then names the character).
enum class ProposalResult : int32_t { kNobody = 1, kFull = 2, kDeclined = 3, kTaken = 4, kAccepted = 5 };
// The answer to a disciple let go (3931): 0 done, 2 the name is no disciple of the player.
enum class ReleaseResult : uint8_t { kDone = 0, kNoDisciple = 2 };
// A fee refused (3926): any value of 128 or more.
constexpr uint8_t kFeeRefused = 255;
constexpr size_t kDisciplesRoom = 5;
// Brisk takes a proposal, Corvin says no.
inline constexpr const char* kSampleNewDisciple = "Brisk";
inline constexpr const char* kSampleRefusingDisciple = "Corvin";

// A disciple as the master list gives it: the name, the level, the channel and whether a fee is
// due.
struct SampleDisciple {
    std::string name;
    int32_t level;
    int8_t channel;
    bool feeDue;
};
// Reply 3924: the master list of the named master (level 12, on channel 1, 1250 points) with the
// fee and up to five disciples.
PeerBytes MasterListRecord(const std::string& master, int32_t fee, const std::vector<SampleDisciple>& disciples);

class SampleMentorServer {
public:
    SampleMentorServer(LoopbackMessengerPeer& peer, std::string ownName);
    // One log line per proposal, fee and release answered or refused since the last call.
    std::vector<std::string> Serve();

private:
    // The disciples, the fee and the log lines, shared with the answers the peer runs on its own
    // thread.
    struct Kept;
    std::shared_ptr<Kept> m_kept;
};

}  // namespace fixture
