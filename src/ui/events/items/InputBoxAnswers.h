#pragma once
// The input box's answers (dialog 33000): OK 33003 does what the purpose its opener wrote into
// the button asks for with the typed number or text, Cancel 33004 forgets the pending items.
#include <cstdint>
#include <string>

class CGUIControl;

// The typed text as a decimal number: leading blanks and a sign, then digits up to the first
// other character; no digits give 0, a number past the range gives the nearest end of it.
int64_t ParseInputNumber(const std::u16string& text);

// The purpose's work on the typed text; true when the box is to stay open.
bool RunInputBoxPurpose(int purpose, const std::u16string& text);
// The shop purchase (purpose 1); true when the box stays open.
bool BuyFromNpcShop(const std::u16string& text);

// What the input box keeps for its purposes: the target of the money sent to an event or guild
// account (purpose 13) and the trade's wait that refuses a sale (purpose 2), which no message or
// window names a writer for, so they keep 0; and the count purpose 14 gave the auction's slot.
struct InputBoxState {
    int32_t nEventTargetId = 0;
    int32_t nTradeWait = 0;
    int32_t nAuctionCount = 0;
};
extern InputBoxState g_InputBoxState;

// The rows of the two buttons.
void OnInputBoxEvent(int event, int controlId, CGUIControl*& control);
