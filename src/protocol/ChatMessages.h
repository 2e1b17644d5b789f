#pragma once
// The texts the field server brings: system notices by type (17), announcements for the
// scrolling notice box and their keywords (18) and players' chat lines (23).
#include <string>

struct PKT_SYSTEM_MESSAGE;
struct PKT_SC_18;
struct PKT_CS_23;

void OnSystemNotice(const PKT_SYSTEM_MESSAGE& record);
void OnAnnouncement(const PKT_SC_18& record);
void OnChat(const PKT_CS_23& record);

// An announcement of type 3 as the notice box shows it: a text that starts with a keyword
// becomes the string-table text of the keyword with the fields after it; any other text stays
// as it is. The received text is never used as a format.
std::u16string ExpandAnnouncementKeywords(const std::u16string& text);

// Notice type 6's text: four integers separated by blanks (theme, stage, x, y), each within the
// warp request's 16-bit fields; false for anything else.
bool ParseWarpNotice(const std::u16string& text, int values[4]);
