#pragma once
// The banner that slides down from the top edge, scrolls the server's notices from right to
// left one after the other, copies each into the chat list and slides back up when all have
// run through.
#include <cstdint>
#include <string>
#include <vector>

class jSprite;

// A notice as shown: "#id#a#b#c" takes string-table text id with up to three text arguments;
// any other text stays as it is. At most kNoticeChars characters.
constexpr int kNoticeChars = 1023;
std::u16string FormatNoticeText(const std::u16string& text);

class CNoticeBox {
public:
    static constexpr int kChatChars = 255;
    static constexpr int kChatLineWidth = 371;
    static constexpr uint32_t kChatColour = 0xFFFFFF00u;

    CNoticeBox() = default;
    ~CNoticeBox();
    CNoticeBox(const CNoticeBox&) = delete;
    CNoticeBox& operator=(const CNoticeBox&) = delete;

    bool LoadSprites();
    void ReleaseSprites();
    bool Start(int screenWidth, int passes);
    void AddNotice(const std::u16string& text);
    void Update();
    void Render();
    void Relayout(int screenWidth);
    bool IsActive() const { return m_bActive != 0; }

    int m_nX = 0, m_nY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nFrame = 0;
    int m_nSpeed = 1;
    int m_nTextX = 0, m_nTextY = 26;
    int m_nPasses = 0;
    int m_nTextLength = 0;
    int m_nCount = 0;
    int m_nIndex = 0;
    uint8_t m_bLoaded = 0, m_bActive = 0, m_bRising = 0;
    uint32_t m_dwTextColor = 0xFFFFFF14u;
    std::vector<std::u16string> m_Notices;
    jSprite* m_pBoxSprite = nullptr;
    jSprite* m_pBackSprite = nullptr;

private:
    void Place(int screenWidth);
    void ScrollStep();
    void AddToChat();
};
extern CNoticeBox g_NoticeBox;
