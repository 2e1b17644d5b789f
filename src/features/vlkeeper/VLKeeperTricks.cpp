// The six tricks bought with money during play: the table, the checks of a use, the arming of
// the free swap and the removal, the server's answer (trick image, guard, wall) and the tooltip.
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/vlkeeper/VLKeeperKit.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "core/MousePosition.h"
#include "core/CLog.h"

namespace {

// The interface font slots the game's tooltips use.
constexpr int kVlkDefaultFont = 0, kVlkTipTitleFont = 5, kVlkTipTextFont = 6;

// One trick's constants. The name and description are text numbers that FillTricks resolves.
struct VlkTrickRow {
    int nName, nCooldown, nPrice, nDescription;
};
// The row number is the trick index k used throughout. Rows 0 to 2 can be used in single-player,
// rows 3 to 5 only in a duel. Messages carry k + 1.
constexpr VlkTrickRow kVlkTricks[6] = {
    {1015566, 30, 2500, 1034027},  {1090056, 80, 8000, 1073081},  {1074324, 60, 20000, 1010108},
    {1074162, 50, 10000, 1090049}, {1112008, 60, 8000, 1074202}, {1090055, 40, 12000, 1090050},
};

}  // namespace

void CVLKeeper::FillTricks() {
    for (int k = 0; k < 6; ++k) {
        VLKeeperTrick& t = m_aTricks[k];
        plat::WcsCopy(t.szName, 32, vlk::Text(kVlkTricks[k].nName).c_str());
        plat::WcsCopy(t.szDescription, 64, vlk::Text(kVlkTricks[k].nDescription).c_str());
        t.nCooldown = kVlkTricks[k].nCooldown;
        t.nPrice = kVlkTricks[k].nPrice;
        // Zero means ready, so no trick starts out on cooldown.
        t.nLeft = 0;
        t.bSpare = 0;
    }
}

// Checks come in a fixed order: money, cooldown, an armed trick, then the mode. The price is only
// compared here; the player's money is not changed.
void CVLKeeper::UseTrick(VLKeeperSide& s, int k, uint8_t duel) {
    if (k < 0 || k > 5) return;
    const VLKeeperTrick& t = m_aTricks[k];
    auto refuse = [&](int text) { ListLine(vlk::Text(text).c_str(), vlk::kRefusal); };
    if (t.nPrice > g_MyInfoState.m_i64Money) return refuse(1071016);
    if (t.nLeft >= 1) return refuse(1030084);
    // While a free swap or a removal is armed, every trick is refused, including a second use of
    // the same one.
    if (s.bRemoveArmed || s.bFreeSwapArmed) return refuse(1030085);
    if (!duel && k > 2) return;
    switch (k) {
        case 0: s.bFreeSwapArmed = 1; break;
        case 2: s.bRemoveArmed = 1; break;
        case 1: vlk::Sound(517, u"sound/VLKeeper/B_Tup.wav"); break;
        case 3: vlk::Sound(652, u"sound/Skill_Effect/Skill_2D_17.wav"); break;
        default: break;
    }
    ListLine(FormatFilled(vlk::Text(1074031), {std::u16string(t.szName)}).c_str(), 0xff7f7ffa);
    // Tricks 0 and 2 are only armed so far, so neither a cooldown nor a message starts here. For
    // the free swap both follow once the units have slid.
    if (k == 0 || k == 2) return;
    // The cooldown starts before the guard is looked at, so a trick stopped by the opponent's
    // guard still costs its waiting time.
    StartTrickCooldown(k);
    if (duel && (k == 4 || k == 5)) {
        // A guard counts as up while its timer is 0 or more, since UpdateDuel runs it down to -1.
        // A guarded opponent gets a side signal in place of the trick: 1 when side A attacked, 0
        // when side B did.
        if (m_bSideA && m_SideB.sGuardTimer >= 0) {
            AddDuelMessage(vlk::Text(1030086).c_str(), 0xfffa3232);
            SendSideSignal(1);
            return;
        }
        if (!m_bSideA && m_SideA.sGuardTimer >= 0) {
            AddDuelMessage(vlk::Text(1030087).c_str(), 0xfffa3232);
            SendSideSignal(0);
            return;
        }
    }
    // This sound waits until after the guard check, so a blocked trick does not play it.
    if (k == 5) vlk::Sound(650, u"sound/Skill_Effect/Skill_2D_15.wav");
    SendTrickUse(k + 1, 0, 0, 0, 0);
}

void CVLKeeper::ShowTrickImage(uint8_t image, uint8_t sideA) {
    VLKeeperSide& s = sideA ? m_SideA : m_SideB;
    s.byTrickImage = image;
    // UpdateDuel lowers this timer once per tick until it reaches -1.
    s.sTrickImageTimer = 80;
}

void CVLKeeper::OnTrickEffect(const uint8_t* r) {
    const int32_t player = vlk::I32(r, 12), v = vlk::I32(r, 16);
    // Effects are taken only during a duel and only for its two players; all others are dropped.
    if (m_nOpponentId == -1 || (player != g_nMyPlayerIndex && player != m_nOpponentId)) return;
    if (v < 1 || v > 6) {
        g_Log.Write("VLKeeper trick effect %d refused", v);
        return;
    }
    const bool mine = player == g_nMyPlayerIndex;
    // User and target are worked out from the local player's view, so the same message gives
    // mirrored results on the two clients.
    VLKeeperSide& user = mine ? LocalSide() : OtherSide();
    VLKeeperSide& target = mine ? OtherSide() : LocalSide();
    // The guard (4) shows no image; it sets a timer on the user's own side instead. Value 4 is
    // trick index 3, as UseTrick sends k + 1.
    if (v != 4) ShowTrickImage(static_cast<uint8_t>(v), (&user == &m_SideA) ? 1 : 0);
    if (v == 4) user.sGuardTimer = 600;
    if (v == 5) {
        // The wall goes to the opponent of the user. UseTrick has already checked the guard on the
        // sender's side, so it is not checked again here.
        target.sWallTimer = 400;
        vlk::Sound(644, u"sound/Skill_Effect/Skill_2D_9.wav");
    }
}

namespace {

// The icon rectangles of a trick static: three in a row (single-player) or two columns of three.
bool VlkIconAt(CGUIDialog& d, int id, int k, bool solo, int mx, int my) {
    CGUIStatic* s = d.GetStatic(id);
    if (!s) return false;
    const RECT& r = s->m_rcBoundingBox;
    // Icons are 32 pixels wide and placed 38 apart, so the 6-pixel gaps hit nothing. In a duel k =
    // 4 lies in the second column, second row: 38 right and 38 down from the corner.
    const int x = r.left + (solo ? 38 * k : 38 * (k / 3)), y = r.top + (solo ? 0 : 38 * (k % 3));
    return mx >= x && mx < x + 32 && my >= y && my < y + 32;
}

}  // namespace

void CVLKeeper::UpdateTrickTooltip() {
    const int mx = g_nMouseX, my = g_nMouseY;
    if (m_SoloDialog.IsVisible()) {
        for (int k = 0; k < 3; ++k)
            if (VlkIconAt(m_SoloDialog, 29251, k, true, mx, my)) ShowTrickTooltip(k);
    } else if (m_DuelDialog.IsVisible()) {
        // Each duel side has its own trick static, and only the local player's icons give a
        // tooltip.
        const int id = m_bSideA ? 29264 : 29265;
        for (int k = 0; k < 6; ++k)
            if (VlkIconAt(m_DuelDialog, id, k, false, mx, my)) ShowTrickTooltip(k);
    }
}

void CVLKeeper::ShowTrickTooltip(int k) {
    if (k < 0 || k > 5 || !g_pFontManager) return;
    const VLKeeperTrick& t = m_aTricks[k];
    jFontManager& f = *g_pFontManager;
    // The tooltip title and text fonts of every item tooltip, then the default font again.
    SelectFontSlot(kVlkTipTitleFont);
    f.ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    f.AddBoxTitle(t.szName, 0, 0.8f, 0xff54b1ff);
    SelectFontSlot(kVlkTipTextFont);
    f.AddBoxText(t.szDescription, 0, 1.0f, 0xff64ff64, false);
    // This is the trick's full cooldown, not the time still left in nLeft.
    f.AddBoxText(vlk::TextWithNumber(1090086, t.nCooldown).c_str(), 0, 1.0f, 0xfffa6464, false);
    f.AddBoxText(vlk::TextWithNumber(1015565, t.nPrice).c_str(), 0, 1.0f, 0xfffafa00, false);
    SelectFontSlot(kVlkDefaultFont);
    f.DrawTextBox(g_nMouseX, g_nMouseY + 30, false, false, false);
}
