#pragma once
// The key configuration window's five buttons (60001-60005): each first ends a key capture,
// then saves, cancels, clears, loads the defaults or closes.

class CGUIControl;

// The slot waiting for a key (-1 none) and the page shown (above 1: the action-key page).
extern int g_nKeyCaptureSlot;
extern int g_nKeyConfigPage;

void OnKeyConfigButtonEvent(int event, int controlId, CGUIControl*& control);
