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
