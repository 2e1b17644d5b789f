#pragma once
// The local messenger server's answers to the messenger window's actions: three received
// letters and one sent letter in the letter boxes, which keep what a deletion left, a master list with the player as master of one disciple and one
// graduate (kept as the master page changes it), a region room made and finished, and one log line per friend, letter, room and
// master request that arrived.
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"
#include "support/SampleMentor.h"

namespace fixture {

// A request logged by its opcode: its words, then the name at `nameAt` (0: none).
struct LoggedRequest {
    uint16_t opcode;
    const char* words;
    size_t nameAt;
};
// One line per request of the table that arrived since the counts of `seen`, which move on.
void LogRequests(const LoopbackMessengerPeer& peer, const LoggedRequest* table, size_t n,
                 std::map<uint16_t, size_t>& seen, std::vector<std::string>& lines);
// The 20-byte name at `at` of a request (empty when the record is shorter).
std::string RequestNameAt(const PeerBytes& r, size_t at);

// The received box holds letters from Brisk and Corvin, and from a sender whose name fills all
// 20 bytes the record gives it; the sent box one letter the player wrote, to Corvin.
inline constexpr const char* kSampleLongestSender = "Keeper of the Fields";
inline constexpr const char* kSampleSentTo = "Corvin";
// The master page's disciple and graduate: names no other place of the sample world shows.
constexpr const char* kSampleDisciple = "Wren";
constexpr const char* kSampleGraduate = "Mira";
// Reply 3924: the master list of the named master (level 12, on channel 1, 1250 points, a fee of
// 3) with the disciple Wren (level 7, on channel 1), whose fee is due.
PeerBytes SampleMasterList(const std::string& master);
// Reply 3927 of kind 0: the master page's graduates, Mira alone.
PeerBytes SampleGraduateList();

class SampleMessengerActions {
public:
    SampleMessengerActions(LoopbackMessengerPeer& peer, std::string ownName);
    // Answers and logs what arrived since the last call.
    std::vector<std::string> Serve();

    // A letter of a box: its other party and its text; a deleted one leaves its place empty, so
    // the places the client was given still name the same letters.
    struct Letter {
        std::string name, text;
    };
    using LetterBoxes = std::array<std::vector<Letter>, 2>;

private:
    LoopbackMessengerPeer& m_peer;
    std::string m_ownName;
    // The master page: its disciples and fee, kept as proposals, fees and releases change them.
    SampleMentorServer m_mentor;
    std::map<uint16_t, size_t> m_seen;
};

}  // namespace fixture
