#pragma once
// TODO(app): stand-in for posting a message to the main window until the shell's queue is merged.
#include <cstdint>
#include <vector>

struct PendingPostedMessage {
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
};

void PostMainWindowMessagePending(uint32_t msg, uintptr_t wParam, intptr_t lParam);
std::vector<PendingPostedMessage> PendingPostedMessages();
void ClearPendingPostedMessages();
