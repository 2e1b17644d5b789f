#pragma once
// TODO(ui): the letter window's subject buffer and the values the event handlers keep for the windows Escape closes
// and for the item-registration panel; the least the list control and the window utilities need.
#include <cstdint>
#include <vector>

class CGUIControl;

// The subject of the letter last clicked in the letter lists.
extern char16_t g_szLetterSubject[512];

struct EscapeWindowsPending {
    bool b50400Running = false;   // dialog 50400 stays open while its feature runs
    bool b71542Closed = false;    // set when Escape closes 71542
    int32_t nBuyBackValue = 0;    // the two values the buy-back window (27006) remembers
    int16_t sBuyBackValue = 0;
    bool bBuyBackFlagA = false;   // set by Escape
    bool bBuyBackFlagB = true;    // cleared by Escape
    CGUIControl* pInputBoxClicked = nullptr;  // the control the text-input box (33000) answers
    int n73001Resets = 0;         // the event window's controls reset
    int nPanelResets = 0;         // the registration panel emptied, with the value passed on
    int nLastPanelValue = 0;
    void Reset() { *this = EscapeWindowsPending(); }
};
extern EscapeWindowsPending g_EscapeWindows;

// The three event-handler states during which nothing may be dropped.
extern bool g_abDropBlockPending[3];
