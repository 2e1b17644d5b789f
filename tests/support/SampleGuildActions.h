#pragma once
// The local messenger server's side of the guild window's actions on the sample guild, kept as
// the server keeps the guild: its members and their grades, whether the player is still in it,
// and the alliance wars its master declared. The member list (3102) and the guild record (3112)
// are answered from what the actions left; leaving (3138), disbanding (3142), handing the guild
// over (3156) and declaring an alliance war (3314) are answered with their results; a member
// expelled (3124) leaves the list (that request has no answer). A request of another size, or
// one that names nobody, gets no answer and one log line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/MessengerPeer.h"

namespace fixture {

// Reply 3139: the player left; a master whose guild still has other members, or a player in
// no guild, is refused.
enum class GuildLeaveResult : int32_t { kLeft = 0, kRefused = 1 };
// Reply 3143: the guild is gone; only its master may disband it, and only once nobody else is
// left in it.
enum class GuildDisbandResult : int32_t { kDisbanded = 0, kNotMaster = 2, kMembersRemain = 3 };
// Reply 3157's kind: the guild was handed over (the value is the old master's new grade); the
// player does not master the guild; the name is nobody else in it.
enum class GuildHandOverKind : int32_t { kNotAMember = 0, kHandedOver = 1, kNotMaster = 2 };
// The grade the master steps down to when the guild is handed over: an officer's.
constexpr int32_t kSampleSteppedDownGrade = 9;
// Reply 3315: the war is declared on a guild of the alliance's war page; a guild not on it, one
// declared on already, or a player who no longer leads the alliance is refused.
enum class AllianceWarResult : int32_t { kDeclared = 0, kRefused = 1 };
// The guild the alliance's war page names beside the player's own.
constexpr const char* kSampleAllianceWarGuild = "Ravens";

struct SampleGuildActions;

// Installs the answers on the peer for the player of that name, who masters the sample guild.
std::shared_ptr<SampleGuildActions> ServeSampleGuildActions(LoopbackMessengerPeer& peer, const std::string& ownName);
// The log lines of the answers and refusals since the last call.
std::vector<std::string> TakeSampleGuildActionLines(SampleGuildActions& actions);

}  // namespace fixture
