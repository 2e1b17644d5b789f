#pragma once
// The guild window (dialog 14714): its guild and alliance tabs, its seven pages and the small
// pop-ups for notices, the guild chat line, the guild name, grades, alliances and wars. Most
// requests go to the messenger server.
#include <cstdint>
#include <string>

class CGUIControl;

// The open page: 0 the notices, 2-4 the guild pages, 5-7 the alliance pages (-1 none yet).
extern int32_t g_nGuildPage;
// The dispatcher's rows of the guild window and its pop-ups (14400-14488, 14901-14984).
void OnGuildWindowEvent(int event, int controlId, CGUIControl*& control);

// The guild notice of 14470 and the alliance notice of 14919 as the notice rule sends them;
// false (box 1010045) when the typed text is empty.
bool SendGuildNotice(const std::u16string& typed);
bool SendAllianceNotice(const std::u16string& typed);
// The guild chat line 3902 from the local player.
void SendGuildChat(const std::u16string& typed);
