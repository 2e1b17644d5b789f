#pragma once
// The on-screen system message list: six coloured lines that fade out by themselves.
#include <cstdint>
#include <string>

#include "core/jValue.h"

// The chat window the lists make room for: its top and width (false while it is not shown),
// and bringing it to the front. The interface registers them; without them there is no chat
// window.
using SystemMsgChatPlace = bool (*)(int& top, int& width);
using SystemMsgChatFront = void (*)();
void SetSystemMsgChatWindow(SystemMsgChatPlace place, SystemMsgChatFront front);

class CSystemMsg {
public:
    static constexpr int kLines = 6;
    static constexpr int kLineChars = 256;

    CSystemMsg();
    // Puts a line into the list (the oldest leaves a full list); a text as wide as the chat
    // window less 10 pixels also adds an empty black line to the main list for its wrap.
    void AddMsg(const char16_t* text, int red, int green, int blue, int life);
    void AddMsg(const std::u16string& text, int red, int green, int blue, int life) {
        AddMsg(text.c_str(), red, green, blue, life);
    }
    // A developer line "[GM]...[개발자]", only for staff accounts with the switch on.
    void AddGMMsg(const char16_t* text, int red, int green, int blue, int life);
    // Slot accessors: slots outside 0-5 give null, 0 and 0xFFFFFFFF.
    const char16_t* GetText(int slot) const;
    int GetLife(int slot) const;
    int GetAlpha(int slot) const;
    uint32_t GetColor(int slot) const;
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
// The developer-message switch (F12 for staff accounts in the stage).
extern jValue<bool> g_bDevMsg;

// A white notice of life 1,000 in the main list.
void AddWhiteSystemMsg(const char16_t* text);
