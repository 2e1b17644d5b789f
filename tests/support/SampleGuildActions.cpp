/*
 * Keeps one changeable guild and answers the guild window's actions from it.
 * ServeSampleGuildActions creates the state and registers a handler for each request; the handlers
 * share that state, so an expulsion or a hand-over shows in the next member list or guild record.
 * Two wrappers check the request's form and hold the lock while the decision runs. Handlers leave
 * log lines in the state, and TakeSampleGuildActionLines empties them for the server.
 */
#include "support/SampleGuildActions.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "support/SampleGuild.h"
#include "support/SampleMessenger.h"

namespace fixture {

// The lock guards the fields that handlers change; the two methods do not take it, so their caller
// must hold it. The player is kept apart from the others, and a hand-over moves grade 10 from one
// side to the other.
struct SampleGuildActions {
    std::mutex lock;
    std::string own;
    int32_t ownGrade = 10;
    bool inGuild = true;
    std::vector<SampleGuildMember> others = SampleGuildOtherMembers();
    std::vector<std::string> warsDeclared;
    std::vector<std::string> lines;

    // Gives others.end() for an unknown name. The iterator must not be used after the list
    // changes.
    std::vector<SampleGuildMember>::iterator Other(const std::string& name) {
        return std::find_if(others.begin(), others.end(), [&](const SampleGuildMember& m) { return m.name == name; });
    }
    std::string Master() const {
        if (ownGrade == 10) return own;
        for (const SampleGuildMember& m : others)
            if (m.grade == 10) return m.name;
        return {};
    }
};

namespace {

constexpr size_t kGuildActionNameBytes = 20;

// The size must be at least 8 for the result; the value is written from 12 bytes up, so in the
// 8-byte answers it is dropped.
PeerBytes GuildActionResult(uint16_t opcode, size_t size, int32_t result, int32_t value = 0) {
    PeerBytes b = MessengerRecord(opcode, size);
    std::memcpy(b.data() + 4, &result, 4);
    if (size >= 12) std::memcpy(b.data() + 8, &value, 4);
    return b;
}

// The name of a name record (the opcode, then 20 bytes); empty for a record of another size.
std::string GuildActionName(const PeerBytes& r) {
    if (r.size() != 2 + kGuildActionNameBytes) return {};
    const char* at = reinterpret_cast<const char*>(r.data() + 2);
    // The length stops at 20 because a name that fills the field has no terminating zero.
    return std::string(at, strnlen(at, kGuildActionNameBytes));
}

using Kept = std::shared_ptr<SampleGuildActions>;

// An answer to a bare request: `decide` runs on the kept guild under its lock and gives the records.
template <typename Decide>
LoopbackMessengerPeer::Answer BareAnswer(const Kept& kept, const char* what, Decide decide) {
    // Captures by copy: the handler shares ownership of the guild and so keeps it alive. Of `what`
    // just the pointer is copied, so it must be a string that lasts, such as a literal.
    return [=](const PeerBytes& asked) -> std::vector<PeerBytes> {
        // Taken before the size check because a refusal also writes a line. `decide` must not lock
        // again, since std::mutex is not recursive.
        const std::lock_guard<std::mutex> hold(kept->lock);
        if (asked.size() != 2) {
            kept->lines.push_back(std::string(what) + " request refused: " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        return decide(*kept);
    };
}

// An answer to a name record; a record without a name gets none.
template <typename Decide>
LoopbackMessengerPeer::Answer NamedAnswer(const Kept& kept, const char* what, Decide decide) {
    return [=](const PeerBytes& asked) -> std::vector<PeerBytes> {
        const std::lock_guard<std::mutex> hold(kept->lock);
        const std::string name = GuildActionName(asked);
        // Covers both a record of the wrong size and a name field that starts with a zero, so
        // `decide` can rely on a name being there.
        if (name.empty()) {
            kept->lines.push_back(std::string(what) + " request refused: no name in " + std::to_string(asked.size()) + " bytes");
            return {};
        }
        return decide(*kept, name);
    };
}

}  // namespace

std::shared_ptr<SampleGuildActions> ServeSampleGuildActions(LoopbackMessengerPeer& peer, const std::string& ownName) {
    Kept kept = std::make_shared<SampleGuildActions>();
    kept->own = ownName;
    // The member list and the guild record as the actions left them; out of the guild, an empty list.
    peer.SetAnswer(3102, BareAnswer(kept, "guild member list", [](SampleGuildActions& g) {
        std::vector<SampleGuildMember> members;
        if (g.inGuild) {
            // The player's row comes first and carries the current grade, which a hand-over may
            // have lowered.
            members.push_back({g.ownGrade, 30, g.own, 1, 0});
            members.insert(members.end(), g.others.begin(), g.others.end());
        }
        return std::vector<PeerBytes>{SampleGuildMemberRecord(3103, 1928, members)};
    }));
    peer.SetAnswer(3112, BareAnswer(kept, "guild record", [](SampleGuildActions& g) {
        return std::vector<PeerBytes>{SampleGuildRecord(g.Master())};
    }));
    peer.SetAnswer(3138, BareAnswer(kept, "guild leave", [](SampleGuildActions& g) {
        // A master may leave only when no other member remains. At the start three others are
        // there, so leaving is refused; after a hand-over the player's lower grade allows it.
        const bool left = g.inGuild && (g.ownGrade != 10 || g.others.empty());
        if (left) g.inGuild = false;
        const GuildLeaveResult result = left ? GuildLeaveResult::kLeft : GuildLeaveResult::kRefused;
        g.lines.push_back("guild leave answered with " + std::to_string(static_cast<int32_t>(result)));
        return std::vector<PeerBytes>{GuildActionResult(3139, 8, static_cast<int32_t>(result))};
    }));
    peer.SetAnswer(3142, BareAnswer(kept, "guild disband", [](SampleGuildActions& g) {
        GuildDisbandResult result = GuildDisbandResult::kDisbanded;
        // The master check comes first, so a player outside the guild gets kNotMaster whoever
        // remains. Once all three others are expelled the disband succeeds, and a second one is
        // answered with kNotMaster.
        if (!g.inGuild || g.ownGrade != 10)
            result = GuildDisbandResult::kNotMaster;
        else if (!g.others.empty())
            result = GuildDisbandResult::kMembersRemain;
        else
            g.inGuild = false;
        g.lines.push_back("guild disband answered with " + std::to_string(static_cast<int32_t>(result)));
        return std::vector<PeerBytes>{GuildActionResult(3143, 8, static_cast<int32_t>(result))};
    }));
    peer.SetAnswer(3156, NamedAnswer(kept, "guild hand-over", [](SampleGuildActions& g, const std::string& name) {
        GuildHandOverKind kind = GuildHandOverKind::kHandedOver;
        int32_t value = 0;
        // May be the end iterator; it is dereferenced only in the last branch, after that case has
        // been ruled out.
        const auto member = g.Other(name);
        if (!g.inGuild || g.ownGrade != 10) {
            kind = GuildHandOverKind::kNotMaster;
        } else if (member == g.others.end()) {
            kind = GuildHandOverKind::kNotAMember;
        } else {
            member->grade = 10;
            // The new grade goes both into the state and into the answer; a refused hand-over
            // sends 0 in its place.
            g.ownGrade = value = kSampleSteppedDownGrade;
        }
        g.lines.push_back("guild hand-over to " + name + " answered with " + std::to_string(static_cast<int32_t>(kind)));
        return std::vector<PeerBytes>{GuildActionResult(3157, 12, static_cast<int32_t>(kind), value)};
    }));
    // An officer expels a member of a lower grade; the request has no answer, the list shows it.
    peer.SetAnswer(3124, NamedAnswer(kept, "guild expel", [](SampleGuildActions& g, const std::string& name) {
        const auto member = g.Other(name);
        // The end check must stand before the grade is read. The comparison is strict, so a member
        // of equal grade stays: a master of grade 10 can expel Brisk at 9, but a player at 9 could
        // not.
        const bool expelled = g.inGuild && g.ownGrade >= 8 && member != g.others.end() && member->grade < g.ownGrade;
        if (expelled) g.others.erase(member);
        g.lines.push_back("guild member " + name + (expelled ? " expelled" : " not expelled"));
        return std::vector<PeerBytes>{};
    }));
    peer.SetAnswer(3314, NamedAnswer(kept, "alliance war", [](SampleGuildActions& g, const std::string& name) {
        const bool leads = g.inGuild && g.ownGrade == 10;
        const bool named = name == kSampleAllianceWarGuild;
        // Looked up before the name is added, so the first declaration succeeds and a repeated one
        // is refused.
        const bool again = std::find(g.warsDeclared.begin(), g.warsDeclared.end(), name) != g.warsDeclared.end();
        const AllianceWarResult result = leads && named && !again ? AllianceWarResult::kDeclared : AllianceWarResult::kRefused;
        if (result == AllianceWarResult::kDeclared) g.warsDeclared.push_back(name);
        g.lines.push_back("alliance war on " + name + " answered with " + std::to_string(static_cast<int32_t>(result)));
        return std::vector<PeerBytes>{GuildActionResult(3315, 8, static_cast<int32_t>(result))};
    }));
    return kept;
}

std::vector<std::string> TakeSampleGuildActionLines(SampleGuildActions& actions) {
    const std::lock_guard<std::mutex> hold(actions.lock);
    std::vector<std::string> lines;
    // The swap empties the kept list under the lock, so a line is handed out once and none added
    // meanwhile is lost.
    lines.swap(actions.lines);
    return lines;
}

}  // namespace fixture
