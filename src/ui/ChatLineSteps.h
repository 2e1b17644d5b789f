#pragma once
// What the chat line's Enter and its command table share.
#include <cstdint>
#include <string>

class CGUIIMEEditBox;

struct ChatLineText {
    static constexpr int kBytes = 200;
    std::u16string wide;   // the prepared line
    char narrow[kBytes];   // in the client code page: every byte test reads this
    char utf8[kBytes];     // what goes on the wire
};

constexpr uint32_t kChatRed = 0xFFFF0000u;
constexpr uint32_t kChatYellow = 0xFFFFFF00u;

// A line at the end of the chat log 20002, scrolled to it unless scroll is false.
void AddChatLog(const char16_t* text, uint32_t colour, bool scroll = true);
// The chat line box 20001, null when the chat window is not there.
CGUIIMEEditBox* ChatLineBox();
// The first word of a line (up to a blank or tab).
std::u16string FirstWord(const std::u16string& line);

// The game-master commands of a "//" line from an account of grade 1 or 2.
void RunGameMasterCommand(const ChatLineText& line);
// Field packet 16 with a text in the client code page, cut to its 60 bytes on a character
// boundary.
void SendGmCommand(const char* narrow);
// "//nq": toggles the quest window; false when refused in a preview (the input stays open).
bool ToggleQuestWindowCommand();
