#pragma once
// The local messenger server's sample guild: the player leads the Lanterns (answered to the
// messenger login with the guild status and the guild directory), with three members, two
// join requests and a purchase log of its benefits; the guild window's actions on them are
// logged, one line each.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/GuildBenefitsTable.h"
#include "support/MessengerPeer.h"

namespace fixture {

class LoopbackFieldPeer;

constexpr int32_t kSampleGuildId = 7;
constexpr const char* kSampleGuildName = "Lanterns";
// The other guild of the directory, under Corvin.
constexpr int32_t kSampleRavensId = 12;
// The alliance the Lanterns lead, with the Ravens in it.
constexpr int32_t kSampleAllianceId = 3;
// The Lanterns' mark number (the directory entry's), and the colours of its 16 x 16 picture: a
// gold lantern on a deep blue ground.
constexpr uint8_t kSampleGuildMarkNumber = 1;
constexpr uint16_t kSampleMarkGround = 0x1010, kSampleMarkLantern = 0xFEA0;

// The benefits the sample data's table lists (tb_GuildBenefits.tbl): every level of the four
// kinds, each named after its kind and level.
std::vector<GuildBenefitRow> SampleGuildBenefitRows();

// Reply 3322: the player masters the sample guild (grade 10), which leads the sample alliance.
PeerBytes SampleGuildStatus();
// Reply 3107: the sample guild under the player, and the Ravens under Corvin.
PeerBytes SampleGuildDirectory(const std::string& master);
// A member list's row: grade, level, name, whether online, channel (-1: none).
struct SampleGuildMember {
    int32_t grade, level;
    std::string name;
    uint8_t online;
    int8_t channel;
};
// The members under the master: Brisk (officer 9), Corvin (officer 8), Dalia (member, away).
std::vector<SampleGuildMember> SampleGuildOtherMembers();
// A member list record (3103 or 3319) of the given size: the count, then a row of 32 bytes each.
PeerBytes SampleGuildMemberRecord(uint16_t kind, size_t size, const std::vector<SampleGuildMember>& members);
// Reply 3103: the master (level 30, grade 10) and the other members.
PeerBytes SampleGuildMembers(const std::string& master);
// Reply 3105: join requests from Elwin and Fenna.
PeerBytes SampleGuildApplicants();
// Reply 3918: twelve purchases (two log pages), the newest first.
PeerBytes SampleGuildBenefitLog();
// The benefits in the guild record's first two slots: the sample's level stone and red potion,
// each bought by a member, both running until 1 January 2028 at ten in the morning.
constexpr int32_t kSampleGuildBenefitItems[2] = {8849005, 8810001};
constexpr int32_t kSampleGuildBenefitEnd = 1830333600;
// Reply 3113: the guild's record, its master the player (the first page's messenger), its
// points, two benefits bought by Brisk and Corvin in its first two slots.
constexpr int32_t kSampleGuildPoints = 2750;
PeerBytes SampleGuildRecord(const std::string& master);
// The donations the guild's ranking names (reply 3915, answered to 3914 when the benefits
// window opens): Brisk's, Corvin's and Dalia's, and their sum.
struct SampleGuildDonation {
    const char* by;
    int64_t amount;
};
constexpr SampleGuildDonation kSampleGuildDonations[] = {{"Brisk", 25000}, {"Corvin", 12500}, {"Dalia", 4000}};
constexpr int64_t kSampleGuildDonated = 41500;
PeerBytes SampleGuildDonationRanking();
// The fame the player may give to the guild (message 948, the answer to the donation tab's 947).
constexpr int32_t kSampleDonatableFame = 3;
// Reply 3111: the Lanterns' mark.
PeerBytes SampleGuildMark();
// Reply 3311: the alliance's two notices.
PeerBytes SampleAllianceNotices();
// Reply 3313: the alliance war page's texts: the two guilds and their masters.
PeerBytes SampleAllianceWarTexts(const std::string& master);
// Reply 3319: the alliance's members: the Lanterns' and the Ravens' masters and officers.
PeerBytes SampleAllianceMembers(const std::string& master);

struct SampleGuildActions;

class SampleGuildServer {
public:
    SampleGuildServer(LoopbackMessengerPeer& peer, std::string ownName);
    // One line per guild action that arrived or was answered since the last call; a mark asked
    // for (request 3110) is sent when it is the sample guild's.
    std::vector<std::string> Serve();
    // The field server's side of the benefits window: the donation tab's ask (947) is answered
    // with the fame the player may give (948); a donation of money (945) or fame (949) and a benefit
    // bought (943) are logged.
    std::vector<std::string> ServeField(LoopbackFieldPeer& field);

private:
    LoopbackMessengerPeer& m_peer;
    std::string m_ownName;
    std::map<uint16_t, size_t> m_seen;
    size_t m_fieldSeen = 0;
    // The guild as the window's actions leave it (its members, the player's grade).
    std::shared_ptr<SampleGuildActions> m_actions;
};

}  // namespace fixture
