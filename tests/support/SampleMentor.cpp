/*
 * Keeps a master's name, fee and disciples and answers four kinds of messenger request through
 * callbacks that the constructor registers. An accepted proposal, a valid fee or a completed
 * release changes this state, and the next request for the master list shows the change. Who
 * accepts a proposal is decided by a fixed table of names. One mutex covers the state and the log
 * lines, which Serve hands over and clears.
 */
#include "support/SampleMentor.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "support/SampleMessenger.h"
#include "support/SampleMessengerActions.h"

namespace fixture {

namespace {

constexpr uint16_t kListsAsked = 3923, kPropose = 3919, kProposed = 3920, kFeeAsked = 3925, kFeeSet = 3926,
                   kRelease = 3930, kReleased = 3931;

// Gives 0 for a record too short to hold four bytes at the offset, so a caller cannot tell that
// case from a real 0.
int32_t MentorIntAt(const PeerBytes& r, size_t at) {
    int32_t v = 0;
    if (r.size() >= at + 4) std::memcpy(&v, r.data() + at, 4);
    return v;
}
// How a character of the sample world answers a proposal: online or not, and yes or no.
struct ProposalAnswer {
    const char* name;
    bool online, takes;
};
// A name missing here is treated like one that is offline. Dalia's yes has no effect, because
// Propose looks at online first.
constexpr ProposalAnswer kProposalAnswers[] = {
    {kSampleNewDisciple, true, true},
    {kSampleRefusingDisciple, true, false},
    {"Dalia", false, true},
};

}  // namespace

PeerBytes MasterListRecord(const std::string& master, int32_t fee, const std::vector<SampleDisciple>& disciples) {
    PeerBytes b = MessengerRecord(3924, 240);
    PutTextAt(b, 2, 20, master);
    std::memcpy(b.data() + 22, &fee, 4);
    b[26] = 12;                  // the master's level
    b[30] = 0;                   // on channel 1
    // Low byte first: 0xE2 + 0x04 * 256 = 226 + 1024 = 1250.
    b[31] = 0xE2, b[32] = 0x04;  // 1250 points
    for (size_t i = 0; i < disciples.size() && i < kDisciplesRoom; ++i) {
        // Rows are 41 bytes: the fifth starts at 35 + 41 * 4 = 199 and ends at 240, exactly the
        // record's size. A sixth would be written past the buffer, hence the room check in the
        // loop.
        const size_t at = 35 + 41 * i;
        PutTextAt(b, at, 20, disciples[i].name);
        std::memcpy(b.data() + at + 28, &disciples[i].level, 4);
        b[at + 32] = static_cast<uint8_t>(disciples[i].channel);
        b[at + 37] = disciples[i].feeDue ? 1 : 0;
    }
    return b;
}

struct SampleMentorServer::Kept {
    std::mutex lock;
    std::string master;
    int32_t fee = 3;
    std::vector<SampleDisciple> disciples = {{kSampleDisciple, 7, 0, true}};
    std::vector<std::string> lines;
    void Log(std::string line) {
        const std::lock_guard<std::mutex> hold(lock);
        lines.push_back(std::move(line));
    }
    bool IsDisciple(const std::string& name) const {
        return std::any_of(disciples.begin(), disciples.end(), [&](const SampleDisciple& d) { return d.name == name; });
    }
    // The caller must hold the lock, since this reads and may extend the disciples without taking
    // it. The order of the checks decides the result: proposing to Brisk gives kAccepted the first
    // time and kTaken the second, until a release removes him again.
    ProposalResult Propose(const std::string& name) {
        if (IsDisciple(name) || name == kSampleGraduate) return ProposalResult::kTaken;
        const auto* answer = std::find_if(std::begin(kProposalAnswers), std::end(kProposalAnswers),
                                          [&](const ProposalAnswer& a) { return name == a.name; });
        if (answer == std::end(kProposalAnswers) || !answer->online) return ProposalResult::kNobody;
        // Keeps the list within the rows MasterListRecord can write. It stands before the
        // character's own answer, so a full list outranks a no.
        if (disciples.size() >= kDisciplesRoom) return ProposalResult::kFull;
        if (!answer->takes) return ProposalResult::kDeclined;
        disciples.push_back({name, 9, 0, false});
        return ProposalResult::kAccepted;
    }
};

SampleMentorServer::SampleMentorServer(LoopbackMessengerPeer& peer, std::string ownName)
    : m_kept(std::make_shared<Kept>()) {
    // Set before any answer is registered, because list requests read it on the peer's thread.
    m_kept->master = std::move(ownName);
    // The page's lists (6 bytes: the opcode, the kind): kind 1 the master list as it stands, kind 2
    // the graduates; a request of another size or kind has none.
    peer.SetAnswer(kListsAsked, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        const int32_t kind = asked.size() == 6 ? MentorIntAt(asked, 2) : 0;
        // Needs no lock, as the graduates do not come from the kept state.
        if (kind == 2) return {SampleGraduateList()};
        if (kind != 1) return {};
        const std::lock_guard<std::mutex> hold(kept->lock);
        return {MasterListRecord(kept->master, kept->fee, kept->disciples)};
    });
    // A proposal: a name record; the result goes back as an int at 2.
    peer.SetAnswer(kPropose, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        const std::string name = asked.size() == 22 ? RequestNameAt(asked, 2) : std::string();
        if (name.empty()) {
            kept->Log("master proposal refused: no name in " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        const std::lock_guard<std::mutex> hold(kept->lock);
        const int32_t result = static_cast<int32_t>(kept->Propose(name));
        // Pushed directly because the lock is already held; Log would try to take it a second
        // time.
        kept->lines.push_back("master proposal to " + name + " answered with " + std::to_string(result));
        PeerBytes b = MessengerRecord(kProposed, 6);
        std::memcpy(b.data() + 2, &result, 4);
        return {b};
    });
    // A new fee: the index of the fee box's choice (0 % to 5 %) at 2, echoed when taken.
    peer.SetAnswer(kFeeAsked, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        if (asked.size() != 6) {
            kept->Log("fee request refused: " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        const int32_t fee = MentorIntAt(asked, 2);
        const bool taken = fee >= 0 && fee <= 5;
        const std::lock_guard<std::mutex> hold(kept->lock);
        if (taken) kept->fee = fee;
        kept->lines.push_back("fee " + std::to_string(fee) + (taken ? " taken" : " refused"));
        PeerBytes b = MessengerRecord(kFeeSet, 3);
        // The answer has one byte for the fee: a request for 4 returns 4, while 7 or -1 returns
        // 255 and leaves the kept fee as it was.
        b[2] = taken ? static_cast<uint8_t>(fee) : kFeeRefused;
        return {b};
    });
    // A release (26 bytes: the name at 2, at 22 1 for a disciple let go, 0 for the player leaving
    // a master): the player is master and nobody's disciple, so only a disciple of the list goes.
    peer.SetAnswer(kRelease, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        const std::string name = asked.size() == 26 ? RequestNameAt(asked, 2) : std::string();
        if (name.empty()) {
            kept->Log("release refused: no name in " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        // Held from the search through the erase, so the iterator found cannot be invalidated by
        // another request changing the list.
        const std::lock_guard<std::mutex> hold(kept->lock);
        const auto at = std::find_if(kept->disciples.begin(), kept->disciples.end(),
                                     [&](const SampleDisciple& d) { return d.name == name; });
        // The end test guards the erase, which is undefined for end(). A flag other than 1 also
        // fails here, so even a listed name is then answered with kNoDisciple.
        const bool done = MentorIntAt(asked, 22) == 1 && at != kept->disciples.end();
        if (done) kept->disciples.erase(at);
        kept->lines.push_back("release of " + name + (done ? " done" : " refused"));
        PeerBytes b = MessengerRecord(kReleased, 23);
        b[2] = static_cast<uint8_t>(done ? ReleaseResult::kDone : ReleaseResult::kNoDisciple);
        return {b};
    });
}

std::vector<std::string> SampleMentorServer::Serve() {
    const std::lock_guard<std::mutex> hold(m_kept->lock);
    std::vector<std::string> lines;
    // The swap takes the lines and leaves the kept list empty in one step under the lock, so no
    // line is lost or returned twice.
    lines.swap(m_kept->lines);
    return lines;
}

}  // namespace fixture
