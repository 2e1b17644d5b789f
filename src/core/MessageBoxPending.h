#pragma once
// TODO(core): stand-in for the message box service: records text and caption, answers OK.
#include <string>
#include <vector>

struct PendingBox {
    std::u16string text, caption;
};

int MessageBoxPending(const std::u16string& text, const std::u16string& caption);
std::vector<PendingBox> PendingBoxes();
void ClearPendingBoxes();
