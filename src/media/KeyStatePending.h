#pragma once
// TODO(media): stand-in for the keyboard state of the input layer: whether a numeric keypad
// digit is held. Tests may set it.
bool IsNumpadKeyHeldPending(int digit);
void SetNumpadKeyHeldPending(int digit, bool held);
