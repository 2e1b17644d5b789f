#pragma once
// The local messenger server's directory of guilds and alliances, as the server knows them: a
// guild's card is asked for by the guild's name or by the name of one of its players (3114,
// answered with 3115); the card's cancel button withdraws a join request (3132, answered with
// 3133); the alliances are listed (3304, answered with 3305) and one alliance's guilds shown
// (3306, answered with 3307). A request of another size, or one that names nothing the server
// knows, gets no answer and one log line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"

namespace fixture {

// The sample alliance's name in the alliance list; its second column names the guild that
// leads it.
constexpr const char* kSampleAllianceName = "East Road";
// Reply 3133: the join request was withdrawn, or the player had none waiting.
enum class GuildCardCancelResult : int32_t { kWithdrawn = 0, kNothingAsked = 1 };

// What a guild's card shows: its name and master, its alliance, its level and its members.
struct SampleGuildCard {
    std::string guild, master, alliance;
    int32_t level, members;
};
// The cards of the sample's two guilds: the Lanterns under the player, the Ravens under Corvin.
std::vector<SampleGuildCard> SampleGuildCards(const std::string& ownName);
// The players the server places in each guild, by name, beside the masters: Brisk and Dalia are
// Lanterns.
std::string SampleGuildOfPlayer(const std::string& player, const std::string& ownName);

struct SampleGuildDirectoryState;

class SampleGuildDirectoryServer {
public:
    SampleGuildDirectoryServer(LoopbackMessengerPeer& peer, const std::string& ownName);
    // One line per card, list or withdrawal answered or refused since the last call.
    std::vector<std::string> Serve();

private:
    std::shared_ptr<SampleGuildDirectoryState> m_state;
};

}  // namespace fixture
