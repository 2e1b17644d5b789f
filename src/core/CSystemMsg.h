#pragma once
// The on-screen system message list: six coloured lines that fade out by themselves.
#include <cstdint>
#include <string>

class CSystemMsg {
public:
    static constexpr int kLines = 6;
    static constexpr int kLineChars = 256;

    CSystemMsg();
    void AddMsg(const char16_t* text, int red, int green, int blue, int life);
    void AddMsg(const std::u16string& text, int red, int green, int blue, int life) {
        AddMsg(text.c_str(), red, green, blue, life);
    }
    // One update step of the fading lines.
    void Tick();

    char16_t m_aszText[kLines][kLineChars];
    int32_t m_nCount;
    int32_t m_anRed[kLines];
    int32_t m_anGreen[kLines];
    int32_t m_anBlue[kLines];
    int32_t m_anLife[kLines];
    uint8_t m_abUsed[kLines];
};

extern CSystemMsg g_SystemMsg;
extern CSystemMsg g_SystemMsg2;
extern CSystemMsg g_SystemMsg3;
