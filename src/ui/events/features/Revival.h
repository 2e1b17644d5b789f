#pragma once
// The revival menu (70575), its effect choice (70576) and companion (71070), the one-line text
// question (70593) and the faction battle and war result windows' buttons.
#include <cstdint>

class CGUIControl;

// The revival state the death messages keep: 2 lets a revival item go without asking.
extern int32_t g_nRevivalState;
// The text the player typed into 70593 for the question that follows (112 characters at most).
constexpr int kPanicMessageChars = 113;
extern char16_t g_PanicMessageText[kPanicMessageChars];
// The selection the confirmed question starts again: a count and 400 bytes of none (0xFF).
struct PanicSelection {
    int32_t nCount = 0;
    uint8_t abChosen[400] = {};
};
extern PanicSelection g_PanicSelection;

// The revival items of page 3 that may move: the slot of the first, -1 when none.
int FindRevivalItemSlot();
// Revival with an item (70579): refusals by map, the question when an item may be used.
void ReviveWithItem();
// Revival paid in cash (70580): the balance and the map checks, then the effect choice.
void ReviveWithCash();
// The text question's OK (70592) and the OK of its follow-up (70597), which puts its box away.
void AskPanicMessage();
void ConfirmPanicMessage(CGUIControl*& control);

void OnRevivalEvent(int event, int controlId, CGUIControl*& control);
