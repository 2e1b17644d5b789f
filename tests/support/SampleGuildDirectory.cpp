#include "support/SampleGuildDirectory.h"

#include <cstring>
#include <mutex>

#include "support/SampleGuild.h"
#include "support/SampleMessenger.h"

namespace fixture {

struct SampleGuildDirectoryState {
    std::mutex lock;
    std::string own;
    std::vector<std::string> lines;
};

namespace {

constexpr size_t kDirectoryNameBytes = 20;
// The alliance list's entries and one alliance's guilds: 48 bytes each, an id, a name at 4 and
// a second name at 24.
constexpr size_t kAllianceEntryBytes = 48;

void DirectoryPut32(PeerBytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }

using DirectoryStateRef = std::shared_ptr<SampleGuildDirectoryState>;

void DirectoryNote(SampleGuildDirectoryState& s, std::string line) { s.lines.push_back(std::move(line)); }

// The record's size checked first: a record of another size gets no answer.
template <typename Decide>
LoopbackMessengerPeer::Answer DirectorySized(const DirectoryStateRef& state, const char* what, size_t size, Decide decide) {
    return [=](const PeerBytes& asked) -> std::vector<PeerBytes> {
        const std::lock_guard<std::mutex> hold(state->lock);
        if (asked.size() != size) {
            DirectoryNote(*state, std::string(what) + " request refused: " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        return decide(*state, asked);
    };
}

std::string DirectoryRecordName(const PeerBytes& r) {
    const char* at = reinterpret_cast<const char*>(r.data() + 2);
    return std::string(at, strnlen(at, kDirectoryNameBytes));
}

// Reply 3115: the faction (none), the card's numbers (its level and members), the guild's name
// at 28, its master at 48 (the name a join request goes to) and its alliance at 68.
PeerBytes GuildCardRecord(const SampleGuildCard& card) {
    PeerBytes b = MessengerRecord(3115, 108);
    DirectoryPut32(b, 4, -1);
    DirectoryPut32(b, 8, card.level);
    DirectoryPut32(b, 12, card.members);
    PutTextAt(b, 28, 20, card.guild);
    PutTextAt(b, 48, 20, card.master);
    PutTextAt(b, 68, 20, card.alliance);
    return b;
}

PeerBytes AllianceList() {
    PeerBytes b = MessengerRecord(3305, 48008);
    DirectoryPut32(b, 4, 1);
    DirectoryPut32(b, 8, kSampleAllianceId);
    PutTextAt(b, 8 + 4, 20, kSampleAllianceName);
    PutTextAt(b, 8 + 24, 20, kSampleGuildName);
    DirectoryPut32(b, 8 + 44, 2);
    return b;
}

// Reply 3307: the alliance's guilds, each with its master; the third place stays empty.
PeerBytes AllianceGuilds(const std::string& ownName) {
    PeerBytes b = MessengerRecord(3307, 148);
    const std::vector<SampleGuildCard> cards = SampleGuildCards(ownName);
    const int32_t ids[] = {kSampleGuildId, kSampleRavensId};
    for (size_t i = 0; i < 3; ++i) {
        const size_t at = 4 + kAllianceEntryBytes * i;
        DirectoryPut32(b, at, i < cards.size() ? ids[i] : -1);
        if (i >= cards.size()) continue;
        PutTextAt(b, at + 4, 20, cards[i].guild);
        PutTextAt(b, at + 24, 20, cards[i].master);
    }
    return b;
}

}  // namespace

std::vector<SampleGuildCard> SampleGuildCards(const std::string& ownName) {
    return {{kSampleGuildName, ownName, kSampleAllianceName, 3, 4}, {"Ravens", "Corvin", kSampleAllianceName, 2, 1}};
}

std::string SampleGuildOfPlayer(const std::string& player, const std::string& ownName) {
    for (const SampleGuildCard& card : SampleGuildCards(ownName))
        if (card.master == player) return card.guild;
    return player == "Brisk" || player == "Dalia" ? kSampleGuildName : std::string();
}

SampleGuildDirectoryServer::SampleGuildDirectoryServer(LoopbackMessengerPeer& peer, const std::string& ownName)
    : m_state(std::make_shared<SampleGuildDirectoryState>()) {
    m_state->own = ownName;
    // A card by the guild's own name, or by the name of a player in it.
    peer.SetAnswer(3114, DirectorySized(m_state, "guild card", 22, [](SampleGuildDirectoryState& s, const PeerBytes& asked) {
        const std::string name = DirectoryRecordName(asked);
        const std::string ofPlayer = SampleGuildOfPlayer(name, s.own);
        for (const SampleGuildCard& card : SampleGuildCards(s.own)) {
            if (name.empty() || (card.guild != name && card.guild != ofPlayer)) continue;
            DirectoryNote(s, "guild card of " + card.guild + " for " + name);
            return std::vector<PeerBytes>{GuildCardRecord(card)};
        }
        DirectoryNote(s, "guild card refused: no guild of \"" + name + "\"");
        return std::vector<PeerBytes>{};
    }));
    // The sample player waits on no guild's answer: there is nothing to withdraw.
    peer.SetAnswer(3132, DirectorySized(m_state, "join withdrawal", 2, [](SampleGuildDirectoryState& s, const PeerBytes&) {
        const auto result = static_cast<int32_t>(GuildCardCancelResult::kNothingAsked);
        DirectoryNote(s, "join withdrawal answered with " + std::to_string(result));
        PeerBytes b = MessengerRecord(3133, 8);
        DirectoryPut32(b, 4, result);
        return std::vector<PeerBytes>{b};
    }));
    peer.SetAnswer(3304, DirectorySized(m_state, "alliance list", 2, [](SampleGuildDirectoryState& s, const PeerBytes&) {
        DirectoryNote(s, "alliance list sent");
        return std::vector<PeerBytes>{AllianceList()};
    }));
    peer.SetAnswer(3306, DirectorySized(m_state, "alliance guilds", 8, [](SampleGuildDirectoryState& s, const PeerBytes& asked) {
        int32_t id = 0;
        std::memcpy(&id, asked.data() + 4, 4);
        if (id != kSampleAllianceId) {
            DirectoryNote(s, "alliance guilds refused: no alliance " + std::to_string(id));
            return std::vector<PeerBytes>{};
        }
        DirectoryNote(s, "alliance guilds of " + std::string(kSampleAllianceName) + " sent");
        return std::vector<PeerBytes>{AllianceGuilds(s.own)};
    }));
}

std::vector<std::string> SampleGuildDirectoryServer::Serve() {
    const std::lock_guard<std::mutex> hold(m_state->lock);
    std::vector<std::string> lines;
    lines.swap(m_state->lines);
    return lines;
}

}  // namespace fixture
