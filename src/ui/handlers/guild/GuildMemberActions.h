#pragma once
// The guild window's buttons that act on the selected row of its lists: the rank change and
// its popup (14476), expelling a member, removing a listed guild, declaring a guild war and
// answering join requests. The requests go to the messenger server.
#include <string>

class CGUIControl;

// 14432: the rank popup toggled for the selected member (the master only).
void ToggleGuildRankPopup();
// 14482: request 3122 for the selected member with the chosen rank.
void SendGuildRankChange();
// 14433: request 3124 for the selected member of a lower rank.
void ExpelGuildMember();
// 14447: the question of kind 37585 about the selected listed guild.
void AskRemoveListedGuild();
// 14444: the question of kind 37587 about declaring war on the selected listed guild.
void AskDeclareGuildWar();
// 14452 (accept) and 14453 (reject): request 3134 for the selected join request.
void AnswerGuildJoinRequest(bool accept);
// The rank a member's rank title stands for: 10, 9, 8 or 0.
int GuildRankOfTitle(const std::u16string& title);
