#include "core/CSystemMsg.h"

#include <cstring>

// The lives are not set: the three lists are static objects and start at 0. The count
// starts full, so every new line goes to the last place.
CSystemMsg::CSystemMsg() {
    for (int i = 0; i < kLines; ++i) {
        std::memset(m_aszText[i], 0, sizeof m_aszText[i]);
        m_anRed[i] = m_anGreen[i] = m_anBlue[i] = 255;
        m_abUsed[i] = 0;
    }
    m_nCount = kLines;
}
