#pragma once
// Message boxes of the display code: shown through the platform message box and kept in a
// list that tests read.
#include <string>
#include <vector>

struct PendingBox {
    std::u16string text, caption;
};

int MessageBoxPending(const std::u16string& text, const std::u16string& caption);
std::vector<PendingBox> PendingBoxes();
void ClearPendingBoxes();
