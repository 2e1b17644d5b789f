#pragma once
// TODO(gui): the chat window's place (dialog 20000) for the system message lists; there is
// none until the chat window is built, so nothing is measured against it.

// The chat window's top edge and width; false while it does not exist.
bool GetChatWindowPlacePending(int& top, int& width);
// Marks the chat window to be brought to the front in the next drawing pass.
void BringChatWindowToFrontPending();
// Tests: a chat window of this place (exists = false removes it) and the marks made so far.
void SetChatWindowPlacePending(bool exists, int top, int width);
int ChatWindowFrontMarksPending();
