/*
 * Fills messenger records with a sample guild and plays the server that hands them out. The
 * builders place numbers and texts at fixed offsets in records of fixed size. The constructor
 * registers the replies that stay the same and leaves requests that depend on the guild's changing
 * state to SampleGuildActions. Serve and ServeField are then called repeatedly: they pick up what
 * arrived since the last call, send the answers still due and return log lines. Counters in the
 * server mark how far each kind of request has been handled.
 */
#include "support/SampleGuild.h"

#include <cstring>
#include <string>
#include <vector>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleGuildActions.h"
#include "support/SampleMessenger.h"
#include "support/SampleMessengerActions.h"

namespace fixture {

namespace {

// Copies bytes instead of writing through a pointer, since offsets need not be aligned: the
// purchase log has 64-bit values from offset 2. The caller must keep the whole value inside the
// record.
void GuildPut32(PeerBytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }
void GuildPut64(PeerBytes& b, size_t at, int64_t v) { std::memcpy(b.data() + at, &v, 8); }

constexpr LoggedRequest kGuildLogged[] = {
    {3122, "guild rank change for", 2}, {3130, "guild join asked of", 2},
};

}  // namespace

std::vector<GuildBenefitRow> SampleGuildBenefitRows() {
    std::vector<GuildBenefitRow> rows = FullGuildBenefitRows();
    for (GuildBenefitRow& r : rows) {
        // Types other than 2, 3 and 4 share the last name; type 3 at level 2 becomes "Members 2".
        const char* kind = r.type == 2 ? "Guild grade" : r.type == 3 ? "Members" : r.type == 4 ? "Greater benefit" : "Guild buff";
        r.name = std::string(kind) + " " + std::to_string(r.level);
    }
    return rows;
}

PeerBytes SampleGuildStatus() {
    PeerBytes b = MessengerRecord(3322, 24);
    GuildPut32(b, 4, kSampleGuildId);
    GuildPut32(b, 8, 10);
    GuildPut32(b, 12, 0);
    GuildPut32(b, 16, kSampleAllianceId);
    GuildPut32(b, 20, 1);
    return b;
}

PeerBytes SampleGuildDirectory(const std::string& master) {
    struct Guild {
        int32_t id;
        const char* name;
        std::string master;
    } guilds[] = {{kSampleGuildId, kSampleGuildName, master}, {kSampleRavensId, "Ravens", "Corvin"}};
    // The count stands at 4 and entries of 52 bytes follow from 8, so the second guild starts at
    // 60, with its name at 64, its master at 84 and its mark number at 108.
    PeerBytes b = MessengerRecord(3107, 8 + 52 * 2);
    GuildPut32(b, 4, 2);
    for (size_t i = 0; i < 2; ++i) {
        const size_t at = 8 + 52 * i;
        GuildPut32(b, at, guilds[i].id);
        PutTextAt(b, at + 4, 20, guilds[i].name);
        PutTextAt(b, at + 24, 20, guilds[i].master);
        b[at + 48] = i == 0 ? kSampleGuildMarkNumber : 0;
    }
    return b;
}

// Returns a fresh vector each time, so a caller may change or move its rows without touching
// another's.
std::vector<SampleGuildMember> SampleGuildOtherMembers() {
    return {{9, 7, "Brisk", 1, 0}, {8, 23, "Corvin", 1, 1}, {0, 15, "Dalia", 0, -1}};
}

PeerBytes SampleGuildMemberRecord(uint16_t kind, size_t size, const std::vector<SampleGuildMember>& members) {
    PeerBytes b = MessengerRecord(kind, size);
    // The count is not checked against the size: the caller must pass at least 8 + 32 bytes per
    // member. The 1928 bytes of record 3103 hold 60 rows, the 5768 of record 3319 hold 180.
    GuildPut32(b, 4, static_cast<int32_t>(members.size()));
    for (size_t i = 0; i < members.size(); ++i) {
        const size_t at = 8 + 32 * i;
        GuildPut32(b, at, members[i].grade);
        GuildPut32(b, at + 4, members[i].level);
        PutTextAt(b, at + 8, 20, members[i].name);
        b[at + 28] = members[i].online;
        // A channel of -1 is stored as the byte 0xFF.
        b[at + 29] = static_cast<uint8_t>(members[i].channel);
    }
    return b;
}

PeerBytes SampleGuildMembers(const std::string& master) {
    std::vector<SampleGuildMember> members{{10, 30, master, 1, 0}};
    // The returned vector lives until the loop ends, so its rows can be moved from. The master
    // stays first.
    for (SampleGuildMember& m : SampleGuildOtherMembers()) members.push_back(std::move(m));
    return SampleGuildMemberRecord(3103, 1928, members);
}

PeerBytes SampleGuildApplicants() {
    // Rows of 28 bytes (level, job, name) start at 8; the size leaves room for 40 of them.
    PeerBytes b = MessengerRecord(3105, 1128);
    GuildPut32(b, 4, 2);
    const struct {
        int32_t level, job;
        const char* name;
    } asking[] = {{11, 1, "Elwin"}, {9, 2, "Fenna"}};
    for (size_t i = 0; i < 2; ++i) {
        const size_t at = 8 + 28 * i;
        GuildPut32(b, at, asking[i].level);
        GuildPut32(b, at + 4, asking[i].job);
        PutTextAt(b, at + 8, 20, asking[i].name);
    }
    return b;
}

PeerBytes SampleGuildBenefitLog() {
    // The log is laid out in columns, not rows, with 30 slots each: costs from 2, guild names from
    // 242, buyers from 842, benefit ids from 1442 up to the end at 1562. Purchase 3 thus has its
    // cost at 26, its guild at 302, its buyer at 902 and its id at 1454.
    PeerBytes b = MessengerRecord(3918, 1562);
    static const char* const kBuyers[] = {"Brisk", "Corvin", "Dalia"};
    const std::vector<GuildBenefitRow> rows = SampleGuildBenefitRows();
    for (size_t i = 0; i < 12; ++i) {
        // Starts over at the first row when the table has fewer than twelve; the table must not be
        // empty, as the remainder by zero is undefined.
        const GuildBenefitRow& r = rows[i % rows.size()];
        GuildPut64(b, 2 + 8 * i, r.cost);
        PutTextAt(b, 242 + 20 * i, 20, kSampleGuildName);
        PutTextAt(b, 842 + 20 * i, 20, kBuyers[i % 3]);
        GuildPut32(b, 1442 + 4 * i, r.id);
    }
    return b;
}

PeerBytes SampleGuildRecord(const std::string& master) {
    PeerBytes b = MessengerRecord(3113, 332);
    GuildPut32(b, 4, kSampleGuildId);
    GuildPut32(b, 12, kSampleGuildPoints);
    PutTextAt(b, 48, 20, master);
    // The first page's five cells: two benefits, each with its buyer and its end.
    struct Bought {
        const char* by;
        int32_t item;
    } bought[] = {{"Brisk", kSampleGuildBenefitItems[0]}, {"Corvin", kSampleGuildBenefitItems[1]}};
    for (size_t i = 0; i < 2; ++i) {
        // Cells are 48 bytes apart, so the second starts at 140 with its item at 160 and its end
        // at 164. Five cells from 92 fill the record's 332 bytes.
        const size_t at = 92 + 48 * i;
        PutTextAt(b, at, 20, bought[i].by);
        GuildPut32(b, at + 20, bought[i].item);
        GuildPut32(b, at + 24, kSampleGuildBenefitEnd);
    }
    return b;
}

PeerBytes SampleGuildDonationRanking() {
    PeerBytes b = MessengerRecord(3915, 490);
    // The total is a constant of its own and must be kept equal to the sum of the list: 25000 +
    // 12500 + 4000 = 41500.
    GuildPut64(b, 2, kSampleGuildDonated);
    for (size_t i = 0; i < sizeof kSampleGuildDonations / sizeof kSampleGuildDonations[0]; ++i) {
        // Columns of ten slots again: amounts from 10, guild names from 90, donors from 290.
        GuildPut64(b, 10 + 8 * i, kSampleGuildDonations[i].amount);
        PutTextAt(b, 90 + 20 * i, 20, kSampleGuildName);
        PutTextAt(b, 290 + 20 * i, 20, kSampleGuildDonations[i].by);
    }
    return b;
}

PeerBytes SampleGuildMark() {
    PeerBytes b = MessengerRecord(3111, 520);
    GuildPut32(b, 4, kSampleGuildId);
    // A lantern: its top, its body and its base, on the ground.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool lantern = (y >= 2 && y <= 3 && x >= 6 && x <= 9) || (y >= 4 && y <= 11 && x >= 4 && x <= 11) ||
                                 (y >= 12 && y <= 13 && x >= 6 && x <= 9);
            const uint16_t c = lantern ? kSampleMarkLantern : kSampleMarkGround;
            // Pixels go row by row, two bytes each with the low byte first. The pixel at x 5, y 4
            // is number 69 and fills bytes 146 and 147; the last one ends at 520, the record's
            // size.
            b[8 + 2 * (16 * y + x)] = static_cast<uint8_t>(c & 0xFF);
            b[9 + 2 * (16 * y + x)] = static_cast<uint8_t>(c >> 8);
        }
    return b;
}

PeerBytes SampleAllianceNotices() {
    PeerBytes b = MessengerRecord(3311, 1282);
    PutTextAt(b, 2, 256, "The alliance holds the east road.");
    PutTextAt(b, 2 + 256, 256, "Ravens and Lanterns share the hunt.");
    return b;
}

PeerBytes SampleAllianceWarTexts(const std::string& master) {
    PeerBytes b = MessengerRecord(3313, 122);
    // Three pairs of guild and master, the last pair empty. The texts are fixed slots of 20 bytes,
    // which together with the opcode make 122.
    const char* texts[] = {kSampleGuildName, master.c_str(), "Ravens", "Corvin", "", ""};
    for (size_t i = 0; i < 6; ++i) PutTextAt(b, 2 + 20 * i, 20, texts[i]);
    return b;
}

PeerBytes SampleAllianceMembers(const std::string& master) {
    // These rows are fixed, so an expulsion or a hand-over does not show here as it does in the
    // guild's own member list.
    return SampleGuildMemberRecord(3319, 5768, {{10, 30, master, 1, 0}, {10, 23, "Corvin", 1, 1}, {9, 7, "Brisk", 1, 0}, {0, 15, "Dalia", 0, -1}});
}

// The parameter is moved from, so later uses read m_ownName. The actions are declared last in the
// class, so the peer and the name are set before they are used here. The peer must outlive this
// server.
SampleGuildServer::SampleGuildServer(LoopbackMessengerPeer& peer, std::string ownName)
    : m_peer(peer), m_ownName(std::move(ownName)), m_actions(ServeSampleGuildActions(m_peer, m_ownName)) {
    // The login is answered with the directory first, so that the status finds its guild's name.
    m_peer.SetReplies(3002, {SampleGuildDirectory(m_ownName), SampleGuildStatus()});
    m_peer.SetReplies(3104, {SampleGuildApplicants()});
    m_peer.SetReplies(3106, {SampleGuildDirectory(m_ownName)});
    m_peer.SetReplies(3917, {SampleGuildBenefitLog()});
    m_peer.SetReplies(3914, {SampleGuildDonationRanking()});
    // The alliance's pages; the member list and the guild's own record follow the window's actions.
    m_peer.SetReplies(3310, {SampleAllianceNotices()});
    m_peer.SetReplies(3312, {SampleAllianceWarTexts(m_ownName)});
    m_peer.SetReplies(3318, {SampleAllianceMembers(m_ownName)});
}

std::vector<std::string> SampleGuildServer::Serve() {
    std::vector<std::string> lines;
    LogRequests(m_peer, kGuildLogged, sizeof kGuildLogged / sizeof kGuildLogged[0], m_seen, lines);
    for (std::string& line : TakeSampleGuildActionLines(*m_actions)) lines.push_back(std::move(line));
    const std::vector<LoopbackMessengerPeer::Request> answers = m_peer.RequestsOf(3134);
    // The reference advances the stored counter itself. With two answers handled before and three
    // in the list, the loop runs for index 2 alone, and the next call starts at 3.
    for (size_t& seen = m_seen[3134]; seen < answers.size(); ++seen) {
        const PeerBytes& r = answers[seen].record;
        // The decision byte follows the opcode and the 20-byte name. A record too short to hold it
        // counts as a refusal, as does a value other than 1.
        const bool accepted = r.size() > 22 && r[22] == 1;
        lines.push_back(std::string(accepted ? "guild join accepted: " : "guild join refused: ") + RequestNameAt(r, 2));
        // The answer is taken (result 0), as the server tells the officer who gave it.
        m_peer.SendRecord(MessengerRecord(3136, 32));
    }
    // A mark is sent for the guild it is asked for, and only the sample guild has one.
    const std::vector<LoopbackMessengerPeer::Request> marks = m_peer.RequestsOf(3110);
    for (size_t& seen = m_seen[3110]; seen < marks.size(); ++seen) {
        const PeerBytes& r = marks[seen].record;
        // A record too short for an id keeps -1, which is not the sample guild's, so it is
        // skipped; the counter still moves past it.
        int32_t id = -1;
        if (r.size() >= 8) std::memcpy(&id, r.data() + 4, 4);
        if (id != kSampleGuildId) continue;
        m_peer.SendRecord(SampleGuildMark());
        lines.push_back("guild mark sent for " + std::string(kSampleGuildName));
    }
    return lines;
}

std::vector<std::string> SampleGuildServer::ServeField(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    for (const PeerBytes& r : field.TakeNewPackets(m_fieldSeen)) {
        const int id = FieldPacketId(r);
        if (id == 947) {
            // The body alone, four bytes: the 16 of the whole message less the 12 that stand
            // before the data.
            PeerBytes fame(16 - 12, 0);
            std::memcpy(fame.data(), &kSampleDonatableFame, 4);
            field.SendMessage(GamePacket(948, fame), true);
            // The amount takes bytes 12 to 19, hence the size check; a shorter donation packet
            // matches no branch and leaves no line.
            lines.push_back("guild donation tab asked");
        } else if (id == 945 && r.size() >= 20) {
            int64_t amount = 0;
            std::memcpy(&amount, r.data() + 12, 8);
            lines.push_back("guild donation of " + std::to_string(amount));
        } else if (id == 949) {
            lines.push_back("guild fame donation");
        } else if (id == 943 && r.size() >= 16) {
            int32_t key = 0;
            std::memcpy(&key, r.data() + 12, 4);
            lines.push_back("guild benefit bought: " + std::to_string(key));
        }
    }
    return lines;
}

}  // namespace fixture
