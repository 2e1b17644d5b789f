/*
 * Asks another player for a trade or a duel. Each request first runs a chain of refusals in which
 * the first match wins, so the order of the tests decides which message the player sees. Only then
 * is the request sent with g_nSelectedPlayerId, the partner or opponent recorded for the later
 * answer, and the menu hidden. The minimap list adds a step for trades: its name must first be
 * turned into a selected player id.
 */
#include "ui/handlers/travel/TradeDuelRequests.h"

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CGtEvent.h"
#include "features/CInfinityDungeon.h"
#include "features/CItemProperty.h"
#include "features/CTeamMatch.h"
#include "features/fatewar/CFateWar.h"
#include "features/FeatureStates.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/COmokGame.h"
#include "protocol/MessengerGuild.h"
#include "protocol/TradeMessages.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "ui/CWindowMode.h"
#include "ui/GameDialogs.h"
#include "ui/StaticRenderPlayerState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SpecialServer.h"
#include "ui/handlers/travel/TravelKit.h"
#include "world/jProject.h"

namespace {

constexpr int kTradeRequest = 146, kDuelRequest = 164;

// The interaction windows whose open record bars a trade.
constexpr int kTradeBarringModes[] = {500034, 500035, 500036, 500037, 500038, 500045, 500046, 500047, 500052,
                                      500053, 500054, 500055, 500056, 500059, 500060, 500063, 500065};

// Covers the war maps and their lobbies; both refusal chains use it.
bool ServerWarPlace() {
    return CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage);
}

bool InteractionWindowOpen() {
    for (int mode : kTradeBarringModes)
        if (IsWindowModeOpen(mode)) return true;
    // The dialog that follows the party window in the dialog table.
    return g_Dialog24301.IsVisible();
}

// The text of the first refusal of a trade request; -1 when it stops silently, 0 when none holds.
int TradeRefusal(bool& redLine) {
    // Reset first, so that only the refusal meant for the red line sets it; the others are shown
    // in a box.
    redLine = false;
    if (g_pMyPlayer && g_pMyPlayer->m_cSpecialMode == 3) return 1020037;
    if (travel::InChatRoom()) return 1050933;
    // Stops without a message; the caller takes a negative result as silence.
    if (g_nTheme == 101) return -1;
    // The comma sets redLine and then returns 1042039. No theme is tested, so stages 71 to 79 of
    // any theme that gets this far are barred.
    if (g_nStage >= 71 && g_nStage <= 79) return redLine = true, 1042039;
    if (g_MyInfoState.m_abyModeFlag[0] == 2) return 1050041;
    if (g_MyInfoState.m_nGuildWarState == 1 || g_MyInfoState.m_nGuildWarState == 2) return 1061049;
    if (g_nCastleWarState >= 2) return 1060036;
    if (g_nTheme == 110 && g_nStage >= 60 && g_nStage <= 68) return 1050041;
    if (CTeamMatch::IsMatchMap(1)) return 1063033;
    if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) return 1065197;
    if (ServerWarPlace()) return 1065207;
    if (CInfinityDungeon::IsDungeonMap()) return 1074285;
    if (g_pItemProperty && g_pItemProperty->m_bCombining) return 1082015;
    if (g_pItemProperty && g_pItemProperty->m_bExtracting) return 1080039;
    if (g_Dialog27000.IsVisible()) return 1130041;
    if (InteractionWindowOpen()) return 1042040;
    if (g_Dialog15302.IsVisible()) return 1040017;
    return 0;
}

// The player in view whose name the minimap list gave becomes the picked one; false when nobody
// of that name is in view.
bool PickListedPlayer() {
    // Must come before the name is read: m_strTakenName is compared only after this call.
    g_MyStage.TakeSelectedName(false);
    if (!g_pProject) return false;
    const std::u16string& name = g_MyStage.m_strTakenName;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        const jObject_Player* p = g_pProject->GetPlayer(i);
        // Empty and inactive slots are passed over, so a player who is no longer active cannot be
        // picked by name.
        if (!p || !p->m_bActive || !p->m_szName.c_str()) continue;
        // Case is ignored, so "anna" finds "Anna"; the first match ends the search.
        if (plat::WcsIcmp(p->m_szName.c_str(), name.c_str()) == 0) {
            // Written only on a match; a failed search leaves the earlier selection as it was.
            g_nSelectedPlayerId = p->m_nServerId;
            return true;
        }
    }
    return false;
}

// Where a duel refusal is shown: Notice in a box, Red as a red line. None shows nothing, and the
// text value then tells a silent stop from permission.
enum class DuelLine { None, Notice, Red };
// The outcome of the duel checks. The default, None with text 0, stops silently; None with text 1
// lets the request go out. The life is used for red lines only.
struct DuelRefusalText {
    DuelLine how = DuelLine::None;
    int text = 0;
    int life = 1600;
};

DuelRefusalText DuelRefusal() {
    const int t = g_nTheme, s = g_nStage;
    const int channel = g_MyCharSelect.GetChannelIndex();
    auto notice = [](int text) { return DuelRefusalText{DuelLine::Notice, text}; };
    auto red = [](int text, int life = 1600) { return DuelRefusalText{DuelLine::Red, text, life}; };
    const bool stage = s >= 21 && s <= 28;
    if (g_GtEvent.IsEnabled() && g_GtEvent.GetState() == 1) return notice(1074285);
    if (t == 1961 && s >= 1 && s <= 3) return notice(1065078);
    if (travel::InChatRoom()) return notice(1050933);
    // Returns the silent stop when nobody is selected or viewed. The later reads of
    // g_pViewedPlayer rely on this test, so they must stay below it.
    if (g_nSelectedPlayerId < 0 || !g_pViewedPlayer || t == 101) return {};
    // All four conditions must hold: state 1, channel index 5, theme 10 or 15, and a stage from 21
    // to 28.
    if (g_FateWar.GetState() == 1 && channel == 5 && (t == 10 || t == 15) && stage) return red(1063019);
    if (g_ChaosWar.GetState() == 1 && channel == 5 && CChaosWar::IsWarMap(t, s)) return red(1065197);
    if (CInfinityDungeon::IsDungeonMap()) return red(1074285);
    // In state 1 on channel index 8 the refusal is a box; otherwise the same place is caught
    // further down and shows the same text as a red line.
    if (g_ChaosServerWar.GetState() == 1 && channel == 8 && ServerWarPlace()) return notice(1065207);
    if (g_MyInfoState.m_nGuildWarState == 1 || g_MyInfoState.m_nGuildWarState == 2) return red(1061056);
    if (g_nCastleWarState >= 2) return red(1060053);
    if (CTeamMatch::IsMatchMap(1)) return red(1063037);
    if (CChaosWar::IsWarMap(t, s)) return red(1065197);
    if (ServerWarPlace()) return red(1065207);
    if (CInfinityDungeon::IsDungeonMap()) return red(1074285);
    if (PetLink::IsLinked()) return red(1030032);
    if (g_pMyPlayer && g_pMyPlayer->m_Kite.m_bActive) return red(1065073);
    if (g_MyInfoState.m_cJob1 == 0) return red(1065122);
    if (!MyInfoState::IsListedMap()) return red(1065023);
    if (g_pViewedPlayer->JobSteps()[0] == 0) return red(1065121);
    // Widened to int so that the difference can be negative. At level 30 a player of level 40 or
    // 20 may be asked, while 41 or 19 is refused.
    const int gap = int{g_pViewedPlayer->m_byLevel} - int{g_MyInfoState.m_byLevel};
    if (gap > 10 || gap < -10) return red(1065006);
    if (t == 10 && s >= 63 && s <= 68) return red(1100060, 1000);
    if (t == 10 && s == 60) return red(1065052, 1000);
    if (t == 110 && s >= 63 && s <= 68) return red(1100060, 1000);
    if (g_pItemProperty && g_pItemProperty->m_bCombining) return red(1082015, 1000);
    if (g_pItemProperty && g_pItemProperty->m_bExtracting) return red(1080043, 1000);
    if ((t == 1 || t == 42) && s >= 50 && s <= 59) return notice(1065040);
    // The 1 is no text id; it only sets permission apart from the silent stop, whose text is 0.
    return {DuelLine::None, 1};
}

// The menu that held the button goes away once the request is out.
void PutMenuAway(CGUIControl* control) {
    // A request may come without a control, and a control may belong to no dialog; either way
    // there is nothing more to hide.
    if (!control) return;
    control->m_bMouseOver = false;
    if (CGUIDialog* d = control->m_pDialog) {
        d->m_bFocus = false;
        d->SetVisible(false);
    }
}

}  // namespace

void RequestTrade(CGUIControl* control, int controlId) {
    bool redLine = false;
    const int refusal = TradeRefusal(redLine);
    if (refusal < 0) return;
    if (refusal > 0) {
        if (redLine) NoticeLine(refusal, 200, 0, 0, 1600);
        else RefuseBox(refusal);
        return;
    }
    // Nobody of that name in view: asking whoever was picked before would ask the wrong player.
    if (controlId == 28027 && !PickListedPlayer()) return;
    // A request from the menu uses the player picked earlier, and a negative id means there is
    // none. The list route has just set the id.
    if (g_nSelectedPlayerId < 0) return;
    SendFieldRequest(kTradeRequest, {{12, 4, g_nSelectedPlayerId}});
    // The answer (147) is taken only from the partner asked; the trade window's preview shows
    // the player asked.
    g_nTradePartner = SelectedPlayerIndex = g_nSelectedPlayerId;
    // Reached only after sending, so a refused request leaves the menu open.
    PutMenuAway(control);
}

void RequestDuel(CGUIControl* control) {
    const DuelRefusalText r = DuelRefusal();
    if (r.how == DuelLine::Notice) return RefuseBox(r.text);
    if (r.how == DuelLine::Red) return RedNotice(r.text, r.life);
    // Must follow the two tests above: with None, text 0 is the silent stop and 1 goes on to the
    // request.
    if (r.text == 0) return;
    if (g_Dialog30016.IsVisible()) g_Dialog30016.SetVisible(false);
    SendFieldRequest(kDuelRequest, {{12, 4, g_nSelectedPlayerId}});
    // Set only when a request goes out, so a refused attempt keeps the opponent already pending.
    g_nDuelOpponent = g_nSelectedPlayerId;
    PutMenuAway(control);
}
