// The join icon's hover and click: the refusals in their order, the join question on the war's
// channel or the channel-move question elsewhere, and the join request the question's OK sends.
#include "features/CChaosWar.h"

#include <algorithm>

#include "core/ChannelState.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "features/CChaosServerWar.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/PartyTable.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"

namespace chaoswarmouse {

constexpr int kWarChannelIndex = 5, kWarChannelShown = 6;

}  // namespace chaoswarmouse

bool WarJoinRefused(int boxText, int partyText) {
    for (int slot : {1, 0})
        if (g_ItemManager.FindItem6800000(g_SeanceAlbum.GetSlotCardId(slot))) return WarNotice(boxText), true;
    if (g_MyInfoState.m_anSpecialItemId[0] > 0 || g_MyInfoState.m_anSpecialItemId[1] > 0) return WarNotice(boxText), true;
    if (PartyTable::InParty()) {
        const char16_t* text = GetStringText(partyText);
        g_SystemMsg.AddMsg(text ? text : u"", 255, 0, 0, 1600);
        return true;
    }
    return false;
}

bool OnWarJoinIcon(int x, int y, int w, int h) {
    const int W = GetScreenWidth();
    const int left = W - w - 30, top = h + WarMinimapHeight() - 30, right = W - 30;
    // The fixed bottom does not move down with the minimap as the top and the icon do: under a
    // minimap taller than 120 pixels and half the icon it would end above the icon's bottom (above
    // the top once taller still), and the icon could not be clicked. It reaches at least the
    // bottom of the icon as drawn, centred on (W - w, h + the minimap's height).
    const int bottom = std::max(2 * h + 120, h + WarMinimapHeight() + h / 2);
    return x >= left && x < right && y >= top && y < bottom;
}

void CChaosWar::OnMouseMove(int x, int y) {
    if (m_nState == 0 || m_nState == 2 || g_bOnTheme77 || IsWarMap(g_nTheme, g_nStage) || !m_pJoinSprite) return;
    m_bHover = OnWarJoinIcon(x, y, SpriteFrameW(m_pJoinSprite, 0), SpriteFrameH(m_pJoinSprite, 0)) ? 1 : 0;
}

void CChaosWar::OnClick() {
    const int t = g_nTheme, s = g_nStage;
    if (t == 64 || (t == 1 && s == 96)) return;
    if (WarJoinRefused(1065195, 1010085)) return;
    if (!m_bCanJoin) return WarNotice(1065199);
    if (m_bFull) return WarNotice(1065193);
    if (m_nState <= 0 || g_bOnTheme77 || IsWarMap(t, s)) return;
    if (g_MyCharSelect.GetChannelIndex() == chaoswarmouse::kWarChannelIndex) return WarQuestion(1065192, 70907);
    g_nChannelNumber = chaoswarmouse::kWarChannelShown;
    WarQuestionWithNumber(100035, chaoswarmouse::kWarChannelShown, 28008);
}

void CChaosWar::SendJoinRequest() {
    if (g_bOnTheme77) return;
    SendWarHeader(774);
}

void OnWarJoinAnswer(int, int controlId, CGUIControl*& control) {
    // The question closes first; its OK then asks to join the war it named.
    CGUIDialog::ClearFocus();
    g_MessageBoxDialog.SetVisible(false);
    control = nullptr;
    if (controlId == 70908) CChaosWar::SendJoinRequest();
    else if (controlId == 70977) CChaosServerWar::SendJoinRequest();
}
