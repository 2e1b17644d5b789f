// TODO(core): the message list's adding of lines and its three globals; replaced when the
// core services' message lists land.
#include <cstring>

#include "core/CSystemMsg.h"

CSystemMsg g_SystemMsg;
CSystemMsg g_SystemMsg2;
CSystemMsg g_SystemMsg3;

void CSystemMsg::AddMsg(const char16_t* text, int red, int green, int blue, int life) {
    int slot = m_nCount;
    if (m_nCount >= kLines) {
        for (int i = 1; i < kLines; ++i) {
            std::memcpy(m_aszText[i - 1], m_aszText[i], sizeof m_aszText[i]);
            m_anRed[i - 1] = m_anRed[i];
            m_anGreen[i - 1] = m_anGreen[i];
            m_anBlue[i - 1] = m_anBlue[i];
            m_anLife[i - 1] = m_anLife[i];
            m_abUsed[i - 1] = m_abUsed[i];
        }
        slot = kLines - 1;
    }
    std::memset(m_aszText[slot], 0, sizeof m_aszText[slot]);
    for (int i = 0; text && text[i] && i < kLineChars - 1; ++i) m_aszText[slot][i] = text[i];
    m_anRed[slot] = red;
    m_anGreen[slot] = green;
    m_anBlue[slot] = blue;
    m_anLife[slot] = life;
    m_abUsed[slot] = 1;
    m_nCount = m_nCount + 1 < kLines ? m_nCount + 1 : kLines;
}

// TODO(core): the fading of the lines comes with the message lists.
void CSystemMsg::Tick() {}
