/*
 * Switches the minimap panel between three sizes, keeps neighbouring windows docked to it, runs
 * the NPC search buttons and sends party invitations. Button events enter through OnMinimapEvent,
 * which hands each id to one function. A zoom sets g_nMinimapSize, ApplySize lays out the kSizes
 * row of that index, and MinimapFinish refreshes the rectangles and docks the neighbours. Layout
 * has to come first, because docking reads the panel's new width and height. An invitation passes
 * the map refusals, the name lookup and the party checks before its record is sent.
 */
#include "ui/events/windows/Minimap.h"

#include <algorithm>
#include <cstring>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CInfinityDungeon.h"
#include "features/CGtEvent.h"
#include "features/CTeamMatch.h"
#include "features/WhisperOfMonsterMaps.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/MessageBox.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/PartyTable.h"
#include "protocol/TradeMessages.h"
#include "stage/MyStage.h"
#include "stage/PickedPlayer.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/windows/WindowsKit.h"
#include "world/jProject.h"
#include "ui/handlers/messenger/MessengerShortcuts.h"

int g_nMinimapSize = 1;
int16_t g_nMinimapLeftEdge = 0;
int g_nMapCode = 0;
bool g_bQuestHelperHidden = false;
int g_nQuestHelperHiddenForm = 0;
int32_t g_nLastPartyInvitee = -1;

namespace {

// The number of player slots FindPlayerId scans.
constexpr int kPlayers = 250;

// The party has room while one of its entries is free.
bool MinimapPartyHasRoom() {
    for (const PartyEntry& e : g_PartyTable.m_aEntries)
        if (e.nIndex < 0) return true;
    return false;
}
constexpr uint16_t kPartyInvite = 155;

struct Point {
    int x, y;
};
// One size's map area and button places, and the x of the top texts and the channel list
// (-1: left where they are).
struct SizeRow {
    int areaW, areaH;
    Point minus, plus, area, npc, quest;
    int textX, channelX, listX;
};
// Indexed by g_nMinimapSize, so the order of the rows is fixed: 0, 1, 2. Row 0 gives the map area
// no extent and leaves the texts and the list alone.
constexpr SizeRow kSizes[3] = {
    {0, 0, {190, 32}, {178, 32}, {137, 28}, {101, 28}, {62, 28}, -1, -1, -1},
    {218, 130, {190, 142}, {178, 142}, {137, 138}, {101, 138}, {62, 138}, 89, 150, 144},
    {518, 406, {490, 418}, {478, 418}, {437, 414}, {401, 414}, {362, 414}, 226, 450, 445},
};

CGUIDialog& Minimap() { return GameWindow(28000); }

// A control that is not found is skipped, so a panel without one of the buttons is still laid out.
void MinimapMove(int id, Point p) {
    if (CGUIControl* c = Minimap().FindControl(id)) c->SetLocation(p.x, p.y);
}
// Changes x only and keeps the control's own y; a negative x is the table's mark for no move.
void MoveX(int id, int x) {
    if (x < 0) return;
    if (CGUIControl* c = Minimap().FindControl(id)) c->SetLocation(x, c->m_y);
}

// The frame of a size decides the panel's width and height.
void SizeToFrame(int frame) {
    CGUIDialog& m = Minimap();
    // The frame number is kept even when the sprite or its image is absent; the panel then keeps
    // its former width and height.
    m.m_nBackgroundFrame = frame;
    if (!m.m_pBackgroundSprite) return;
    if (jSpriteFrame* f = m.m_pBackgroundSprite->GetFrame(frame); f && f->m_pImage)
        m.SetSize(f->m_pImage->m_nWidth, f->m_pImage->m_nHeight);
}

// Size must be 0 to 2, as it indexes kSizes unchecked. Texts is true for the changes between
// normal and large. Collapsing does not move the texts, so growing from 0 to 1 finds them where
// the normal form left them.
void ApplySize(int size, bool texts) {
    const SizeRow& r = kSizes[size];
    SizeToFrame(size);
    if (CGUIControl* area = Minimap().FindControl(28003)) area->SetSize(r.areaW, r.areaH);
    MinimapMove(28002, r.minus);
    MinimapMove(28001, r.plus);
    MinimapMove(28012, r.area);
    MinimapMove(28099, r.npc);
    MinimapMove(28098, r.quest);
    if (texts) {
        MoveX(28004, r.textX);
        MoveX(28006, r.channelX);
        MoveX(28007, r.listX);
    }
}

// The panel's own rectangles are refreshed first, then the docked windows are placed from its
// final size.
void MinimapFinish() {
    Minimap().UpdateBoundingBox();
    Minimap().UpdateRects();
    DockUnderMinimap();
}

// Maps on which the panel may not grow. Only ZoomInMinimap asks, so zooming out still works there.
bool ZoomBarred() {
    if (g_nMapCode >= 1351 && g_nMapCode <= 1355) return true;
    return g_nTheme == 100 && g_nStage >= 1 && g_nStage <= 4;
}

void MinimapPlace(CGUIDialog& d, int x, int y) {
    d.SetLocation(x, y);
    d.UpdateRects();
}

// The object id of the shown player of the map with the name (letter case ignored); -1 none.
int32_t FindPlayerId(const std::u16string& name) {
    // An empty name never matches, so a player slot with an empty name cannot be picked by
    // accident.
    if (!g_pProject || name.empty()) return -1;
    for (int i = 0; i < kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // Both flags must be set: a player who is in a slot but not shown counts as not found. The
        // first match in slot order wins.
        if (p && p->m_bActive && p->m_bShow && plat::WcsIcmp(p->m_szName.c_str(), name.c_str()) == 0)
            return p->m_nServerId;
    }
    return -1;
}

void SendInvite(int32_t id) {
    uint8_t r[36] = {};
    // Nothing is sent when the record cannot be set up.
    if (!InitRecord(kPartyInvite, r, sizeof r)) return;
    WriteGameHeader(r, kGameMagic, kPartyInvite, sizeof r, g_PacketSeq);
    // The invited id takes bytes 12 to 15 of the 36-byte record.
    std::memcpy(r + 12, &id, sizeof id);
    g_FieldServer.Send(r, sizeof r);
}

bool InWhisperOfMonster() { return IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage); }

}  // namespace

void ToggleNpcSearchFromMinimap() {
    if (g_nTheme == 102 || InWhisperOfMonster() || IsTraGrMap()) return RedNotice(1010141);
    g_MyStage.ToggleDialog24337();
}

// Empties the search but leaves its dialog open, with the focus back in the edit box for the next
// name.
void StopNpcSearch() {
    CGUIDialog& search = GameWindow(24337);
    if (CGUIIMEEditBox* edit = search.GetIMEEditBox(24339)) {
        edit->Clear();
        search.RequestFocus(edit);
    }
    if (auto* list = static_cast<CGUIListControl*>(search.GetControl(24342, GUI_CONTROL_LISTCONTROL))) {
        list->RemoveAllItems();
        list->UpdateRects();
    }
    // The stage holds its own copy of the search state, so it is reset along with the controls; -1
    // means no picked row.
    g_MyStage.m_szDialog24337Text.clear();
    g_MyStage.m_nRouteSearchRow = -1;
}

// Drops the focus before hiding the dialog. The typed text and the results are not cleared here,
// unlike in StopNpcSearch.
void CloseNpcSearch() {
    CGUIDialog& search = GameWindow(24337);
    search.m_bFocus = false;
    CGUIDialog::ClearFocus();
    search.SetVisible(false);
}

void LayoutWindow28000(int mode) {
    // The collapsed size 0 is not accepted here; it is reached through ZoomOutMinimap.
    if (mode != 1 && mode != 2) return;
    g_nMinimapSize = mode;
    ApplySize(mode, true);
    Minimap().UpdateBoundingBox();
}

void ZoomInMinimap() {
    if (ZoomBarred()) return;
    // This map answers with a notice line, while the maps of ZoomBarred ignore the button
    // silently.
    if (g_nMapCode == 33) {
        NoticeLine(1100055, 255, 50, 50, 1600);
        return;
    }
    // Capped at the large size: 0 becomes 1, 1 becomes 2, and 2 stays 2 and is laid out again.
    g_nMinimapSize = std::min(g_nMinimapSize + 1, 2);
    CGUIDialog& m = Minimap();
    if (g_nMinimapSize == 2) {
        ApplySize(2, true);
        // Runs after ApplySize because the width has just changed. On a screen 1024 wide, a panel
        // at x 600 that is now 540 wide would end at 1140, so it moves to x 484.
        if (m.m_x + m.m_width > GetScreenWidth()) m.SetLocation(GetScreenWidth() - m.m_width, m.m_y);
    } else {
        ApplySize(1, false);
    }
    MinimapFinish();
}

void ZoomOutMinimap() {
    CGUIDialog& m = Minimap();
    if (g_nMinimapSize == 2) {
        // Taken before the panel shrinks: afterwards its right end has moved left and no longer
        // tells whether it touched the screen edge. A panel that did is put back against the edge.
        // One left with fewer than 10 pixels inside the left side moves to x 0.
        const bool atEdge = m.m_x + m.m_width >= GetScreenWidth();
        ApplySize(1, true);
        if (atEdge)
            m.SetLocation(GetScreenWidth() - m.m_width, m.m_y);
        else if (m.m_width + m.m_x < 10)
            m.SetLocation(0, m.m_y);
    }
    // From large, the normal layout is already applied and only the number drops to 1. From normal
    // it drops to 0 and the collapsed layout follows. At 0 it stays 0.
    if (g_nMinimapSize > 0) --g_nMinimapSize;
    if (g_nMinimapSize == 0) ApplySize(0, false);
    MinimapFinish();
}

void DockUnderMinimap() {
    const CGUIDialog& m = Minimap();
    const int W = GetScreenWidth();
    g_nMinimapLeftEdge = static_cast<int16_t>(W - 20 - m.m_width);
    // The expanded form is placed when it shows; otherwise the collapsed one is, even while
    // hidden.
    CGUIDialog& helper = GameWindow(16053).IsVisible() ? GameWindow(16053) : GameWindow(16060);
    MinimapPlace(helper, W - helper.m_width, m.m_height);
    // Window 16011 is aligned with the panel's right end and sits below it, or at the top of the
    // screen when the panel is hidden.
    if (GameWindow(16011).IsVisible())
        MinimapPlace(GameWindow(16011), m.m_x + m.m_width - GameWindow(16011).m_width, m.IsVisible() ? m.m_y + m.m_height : 0);
}

void ToggleQuestHelper() {
    // The first call hides the helper and notes its form; the next call shows the noted form
    // again.
    if (!g_bQuestHelperHidden) {
        if (GameWindow(16053).IsVisible()) {
            GameWindow(16053).SetVisible(false);
            g_nQuestHelperHiddenForm = 1;
        }
        if (GameWindow(16060).IsVisible()) {
            GameWindow(16060).SetVisible(false);
            g_nQuestHelperHiddenForm = 2;
        }
        g_bQuestHelperHidden = true;
        return;
    }
    if (g_nQuestHelperHiddenForm == 1) GameWindow(16053).SetVisible(true);
    if (g_nQuestHelperHiddenForm == 2) GameWindow(16060).SetVisible(true);
    g_bQuestHelperHidden = false;
}

// The box that refuses an invitation here, in the order they are tested; 0 when none does. The
// stage keeps no interaction state and no second state counter (no message or window sets
// them), so their two refusals never hold.
int PartyInviteRefusal() {
    const int t = g_nTheme, s = g_nStage;
    // The first test that holds decides the box, so a set page flag gives 1050933 even on a war
    // map.
    if (g_CommunityValues.bPageFlagA || g_CommunityValues.bPageFlagB) return 1050933;
    if (CTeamMatch::IsMatchMap(1)) return 1063035;
    if (CChaosWar::IsWarMap(t, s)) return 1065197;
    if (CChaosServerWar::IsWarMap(t, s) || CChaosServerWar::IsWarLobby(t, s)) return 1065207;
    if (CInfinityDungeon::IsDungeonMap(t, s)) return 1074285;
    // The event must be loaded, and then either the arena map or the enabled event is enough to
    // refuse.
    if (g_GtEvent.IsLoaded() && (IsLeagueArenaMap2(t, s) || g_GtEvent.IsEnabled())) return 1065233;
    return 0;
}

constexpr int kPlayerMenuInvite = 36006;

void InvitePickedNameToParty(CGUIControl* control) {
    // On this theme the button does nothing and shows no box.
    if (g_nTheme == 101) return;
    if (const int refusal = PartyInviteRefusal()) return RefuseBox(refusal);
    // The name menu's row is done with: the name of the row picked in the open list of players
    // becomes the name asked (a menu without a list asks the name kept from before), and the
    // stage forgets the row. From the player menu (36006) the player it was opened on.
    if (g_MyStage.TakeSelectedName(false)) g_MyStage.m_szMessengerTarget = g_MyStage.m_strTakenName;
    std::u16string picked = g_MyStage.m_szMessengerTarget;
    if (control && control->m_nID == kPlayerMenuInvite) picked = g_PickedPlayer.bValid ? g_PickedPlayer.szName : u"";
    const int32_t found = FindPlayerId(picked);
    if (found >= 0) g_nLastPartyInvitee = SelectedPlayerIndex = found;
    if (found < 0 && g_nLastPartyInvitee < 0) return;
    // The leader test comes before the room test, so a member of a full party who is not its
    // leader gets 1050030. Outside a party neither applies and the invitation goes out.
    if (PartyTable::InParty() && !g_PartyTable.LeaderIsMe()) return RefuseBox(1050030);
    if (PartyTable::InParty() && !MinimapPartyHasRoom()) return RefuseBox(1050008);
    SendInvite(g_nLastPartyInvitee);
    // Reached only after SendInvite was called; the returns above leave the menu open.
    if (control && control->m_pDialog) control->m_pDialog->SetVisible(false);
}

// Also receives the NPC search dialog's buttons (24341, 24345, 24346). Ids without a case are
// ignored.
void OnMinimapEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 28001:
        if (IsTraGrMap())
            RedNotice(1010141);
        else
            ZoomInMinimap();
        return;
    case 28002: ZoomOutMinimap(); return;
    case 28022: OnLetterFromMinimap(); return;
    case 28023:
        GameWindow(28019).SetVisible(false);
        RefuseBox(100011);
        return;
    case 28026: InvitePickedNameToParty(control); return;
    case 28098: ToggleQuestHelper(); return;
    case 28099: ToggleNpcSearchFromMinimap(); return;
    case 24341: StopNpcSearch(); return;
    case 24345:
        // The picked search result is forgotten with the question.
        CloseControlDialog(control);
        g_MyStage.m_nRouteSearchRow = -1;
        return;
    case 24346: CloseNpcSearch(); return;
    default: return;
    }
}
