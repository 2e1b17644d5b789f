/*
 * Answers member searches and applications through two callbacks that the constructor registers
 * with the messenger peer. The registrations are built once, there, from the friend candidates and
 * the characters given; a search filters them by area into a fixed-size table, and an application
 * looks a name up in them. Both callbacks share one state with the server object, and its mutex
 * guards the log lines that Serve hands over and clears.
 */
#include "support/SampleMemberSearch.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "scenes/CharSelectScreenRules.h"
#include "support/SampleFriendProfile.h"
#include "support/SampleFriends.h"
#include "support/SampleMessenger.h"
#include "support/SampleMessengerActions.h"

namespace fixture {

namespace {

constexpr uint16_t kSearch = 3802, kApply = 3804, kApplied = 3805;
constexpr size_t kSearchBytes = 8, kApplyBytes = 22, kSearchNameBytes = 20;
// The searches that take every registration: no area chosen, and all places.
constexpr int32_t kNoArea = -1, kAllPlaces = 0;

// The area group each listed player registered under; a player of none is not listed.
int32_t RegisteredArea(const std::string& name) {
    static const struct {
        const char* name;
        int32_t area;
    } kAreas[] = {{"Brisk", 1}, {"Wren", 1}, {"Corvin", 2}, {"Mira", 3}};
    for (const auto& a : kAreas)
        if (name == a.name) return a.area;
    // 0 is no group: SampleSearchEntries drops a player who gets it.
    return 0;
}

// A job code's name as the sample's job tables give it: its picture's name, capitalised, without
// the number of a second look; empty for a code no job has.
std::string SearchJobName(uint8_t code) {
    for (int row = 0; row < kJobCount; ++row) {
        if (GetJobRow(row).code != code) continue;
        std::string name = GetJobRow(row).preview;
        // Cuts from the first digit to the end, so a name like "abc2" becomes "abc" and then
        // "Abc". The cast to unsigned char matters because isdigit is undefined for negative char
        // values.
        name.erase(std::find_if(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }),
                   name.end());
        if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    }
    return {};
}

// Copies the bytes because the offset need not be aligned for an int. It checks no bounds, so the
// caller must know that at + 4 bytes exist.
int32_t SearchIntAt(const PeerBytes& r, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, r.data() + at, 4);
    return v;
}

void PutSearchInt(PeerBytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

}  // namespace

std::vector<SampleSearchEntry> SampleSearchEntries(const std::vector<PeerCharacter>& characters) {
    const std::vector<FriendProfileLook> looks = SampleFriendLooks(characters);
    std::vector<SampleSearchEntry> entries;
    for (const SampleFriendCandidate& c : SampleFriendCandidates()) {
        const int32_t area = RegisteredArea(c.name);
        if (c.channel < 0 || area == 0) continue;
        std::string line = "Level " + std::to_string(c.level);
        // A player without a look, or whose job code no row has, still gets a line, only without
        // the job: "Level 7, party wanted".
        const auto look = std::find_if(looks.begin(), looks.end(), [&](const FriendProfileLook& l) { return l.name == c.name; });
        const std::string job = look != looks.end() ? SearchJobName(look->job) : std::string();
        if (!job.empty()) line += " " + job;
        entries.push_back({c.name, area, line + ", party wanted"});
    }
    return entries;
}

PeerBytes SampleMemberSearchTable(const std::vector<SampleSearchEntry>& entries, int32_t area) {
    PeerBytes b = MessengerRecord(3803, kMemberSearchTableBytes);
    size_t i = 0;
    for (const SampleSearchEntry& e : entries) {
        if (area != kNoArea && area != kAllPlaces && area != e.area) continue;
        // Tested after the area filter, so only matches use up the 100 places. The index counts
        // rows written, not entries visited, which keeps the rows contiguous from 0.
        if (i == kMemberSearchRoom) break;
        // The table holds parallel arrays, not whole rows. For i = 2 the name goes to 4 + 36 * 2 =
        // 76, the area to 3604 + 8 = 3612, the count to 4012 and the line to 4804 + 128 = 4932.
        PutTextAt(b, kMemberSearchEntriesAt + kMemberSearchEntryBytes * i, kSearchNameBytes, e.name);
        PutSearchInt(b, kMemberSearchAreasAt + 4 * i, e.area);
        // One member so far: the registered player.
        PutSearchInt(b, kMemberSearchCountsAt + 4 * i, 1);
        PutTextAt(b, kMemberSearchLinesAt + kMemberSearchLineBytes * i, kMemberSearchLineBytes, e.line);
        ++i;
    }
    return b;
}

// Held by shared_ptr in the server and in both callbacks, so it stays alive as long as the peer
// keeps an answer, even after the server object is gone.
struct SampleMemberSearchServer::Kept {
    std::mutex lock;
    std::vector<SampleSearchEntry> entries;
    std::vector<std::string> lines;
    // Takes the lock itself; the mutex is not recursive, so code already holding it must push to
    // lines directly.
    void Log(std::string line) {
        const std::lock_guard<std::mutex> hold(lock);
        lines.push_back(std::move(line));
    }
};

SampleMemberSearchServer::SampleMemberSearchServer(LoopbackMessengerPeer& peer, const std::vector<PeerCharacter>& characters)
    : m_kept(std::make_shared<Kept>()) {
    // Filled before the answers are registered, so no callback can run while the list is being
    // written and no lock is needed here.
    m_kept->entries = SampleSearchEntries(characters);
    peer.SetAnswer(kSearch, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        if (asked.size() != kSearchBytes) {
            kept->Log("member search refused: " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        const int32_t area = SearchIntAt(asked, 4);
        const std::lock_guard<std::mutex> hold(kept->lock);
        PeerBytes table = SampleMemberSearchTable(kept->entries, area);
        // Counts rows for the log by the first byte of each name; it stops at the first empty name
        // or after 100 rows.
        size_t found = 0;
        while (found < kMemberSearchRoom && table[kMemberSearchEntriesAt + kMemberSearchEntryBytes * found] != 0) ++found;
        kept->lines.push_back("member search in area " + std::to_string(area) + " answered with " + std::to_string(found) +
                              " entries");
        return {table};
    });
    peer.SetAnswer(kApply, [kept = m_kept](const PeerBytes& asked) -> std::vector<PeerBytes> {
        // A wrong size is turned into an empty name, so both cases share the refusal below and the
        // name is read only from a full 22-byte request.
        const std::string name = asked.size() == kApplyBytes ? RequestNameAt(asked, 2) : std::string();
        if (name.empty()) {
            kept->Log("application refused: no name in " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        const std::lock_guard<std::mutex> hold(kept->lock);
        const bool listed = std::any_of(kept->entries.begin(), kept->entries.end(),
                                        [&](const SampleSearchEntry& e) { return e.name == name; });
        const int32_t result = listed ? 0 : 1;
        kept->lines.push_back("application to " + name + " answered with " + std::to_string(result));
        PeerBytes answer = MessengerRecord(kApplied, 8);
        PutSearchInt(answer, 4, result);
        return {answer};
    });
}

std::vector<std::string> SampleMemberSearchServer::Serve() {
    const std::lock_guard<std::mutex> hold(m_kept->lock);
    std::vector<std::string> lines;
    lines.swap(m_kept->lines);
    return lines;
}

}  // namespace fixture
