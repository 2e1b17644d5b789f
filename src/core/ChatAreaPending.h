#pragma once
// TODO(core): the chat-area services of the core replace these.
#include <string>
#include <vector>

// One step of the chat area's fade toward target (5 per frame while hovered, back when not).
int ChatFadeStep(int alpha, int target);
// Grows (positive) or shrinks the chat window by the given pixels.
void ResizeChatWindow(int step);
int ResizeChatWindowTotal();

// The chat window's log as the messenger chat line reaches it; each line kept with its kind.
class CChatWindow {
public:
    struct Line {
        int kind = 0;
        std::u16string text;
    };
    // Adds a line of the kind to the window's log; nothing without a window.
    static void AddLineSafe(CChatWindow* window, int kind, const char16_t* text);
    // The opacity of filter check box 22101-22107 (0 for other ids), 5 closer to the target
    // per call; the target caps it. The mouse counts as over the window until it tracks that.
    int FadeFilterBox(int id, int target);
    std::vector<Line> m_Lines;
    int m_anFade[7] = {229, 229, 229, 229, 229, 229, 229};
};
// The stage's chat window; none until the stage builds it.
extern CChatWindow* g_pChatWindow;
