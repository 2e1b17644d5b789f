#pragma once
// A chat window for a test's life, as the stage has it: its dialogs built and registered,
// g_pChatWindow pointing at it; the destructor takes the dialogs out of the GUI manager again
// and leaves them unbuilt, as they are before the stage builds them.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CChatWindow.h"

namespace fixture {

struct ChatWindowHolder {
    ChatWindowHolder();
    ~ChatWindowHolder();
    ChatWindowHolder(const ChatWindowHolder&) = delete;
    ChatWindowHolder& operator=(const ChatWindowHolder&) = delete;

    struct Line {
        int filter;
        std::u16string text;
        uint32_t rgb;  // 0xRRGGBB
    };
    // The history, oldest first.
    std::vector<Line> Lines() const;
    // The log's items, top first.
    std::vector<std::u16string> LogTexts() const;

    CChatWindow window;
};

}  // namespace fixture
