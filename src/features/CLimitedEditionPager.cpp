#include "features/CLimitedEditionPager.h"

#include <algorithm>
#include <cstdlib>

#include "core/MousePosition.h"
#include "features/CashShopMouse.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"

namespace {

void SetUpArrow(jObject& arrow, jSprite* sprite, jMotion* motion, int id) {
    arrow.SetSprite(sprite);
    arrow.m_pMotion = motion;
    arrow.m_nKind = id;
    arrow.SetAction(0);
    arrow.SetFrame(0);
    arrow.m_bActive = true;
    arrow.m_bShow = true;
}

}  // namespace

CLimitedEditionPager::CLimitedEditionPager() {
    m_Left.m_nKind = 0;
    m_Right.m_nKind = 1;
}

CLimitedEditionPager::~CLimitedEditionPager() { Release(); }

void CLimitedEditionPager::LoadSprites() {
    Release();
    m_pSprDigits = NewSpriteByName(u"number.spr", 0);
    m_pSprLeft = NewSpriteByName(u"CCharOtnL.spr", 0);
    m_pSprRight = NewSpriteByName(u"CCharOtnR.spr", 0);
    LoadMotion(m_pMotion, u"./Image/Ui/Motion/3btn.mot");
    SetUpArrow(m_Left, m_pSprLeft, m_pMotion, 0);
    SetUpArrow(m_Right, m_pSprRight, m_pMotion, 1);
}

void CLimitedEditionPager::Release() {
    // The arrows hold the sprites and the motion: they let go first.
    for (jObject* arrow : {&m_Left, &m_Right}) {
        arrow->SetSprite(nullptr);
        arrow->m_pMotion = nullptr;
    }
    delete m_pMotion;
    m_pMotion = nullptr;
    for (jSprite** s : {&m_pSprLeft, &m_pSprRight, &m_pSprDigits}) {
        delete *s;
        *s = nullptr;
    }
    m_nPageCount = m_nCurrent = m_nFirstShown = 1;
}

int CLimitedEditionPager::OnClick(int x, int y) {
    const RECT view = cashshop::ButtonView();
    if (m_Left.HitTestPoint(view, x, y)) {
        Prev();
        if (m_Left.GetAction() != 0) m_Left.SetAction(1);
        return 1;
    }
    if (m_Right.HitTestPoint(view, x, y)) {
        Next();
        if (m_Right.GetAction() != 0) m_Right.SetAction(1);
        return 1;
    }
    for (int k = 0; k < 5; ++k) {
        if (std::abs(x - m_aptNumber[k].x) > 10 || std::abs(y - m_aptNumber[k].y) > 12) continue;
        const int page = m_nFirstShown + k;
        if (page < 0 || page > m_nPageCount) return 0;
        m_nCurrent = page;
        return 2;
    }
    return 0;
}

void CLimitedEditionPager::Prev() {
    if (m_nPageCount > 5 && --m_nFirstShown < 1) m_nFirstShown = 1;
    if (--m_nCurrent < 1) m_nCurrent = 1;
}

void CLimitedEditionPager::Next() {
    if (m_nPageCount > 5 && ++m_nFirstShown > m_nPageCount - 4) m_nFirstShown = m_nPageCount - 4;
    if (++m_nCurrent > m_nPageCount) m_nCurrent = m_nPageCount;
}

int CLimitedEditionPager::GoTo(int page) {
    if (page <= 0 || page > m_nPageCount) return 0;
    while (m_nCurrent > page) Prev();
    while (m_nCurrent < page) Next();
    return 1;
}

void CLimitedEditionPager::SetPageCount(int count) {
    m_nPageCount = std::max(count, 1);
    m_nCurrent = std::clamp(m_nCurrent, 1, m_nPageCount);
    m_nFirstShown = std::clamp(m_nFirstShown, 1, std::max(m_nPageCount - 4, 1));
}

void CLimitedEditionPager::SetPosition(int x, int y) {
    m_Left.SetPos(RoundTenth(static_cast<double>(x)), RoundTenth(static_cast<double>(y)));
    for (int k = 0; k < 5; ++k) m_aptNumber[k] = {x + 17 * (k + 1), y};
    m_Right.SetPos(RoundTenth(static_cast<double>(x + 102)), RoundTenth(static_cast<double>(y)));
}

void CLimitedEditionPager::UpdateHover() {
    const RECT view = cashshop::ButtonView();
    for (jObject* arrow : {&m_Left, &m_Right}) {
        const int action = arrow->GetAction();
        if (arrow->HitTestPoint(view, g_nMouseX, g_nMouseY)) {
            if (action != 1 && action != 2) arrow->SetAction(1);
        } else if (action != 0) {
            arrow->SetAction(0);
        }
    }
}

void CLimitedEditionPager::Draw() {
    if (!m_pSprDigits) return;
    const RECT view = cashshop::ButtonView();
    for (jObject* arrow : {&m_Left, &m_Right}) arrow->Draw(view, arrow->GetAction() == 0 ? 0xFF646464u : 0xFFFFFFFFu);
    for (int k = 0; k < 5 && m_nFirstShown + k <= m_nPageCount; ++k) {
        const int page = m_nFirstShown + k;
        DrawNumber(page == m_nCurrent ? 1 : 0, m_aptNumber[k].x, m_aptNumber[k].y - 1, page, 255, 1.0f);
    }
}

void CLimitedEditionPager::DrawNumber(int style, int x, int y, int n, int alpha, float scale) {
    if (!m_pSprDigits) return;
    const int base = style * 10;
    const uint32_t colour = (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0xFFFFFFu;
    const auto digit = [&](int frame, int at) { m_pSprDigits->DrawCenterEx(frame, at, y, 0, scale, 0.0f, colour, 0.0f, 0.0f); };
    if (n >= 10) {
        digit(base + n / 10 % 10, x - 4);
        digit(base + n % 10, x + 3);
    } else {
        digit(base + n, x);
    }
}
