// TODO(core): see the header.
#include "core/SystemMsgPending.h"

#include <cstring>

#include "core/CSystemMsg.h"

namespace {
// Any other number gives null, on which both hooks return and leave text and life untouched.
CSystemMsg* List(int which) { return which == 2 ? &g_SystemMsg2 : which == 3 ? &g_SystemMsg3 : nullptr; }
}  // namespace

void SetScreenNoticePending(int which, int slot, const std::u16string& text, int life) {
    CSystemMsg* list = List(which);
    if (!list || slot < 0 || slot >= CSystemMsg::kLines) return;
    // Zeroing the whole line first gives the copy below its terminator and leaves nothing of a
    // longer earlier text.
    std::memset(list->m_aszText[slot], 0, sizeof list->m_aszText[slot]);
    // At most kLineChars - 1 units are copied; the rest is dropped.
    for (size_t i = 0; i < text.size() && i + 1 < CSystemMsg::kLineChars; ++i) list->m_aszText[slot][i] = text[i];
    list->m_anLife[slot] = life;
}

bool ScreenNoticePending(int which, int slot, std::u16string& text, int& life) {
    const CSystemMsg* list = List(which);
    if (!list || slot < 0 || slot >= CSystemMsg::kLines) return false;
    text = list->m_aszText[slot];
    life = list->m_anLife[slot];
    return true;
}
