#include "media/misc/CSystemMsg.h"

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "media/text/jFontManager.h"

CSystemMsg g_SystemMsg;
CSystemMsg g_SystemMsg2;
CSystemMsg g_SystemMsg3;
jValue<bool> g_bDevMsg;

namespace {

SystemMsgChatPlace g_pfnChatPlace = nullptr;
SystemMsgChatFront g_pfnChatFront = nullptr;

constexpr int kWrapLineLife = 1600;
// Below this life a line fades: its alpha is life / 3.
constexpr int kFadeLife = 768;
// Up to this life a line loses one step per tick; the excess above goes faster.
constexpr int kSteadyLife = 1500;

bool ValidSlot(int slot) { return slot >= 0 && slot < CSystemMsg::kLines; }

void PutLine(CSystemMsg& m, const char16_t* text, int red, int green, int blue, int life) {
    constexpr int kLines = CSystemMsg::kLines;
    int slot = m.m_nCount;
    if (slot < 0) slot = 0;
    if (m.m_nCount >= kLines) {
        for (int i = 1; i < kLines; ++i) {
            std::memcpy(m.m_aszText[i - 1], m.m_aszText[i], sizeof m.m_aszText[i]);
            m.m_anRed[i - 1] = m.m_anRed[i];
            m.m_anGreen[i - 1] = m.m_anGreen[i];
            m.m_anBlue[i - 1] = m.m_anBlue[i];
            m.m_anLife[i - 1] = m.m_anLife[i];
            m.m_abUsed[i - 1] = m.m_abUsed[i];
        }
        slot = kLines - 1;
    }
    // Longer texts are cut at 255 characters, so the slot always keeps its terminator.
    std::memset(m.m_aszText[slot], 0, sizeof m.m_aszText[slot]);
    for (int i = 0; text && text[i] && i < CSystemMsg::kLineChars - 1; ++i) m.m_aszText[slot][i] = text[i];
    m.m_anRed[slot] = red;
    m.m_anGreen[slot] = green;
    m.m_anBlue[slot] = blue;
    m.m_anLife[slot] = life;
    m.m_abUsed[slot] = 1;
    m.m_nCount = slot + 1 < kLines ? slot + 1 : kLines;
}

}  // namespace

void SetSystemMsgChatWindow(SystemMsgChatPlace place, SystemMsgChatFront front) {
    g_pfnChatPlace = place;
    g_pfnChatFront = front;
}

// The lives are not set: the three lists are static objects and start at 0. The count
// starts full, so every new line goes to the last place.
CSystemMsg::CSystemMsg() {
    for (int i = 0; i < kLines; ++i) {
        std::memset(m_aszText[i], 0, sizeof m_aszText[i]);
        m_anRed[i] = m_anGreen[i] = m_anBlue[i] = 255;
        // An empty slot has no life left, so nothing reads an unset count before its first line.
        m_anLife[i] = 0;
        m_abUsed[i] = 0;
    }
    m_nCount = kLines;
}

void CSystemMsg::AddMsg(const char16_t* text, int red, int green, int blue, int life) {
    int top = 0, width = 0;
    const bool chat = g_pfnChatPlace && g_pfnChatPlace(top, width);
    if (chat && top < 10 && g_pfnChatFront) g_pfnChatFront();
    PutLine(*this, text, red, green, blue, life);
    if (!chat || !g_pFontManager) return;
    const char16_t* stored = m_aszText[m_nCount - 1];
    // The chat window wraps a line this wide, so the main list gets room for its second row.
    if (g_pFontManager->GetTextWidth(stored) >= width - 10) PutLine(g_SystemMsg, u"", 0, 0, 0, kWrapLineLife);
}

void CSystemMsg::AddGMMsg(const char16_t* text, int red, int green, int blue, int life) {
    if (g_nAccountGrade <= 0 || !g_bDevMsg.Get()) return;
    std::u16string line = u"[GM]";
    line += text ? text : u"";
    line += u"[개발자]";
    AddMsg(line.c_str(), red, green, blue, life);
}

const char16_t* CSystemMsg::GetText(int slot) const { return ValidSlot(slot) ? m_aszText[slot] : nullptr; }

int CSystemMsg::GetLife(int slot) const { return ValidSlot(slot) ? m_anLife[slot] : 0; }

int CSystemMsg::GetAlpha(int slot) const {
    const int life = GetLife(slot);
    return life < kFadeLife ? life / 3 : 255;
}

uint32_t CSystemMsg::GetColor(int slot) const {
    if (!ValidSlot(slot)) return 0xFFFFFFFFu;
    const auto byte = [](int v) { return static_cast<uint32_t>(v) & 0xFFu; };
    return byte(GetAlpha(slot)) << 24 | byte(m_anRed[slot]) << 16 | byte(m_anGreen[slot]) << 8 | byte(m_anBlue[slot]);
}

void CSystemMsg::Tick() {
    for (int& life : m_anLife) {
        if (life <= kSteadyLife) {
            --life;
        } else {
            const int step = (life - kSteadyLife) / 3;
            life -= step > 1 ? step : 1;
        }
        if (life < 0) life = 0;
    }
}

void AddWhiteSystemMsg(const char16_t* text) { g_SystemMsg.AddMsg(text, 255, 255, 255, 1000); }
