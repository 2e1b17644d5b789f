// The shop's update step: the rolling message, the row under the mouse and the buttons' hover
// looks. Nothing moves under a buy, gift, notice or message box.
#include <cstdlib>
#include <string>

#include "core/MousePosition.h"
#include "features/CashShop.h"
#include "features/CashShopMouse.h"
#include "objects/jObject.h"
#include "tables/TblClasses.h"

namespace {

constexpr int kRollReplaceX = 200;
constexpr float kRollStartX = 700.0f;

bool IsCommandHoverKind(int kind) { return (kind >= 1001 && kind <= 1006) || kind == 1008 || kind == 1050; }

}  // namespace

// ChangeAction is called only when the look has to change. Action 2 is left alone while the mouse
// is inside, but leaving resets it to 0 as well.
void CashShop::HoverAction(jObject& button, bool inside) {
    const int action = button.GetAction();
    if (inside) {
        if (action != 1 && action != 2) button.ChangeAction(1);
    } else if (action != 0) {
        button.ChangeAction(0);
    }
}

void CashShop::Update() {
    if (!m_bActive) return;
    // Cleared before the early returns below, so that no tooltip for a shop row lingers under a
    // dialog. The storage hover fields are not touched here.
    m_Hover.nItemID = m_Hover.nPrice = m_Hover.nPeriod = 0;
    m_Hover.nCategory = m_Hover.nSubTab = 0;
    m_Hover.nPosition = -1;
    for (jObject* o : m_apPreviewObj)
        if (o && o->m_bShow) o->Update();

    m_fRollX -= 1.0f;
    // The width is estimated at 6 pixels a character. A text of 50 counts as 300, so it runs from
    // 700 to -100 before the next one is fetched. Without a text the width is 0 and the table is
    // asked again after 500 steps.
    if (static_cast<int>(m_fRollX) + m_nRollWidth <= kRollReplaceX) {
        const char16_t* text = g_pCashShopRollingMsgTbl ? g_pCashShopRollingMsgTbl->String() : nullptr;
        m_pRollText = text;
        m_fRollX = kRollStartX;
        m_nRollWidth = text ? 6 * static_cast<int>(std::char_traits<char16_t>::length(text)) : 0;
    }

    using namespace cashshop;
    if (Shown(kBuyDialog) || Shown(kGiftDialog) || Shown(kNoticeDialog) || Shown(kMessageBox)) return;
    if (Shown(kLimitedDialog)) {
        // The window on top takes the step: its contents hint and its pager's hover.
        m_LimitedEdition.Update();
        return;
    }

    const int mx = g_nMouseX, my = g_nMouseY;
    const bool category = m_nCategory >= 1101 && m_nCategory <= 1108;
    const int subTab = category ? m_anSubTab[m_nCategory - 1101] : 0;
    int firstSubTab = 0, subTabs = 0;
    const bool known = category && CashShopSubTabsOf(m_nCategory, &firstSubTab, &subTabs);
    // Stays null for an unknown category or sub-tab; the cells then still report a position but no
    // item.
    const _CASHSHOP_ITEM* list = known ? m_Lists.List(subTab) : nullptr;
    for (int k = 0; k < kPageRows; ++k) {
        const CashShopPoint& c = m_aptCell[k];
        if (std::abs(mx - c.x) > 35 || std::abs(my - c.y) > 35) continue;
        // The row in the whole list, not on the page. It is kept in nPosition even when that row
        // is empty, so nItemID tells whether there is an item.
        const int d = kPageRows * m_nPage + k;
        if (d >= 0 && d < CashShopItemLists::kRows && list && list[d].nItemID >= 1) {
            m_Hover.nItemID = list[d].nItemID;
            m_Hover.nPrice = list[d].nPrice;
            m_Hover.nPeriod = list[d].nPeriod;
            m_Hover.nCategory = m_nCategory - 1101;
            m_Hover.nSubTab = subTab - firstSubTab;
        }
        m_Hover.nPosition = d;
    }

    for (int i = 0; i < m_nButtonCount && i < kButtons; ++i) {
        jObject& b = m_pButtons[i];
        if (!b.m_bActive || !b.m_bShow || b.m_nKind == 1013) continue;
        const int kind = b.m_nKind;
        if (IsCommandHoverKind(kind) || (kind >= 1030 && kind <= 1049)) {
            HoverAction(b, Hits(b, mx, my));
        } else if (kind == 1011 || kind == 1012) {
            // Both buttons react only in the storage view, since the gift list does not scroll.
            if (m_nInvenMode == 0) HoverAction(b, Hits(b, mx, my));
        } else if (kind == 1009 || kind == 1010) {
            const double dx = mx - b.GetX(), dy = my - b.GetY();
            HoverAction(b, dx >= -12 && dx <= 12 && dy >= -13 && dy <= 13);
            const bool atEnd = kind == 1009 ? m_nPage / 5 == 0 : m_nPage / 5 == m_nPageCount / 5;
            // Takes back the hover look set just above when there is no further group to turn to,
            // as with five pages or fewer.
            if ((atEnd || m_nPageCount <= 5) && b.GetAction() != 0) b.ChangeAction(0);
        }
        b.Update();
    }
    if (m_PreviewAvatar.m_bActive) m_PreviewAvatar.Update();
}
