#pragma once
// The in-game chat window at the bottom-left corner: a log of coloured lines of seven filter
// kinds, the filter bar of seven check boxes, the chat target pop-up, the resize handle and the
// fade of its decorations while the mouse is away. Its three dialogs are built once and live
// for the whole run; the window object lives from one stage initialisation to the next.
#include <cstddef>
#include <cstdint>
#include <deque>

class CGUIDialog;
class CGUIListBox;

extern CGUIDialog g_ChatDialog;        // 20000: log, strip, input line, target button, handle
extern CGUIDialog g_ChatFilterDialog;  // 22100: the filter bar
extern CGUIDialog g_ChatTargetDialog;  // 22000: whom typed chat goes to

// For chat tab t and filter f, 1 when tab t shows filter f; the current tab (0-6).
extern uint8_t g_ChatTabTable[7][7];
extern int8_t g_nChatTab;

constexpr int kChatRowHeight = 16;
constexpr int kChatMinLogHeight = 3 * kChatRowHeight - 4;  // 44
constexpr int kChatTextChars = 511;
// The newest lines the history keeps (the oldest go first).
constexpr size_t kChatHistoryLines = 4096;

class CChatWindow {
public:
    struct ChatLine {
        int32_t filter;  // check box 22101 + filter governs the line
        char16_t text[kChatTextChars + 1];
        int32_t red, green, blue;
    };

    CChatWindow();

    // The fades and their target to 229, then the empty first log line dropped.
    void Init();
    // Builds dialogs 20000, 22100 and 22000, lays them out and appends them to the background
    // list in that order.
    static void BuildDialogs();
    // A text of more than 511 characters or a null text adds nothing.
    void AddLine(int kind, const char16_t* text);
    static void AddLineSafe(CChatWindow* window, int kind, const char16_t* text);
    // The text with kind t for every tab t that shows filter 0.
    void AddLineToTabs(const char16_t* text);
    // Empties the log and the history.
    void Clear();
    // The log emptied and the history lines of checked filters added again, in order.
    void ReplayHistory();
    // The first log item removed when it is empty and the log shows two lines or more.
    static void DropEmptyFirstLine();

    static void ApplyLayout();
    // Grows (positive) or shrinks the log by pixels, within 44 and the screen's top.
    static void Resize(int delta);
    // Re-anchors the window, the filter bar and the pop-up to the bottom edge.
    static void Reposition();
    void ToggleFilter(int checkBoxId, int filter);
    static bool IsMouseOver();
    // +5 toward the maximum while the mouse is over the window, -5 toward 0 when not.
    static int FadeStep(int value, int maximum);
    // The opacity of filter box 22101-22107, 5 closer to the target (or to 0 with the mouse
    // away); other ids give the target.
    int FadeFilterBox(int checkBoxId, int target);

    // Colour and filter of a message kind.
    struct KindStyle {
        int filter;
        int red, green, blue;
    };
    static KindStyle StyleOf(int kind);
    static CGUIListBox* Log();

    // The window's top edge and width; false until its dialog is built.
    static bool GetPlace(int& top, int& width);
    // Marks the window to come to the front in the interface's next drawing pass.
    static void BringToFront();
    // A whisper to the name: the whisper target, label 22009 (the part of the name that fits in
    // 76 pixels), whisper mode, the tab checks of a row (-1 none) and the input line's focus.
    static void BeginWhisper(const char16_t* name, int tabRow = 3);
    // The local character's name (empty outside the world).
    static const char16_t* LocalCharacterName();

    int32_t m_anFade[7];
    int32_t m_nFadeTarget = 229;
    std::deque<ChatLine> m_History;
};

// Flips whether the current tab shows a filter (0-6); a tab's own filter stays shown and its
// box (22101 + filter unless given) checked. The interface settings are saved.
void ToggleChatShowFlag(int filter, int checkBoxId = -1);

// Unchecks the filter bar's boxes, then checks those row mode of g_ChatTabTable marks (the
// first count of them); mode -1 only unchecks.
void SetChatTabChecks(int count, int columns, int mode);

// Set once the chat target has been reset to all.
extern uint8_t g_bChatTargetReset;

// The stage's chat window; null outside the stage scene.
extern CChatWindow* g_pChatWindow;
