#pragma once
// Founding a guild at the guild NPC (the creation dialog 14454 and its question), the guild
// list dialog (14461), and handing the mastership to a member.
#include <cstdint>

class CGUIControl;

// The guild feature switch: while 0 the guild NPC refuses (box 1010002).
extern uint8_t g_bGuildFeature;

// 49022: the creation dialog with its name box, for a player without a guild.
void OpenGuildCreateDialog(CGUIControl* control);
// 14458: the typed name checked (money, fame, a creation under way, the name rules, the known
// guild names) and asked about with kind 37543.
void AskCreateGuild(CGUIControl* control);
// 49031: request 3106, and the guild list dialog shown when the click came from a dialog.
void OpenGuildListDialog(CGUIControl* control);
// 37554: the master asks kind 37553 about handing the guild to the selected member of 14099.
void AskHandOverGuild();
// 37555 (the OK of kind 37553): request 3156 with that member's name (box 1051041 without a
// row), then the guild data asked for again (3102) in every case.
void HandOverGuild();
