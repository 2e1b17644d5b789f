#include "features/CNoticeBox.h"

#include <string>
#include <vector>

#include "features/OverlayDialogs.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIScrollBar.h"
#include "gui/UILoaders.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "world/WorldDraw.h"

CNoticeBox g_NoticeBox;

namespace {

// A server-chosen pattern with server-chosen arguments: only %s takes an argument (the next
// one, or nothing when none is left), every other directive is copied as it stands.
std::u16string SubstituteTexts(const std::u16string& pattern, const std::vector<std::u16string>& args) {
    std::u16string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size() && out.size() < kNoticeChars; ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u's') {
            if (next < args.size()) out += args[next];
            ++next;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    if (out.size() > kNoticeChars) out.resize(kNoticeChars);
    return out;
}

}  // namespace

std::u16string FormatNoticeText(const std::u16string& text) {
    if (text.size() < 2 || text[0] != u'#' || text[1] < u'0' || text[1] > u'9') {
        return text.size() > kNoticeChars ? text.substr(0, kNoticeChars) : text;
    }
    std::vector<std::u16string> pieces(1);
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == u'#') {
            // More than four pieces shows nothing: no need to cut further.
            if (pieces.size() == 5) break;
            pieces.emplace_back();
        } else if (pieces.back().size() < kNoticeChars) {
            pieces.back() += text[i];
        }
    }
    if (pieces.size() > 4) return {};
    const char16_t* pattern = GetStringText(plat::Wtoi(pieces[0].c_str()));
    const std::u16string p = pattern ? pattern : u"";
    if (pieces.size() == 1) return p.size() > kNoticeChars ? p.substr(0, kNoticeChars) : p;
    return SubstituteTexts(p, std::vector<std::u16string>(pieces.begin() + 1, pieces.end()));
}

CNoticeBox::~CNoticeBox() { ReleaseSprites(); }

bool CNoticeBox::LoadSprites() {
    ReleaseSprites();
    if (LoadSpriteByName(m_pBoxSprite, u"noticebox.spr") && LoadSpriteByName(m_pBackSprite, u"NoticeBox_Back.spr")) {
        m_bLoaded = 1;
        return true;
    }
    ReleaseSprites();
    return false;
}

void CNoticeBox::ReleaseSprites() {
    delete m_pBoxSprite;
    delete m_pBackSprite;
    m_pBoxSprite = m_pBackSprite = nullptr;
    m_bLoaded = 0;
}

void CNoticeBox::Place(int screenWidth) {
    m_nFrame = screenWidth > 800 ? 1 : 0;
    m_nWidth = OverlayFrameWidth(m_pBoxSprite, m_nFrame);
    m_nHeight = OverlayFrameHeight(m_pBoxSprite, m_nFrame);
    m_nX = (screenWidth - m_nWidth) / 2 + (m_nFrame == 0 ? 23 : 0);
    m_nY = -m_nHeight;
}

bool CNoticeBox::Start(int screenWidth, int passes) {
    if (!m_bLoaded && !LoadSprites()) return false;
    Place(screenWidth);
    m_nTextY = 26;
    m_nSpeed = 1;
    m_bActive = 1;
    m_bRising = 0;
    m_Notices.clear();
    m_nCount = 0;
    m_nIndex = 0;
    m_nPasses = passes;
    return true;
}

void CNoticeBox::AddNotice(const std::u16string& text) {
    if (!m_bActive) return;
    const bool wasEmpty = m_Notices.empty();
    m_Notices.push_back(FormatNoticeText(text));
    m_nCount = static_cast<int>(m_Notices.size());
    if (m_nIndex < 0 || m_nIndex >= m_nCount) m_nIndex = 0;
    m_nTextLength = static_cast<int>(m_Notices[m_nIndex].size());
    if (wasEmpty) {
        m_nTextX = m_nX + m_nWidth - 32;
        AddToChat();
    }
}

void CNoticeBox::Update() {
    if (m_bRising) {
        if (m_nY > -m_nHeight) {
            m_nY -= m_nSpeed;
        } else {
            m_bActive = 0;
            m_Notices.clear();
            m_nCount = 0;
            m_nIndex = 0;
        }
        return;
    }
    if (m_nY < 0) m_nY += m_nSpeed;
    else if (m_nPasses > 0) ScrollStep();
    else m_bRising = 1;
}

void CNoticeBox::ScrollStep() {
    // 7.5 pixels a character is the width the scroll assumes.
    const int limit = static_cast<int>(static_cast<float>(m_nX + 37) - static_cast<float>(m_nTextLength) * 7.5f);
    if (m_nTextX >= limit) {
        --m_nTextX;
        return;
    }
    if (m_nIndex >= m_nCount - 1) {
        m_nIndex = 0;
        --m_nPasses;
    } else {
        ++m_nIndex;
    }
    if (m_nIndex < m_nCount) m_nTextLength = static_cast<int>(m_Notices[m_nIndex].size());
    if (m_nPasses > 0) {
        m_nTextX = m_nX + m_nWidth - 32;
        AddToChat();
    }
}

void CNoticeBox::Render() {
    if (!m_pBoxSprite || !m_pBackSprite) return;
    m_pBoxSprite->Draw(m_nFrame, m_nX, m_nY);
    // The text area is drawn at depth 0 and the text only where that depth lies: the text is
    // clipped to the area without a scissor.
    plat::gfx::Device* dev = g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr;
    SetSpriteQuadZ(0.0f);
    worlddraw::DepthEnable(dev, true);
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Always);
    m_pBackSprite->Draw(m_nFrame, m_nX + 37, m_nY + 26);
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Equal);
    if (m_nY >= 0 && g_pFontManager && m_nIndex >= 0 && m_nIndex < m_nCount) {
        SelectFontSlot(1);
        g_pFontManager->DrawText(m_nTextX, m_nTextY, m_Notices[m_nIndex].c_str(), 1, 0.75f, m_dwTextColor, 255,
                                 0xFF000000u);
        g_pFontManager->Flush();
        SelectFontSlot(0);
    }
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::LessEqual);
    worlddraw::DepthEnable(dev, false);
    SetSpriteQuadZ(1.0f);
}

void CNoticeBox::AddToChat() {
    if (m_nIndex < 0 || m_nIndex >= m_nCount) return;
    std::u16string text = m_Notices[m_nIndex];
    if (text.size() > kChatChars) text.resize(kChatChars);
    CGUIListBox* list = CChatWindow::Log();
    if (!list) return;
    if (list->GetSize() > 1) {
        ListBoxItem* first = list->GetItem(0);
        if (first && first->strText[0] == 0) list->RemoveItem(0);
    }
    if (!g_pFontManager || text.empty()) {
        list->AddItem(text.c_str(), kChatColour, 0);
    } else {
        int start = 0;
        while (start < static_cast<int>(text.size())) {
            std::u16string line;
            const int next = g_pFontManager->GetLine(text, line, static_cast<float>(kChatLineWidth), start, 1.0f, false);
            list->AddItem(line.c_str(), kChatColour, 0);
            if (next <= start) break;
            start = next;
        }
    }
    list->UpdateRects();
    list->GetScrollBar()->ScrollToEnd();
}

void CNoticeBox::Relayout(int screenWidth) {
    if (!m_bLoaded) return;
    Place(screenWidth);
    m_nTextX = m_nX + m_nWidth + 32;
}
