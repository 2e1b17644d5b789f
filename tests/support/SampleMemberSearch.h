#pragma once
// The local messenger server's member search: the sample's players who are on a channel stand in
// the search list, each under one of the four area groups with a line of their own giving their
// level and job. A search (3802, an area number) is answered with the list's table (3803) of
// the registrations in that area: every one for -1 (no choice) and 0 (all places), those of a
// group for 1 to 4, none for any other number. An application to a registration (3804, a name
// record) is answered with its result (3805): 0 for a listed player, 1 for a name the list does
// not hold (a player away, unknown or the applicant himself). A request of another size, or an
// application without a name, gets no answer and a log line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"
#include "support/ProtocolPeers.h"

namespace fixture {

// Where the table record puts what the server fills: the entries' names, the area numbers, the
// counts and the lines.
constexpr size_t kMemberSearchTableBytes = 11204, kMemberSearchEntriesAt = 4, kMemberSearchEntryBytes = 36,
                 kMemberSearchAreasAt = 3604, kMemberSearchCountsAt = 4004, kMemberSearchLinesAt = 4804,
                 kMemberSearchLineBytes = 64, kMemberSearchRoom = 100;

// One registration of the list.
struct SampleSearchEntry {
    std::string name;
    int32_t area = 0;
    std::string line;
};
// The registrations: the sample's players on a channel with their levels, and their jobs where
// the sample gives them one (Brisk's from the character list given).
std::vector<SampleSearchEntry> SampleSearchEntries(const std::vector<PeerCharacter>& characters);
// Reply 3803 for a search of an area number.
PeerBytes SampleMemberSearchTable(const std::vector<SampleSearchEntry>& entries, int32_t area);

class SampleMemberSearchServer {
public:
    SampleMemberSearchServer(LoopbackMessengerPeer& peer, const std::vector<PeerCharacter>& characters);
    // One log line per search or application answered or refused since the last call.
    std::vector<std::string> Serve();

private:
    struct Kept;
    std::shared_ptr<Kept> m_kept;
};

}  // namespace fixture
