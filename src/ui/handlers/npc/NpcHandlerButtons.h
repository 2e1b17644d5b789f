#pragma once
// The NPC dialog's buttons that open the option dialogs, the answer page, the gamble wheel and
// the typed-answer prompt, and the option dialogs' radios that the NPC dialog's range carries.
class CGUIControl;

// False for an id these handlers do not own.
bool OnNpcHandlerButton(int controlId, CGUIControl*& control);
