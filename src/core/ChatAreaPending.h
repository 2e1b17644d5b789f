#pragma once
// TODO(core): the chat-area services of the core replace these.

// One step of the chat area's fade toward target (5 per frame while hovered, back when not).
int ChatFadeStep(int alpha, int target);
// Grows (positive) or shrinks the chat window by the given pixels.
void ResizeChatWindow(int step);
int ResizeChatWindowTotal();
