// The PvP league's object: its reset and opening, sprites, icon and two dialogs, the field
// messages (queue replies, state, notices, match information, member values), the icon's
// hover and click, the map tests and the league-match marks on the players.
#include "features/CPvpLeague.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/ChannelState.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CGtEvent.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "protocol/PartyTable.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "world/ObjectCollision.h"
#include "world/jProject.h"

CPvpLeague g_PvpLeague;
int32_t g_nLeagueValue = 0;
uint8_t g_bArenaGroupCheck = 0;

namespace pvpleague {

// A field that does not lie wholly inside the record reads as 0, so callers need no bounds test of
// their own for integers. The copy by memcpy also allows a record at an unaligned address.
int32_t IntAt(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (record && offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return std::u16string(t ? t : u"");
}

void SystemLine(int id) { g_SystemMsg.AddMsg(Text(id), 255, 255, 255, 1000); }

std::u16string Number(int32_t v) {
    // The longest value, -2147483648, takes 11 characters and the terminator, so 16 bytes hold any
    // int32.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    return std::u16string(buf, buf + std::strlen(buf));
}

// A 20-byte name of the client code page, read within its field whether or not it ends there.
std::u16string Name(const uint8_t* field) {
    // The extra zero byte ends a name that fills all 20 bytes. The caller must guarantee that the
    // whole field is readable, since no size is passed in.
    char narrow[CPvpLeague::kNameBytes + 1] = {};
    std::memcpy(narrow, field, CPvpLeague::kNameBytes);
    char16_t wide[257] = {};
    AnsiToWide(wide, narrow, g_nCodePage, 257);
    return wide;
}

bool Shown(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

// Takes the pointer by reference so that the owner's own member becomes null; freeing twice, as
// Release followed by the destructor does, is then harmless.
template <typename T>
void FreeOwned(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace pvpleague

bool IsLeagueArenaMap(int theme, int stage) { return theme > 0 && stage > 0 && theme == 105 && stage >= 11 && stage <= 20; }
bool IsLeagueArenaMap() { return IsLeagueArenaMap(g_nTheme, g_nStage); }
bool InLeagueArena(int theme, int stage) {
    return (g_PvpLeague.m_bActive && IsLeagueArenaMap(theme, stage)) || (g_GtEvent.m_bLoaded && IsLeagueArenaMap2(theme, stage));
}
bool IsLeagueWaitMap(int theme, int stage) { return theme > 0 && theme == 105 && stage >= 1 && stage <= 3; }
bool IsLeagueWaitMap() { return IsLeagueWaitMap(g_nTheme, g_nStage); }

bool IsPartyMember(int32_t playerId) {
    // A negative index in the first entry means an empty party, so the later entries are not
    // compared at all.
    if (g_PartyTable.m_aEntries[0].nIndex < 0) return false;
    for (const PartyEntry& e : g_PartyTable.m_aEntries)
        if (e.nIndex == playerId) return true;
    return false;
}

void SetLeagueMatchFlags(int kind) {
    const uint8_t on = kind == 4 ? 1 : 0;
    if (g_pMyPlayer) {
        g_pMyPlayer->m_bInPvpMatch = on != 0;
        // Hiding ends when a match starts; clearing the marks later does not bring the old hide
        // state back.
        if (on) g_pMyPlayer->m_cHideState = 0;
    }
    if (!g_pProject) return;
    // The shadow in slot 0 is marked here on its active flag alone, because the loop below reaches
    // a shadow only through a shown player and also asks that the shadow itself be shown.
    if (jObject_PlayerShadow* first = g_pProject->GetPlayerShadow(0); first && first->m_bActive) first->m_bLeagueMatch = on;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bShow) continue;
        p->m_bLeagueMatch = on;
        // Translucency is dropped for either value of the mark, at the start of a match as well as
        // at its end.
        p->m_bTranslucent = 0;
        if (jObject_PlayerShadow* s = g_pProject->GetPlayerShadow(i); s && s->m_bShow && s->m_bActive) s->m_bLeagueMatch = on;
    }
}

CPvpLeague::CPvpLeague() = default;

CPvpLeague::~CPvpLeague() {
    // At exit the GUI manager may be gone already: only what the league owns is freed.
    Reset();
    FreeSprites();
}

// Clears the values of one match but leaves m_nState, m_nJoined, the member ids, the sprites and
// the dialogs alone. Open runs this again for later state messages, so anything cleared here is
// lost each time.
void CPvpLeague::Reset() {
    m_bCreated = m_bActive = 0;
    std::memset(m_anScores, 0, sizeof m_anScores);
    m_nWaitCounter = 0;
    m_bWaiting = 0;
    m_bMatchRunning = 0;
    m_nOwnSide = -1;
    m_nCountdown = 240;
    m_nCelebration = 400;
    m_bCountdownRunning = m_bResultShown = 0;
    std::memset(m_anMemberValueA, 0, sizeof m_anMemberValueA);
    std::memset(m_anMemberValueB, 0, sizeof m_anMemberValueB);
}

// The first half runs on every call and starts from a fresh state; the second builds the sprites,
// icon and dialogs only while m_bBuilt is 0, which Release restores.
void CPvpLeague::Open() {
    Reset();
    m_bCreated = m_bActive = 1;
    g_bArenaGroupCheck = 1;
    m_nStartFrame = m_nWinFrame = m_nLoseFrame = 0;
    m_bShowStart = m_bShowWin = m_bShowLose = 0;
    g_nLeagueValue = 0;
    if (m_bBuilt) return;
    m_bBuilt = 1;
    // The sprites come first: the icon is not made without them, and both dialogs take their size
    // and background from them.
    LoadSprites();
    CreateIcon();
    BuildMatchDialog();
    BuildScoreDialog();
}

void CPvpLeague::LoadSprites() {
    LoadSpriteByName(m_pEnterIcon, u"pvpleague_enter_icon.spr");
    LoadSpriteByName(m_pJoinIcon, u"pvpleague_join_icon.spr");
    LoadSpriteByName(m_pStartSprite, u"pvpleague_start.spr");
    LoadSpriteByName(m_pWinSprite, u"pvpleague_win.spr");
    LoadSpriteByName(m_pLoseSprite, u"pvpleague_lose.spr");
    LoadSpriteByName(m_pMatchBackground, u"dialog_pvpleague_match.spr");
    LoadSpriteByName(m_pCancelButton, u"btn_cancel_edge.spr");
    LoadSpriteByName(m_pScoreBackground, u"pvpleague_team_score.spr");
    LoadSpriteByName(m_pScoreDigits, u"pvpleague_score.spr");
    LoadSpriteByName(m_pCountdownDigits, u"f_number1.spr");
    LoadSpriteByName(m_pStartBanner, u"minigame_start.spr");
    LoadSpriteByName(m_pStateSprite, u"f_state.spr");
    LoadMotion(m_pIconMotion, u"./Image/Ui/Motion/pvpleague_icon.mot");
}

void CPvpLeague::CreateIcon() {
    // Without both icon sprites and the motion there is no icon, so every user of m_pIcon must
    // expect null.
    if (!m_pEnterIcon || !m_pJoinIcon || !m_pIconMotion) return;
    pvpleague::FreeOwned(m_pIcon);
    // The place is worked out once, from the screen width at this moment: a screen 1024 wide with
    // a minimap background 200 wide gives x = 1024 - 200 - 150 = 674.
    m_pIcon = MakeEventScreenObject(m_pEnterIcon, m_pIconMotion, GetScreenWidth() - MinimapBackgroundWidth() - 150, 130.0);
}

void CPvpLeague::BuildMatchDialog() {
    CDialogBuild b(m_MatchDialog, kMatchDialog, nullptr);
    m_MatchDialog.SetCallback(OnMatchDialogEvent);
    m_MatchDialog.m_pBackgroundSprite = m_pMatchBackground;
    b.Size(SpriteFrameW(m_pMatchBackground, 0), SpriteFrameH(m_pMatchBackground, 0));
    b.Caption(20);
    b.Show(false);
    b.At(GetScreenWidth() / 3, GetScreenHeight() / 3);
    b.ButtonOn(kLeaveButton, 290, 140, m_pCancelButton);
    b.Static(70806, 0, 0);
    b.Static(70805, 170, 126);
    b.TextW(70805, 150, 1065152);
    b.Static(70804, 170, 145);
    b.Width(70804, 150);
    b.Finish(false);
}

// AddItem makes the row with its first column, then columns 1 to 3 take texts 1065157 to 1065159.
// The new row is taken to be the last one, and nothing is written if the list is absent or refuses
// the item.
void CPvpLeague::AddHeaderRow() {
    auto* list = static_cast<CGUIListControl*>(m_ScoreDialog.GetControl(kScoreList, GUI_CONTROL_LISTCONTROL));
    if (!list || list->AddItem(pvpleague::Text(1065156).c_str(), 0xFFFFFFFFu, 0, 0) < 0) return;
    const int row = list->GetSize() - 1;
    for (int c = 1; c <= 3; ++c) list->SetItemText(row, c, pvpleague::Text(1065156 + c).c_str());
}

void CPvpLeague::BuildScoreDialog() {
    CDialogBuild b(m_ScoreDialog, kScoreDialog, nullptr);
    // Both dialogs share this callback; it reacts to the leave button alone, so events from the
    // score list have no effect.
    m_ScoreDialog.SetCallback(OnMatchDialogEvent);
    m_ScoreDialog.m_pBackgroundSprite = m_pScoreBackground;
    b.Size(SpriteFrameW(m_pScoreBackground, 0), SpriteFrameH(m_pScoreBackground, 0));
    b.Show(false);
    b.At(0, 50);
    b.ListControl(kScoreList, 55, 2, 244, 128, 4);
    // Rows of 24 with a bias of 4: (128 + 4) / 24 = 5 rows, the header and the four members.
    b.ListLook(kScoreList, 16, -1, 10, 24, -1, 4);
    b.Columns(kScoreList, {100, 45, 35});
    AddHeaderRow();
    // The four separators lie at y = 42, 67, 92 and 117.
    for (int i = 0; i < 4; ++i) {
        // The row separators: frame 2 of the background picture.
        m_ScoreDialog.AddStatic(70813 + i, 7, 42 + 25 * i, m_pScoreBackground, 0, false);
        b.StaticFrame(70813 + i, 2);
        b.SizeOf(70813 + i, 230, 6);
    }
    b.Finish(false);
}

void CPvpLeague::FreeSprites() {
    using pvpleague::FreeOwned;
    // The icon was made from the enter sprite and the motion, so it goes before either of them.
    FreeOwned(m_pIcon);
    for (jSprite** s : {&m_pEnterIcon, &m_pJoinIcon, &m_pStartSprite, &m_pWinSprite, &m_pLoseSprite, &m_pMatchBackground,
                        &m_pCancelButton, &m_pScoreBackground, &m_pScoreDigits, &m_pCountdownDigits, &m_pStartBanner,
                        &m_pStateSprite})
        FreeOwned(*s);
    FreeOwned(m_pIconMotion);
}

// Undoes the build part of Open. The dialogs are members of the league, so the GUI manager and the
// list of built dialogs must forget their addresses rather than delete them.
void CPvpLeague::Release() {
    FreeSprites();
    for (CGUIDialog* d : {&m_MatchDialog, &m_ScoreDialog}) {
        // Walking down from the end keeps the indexes still to be visited valid when an entry is
        // removed.
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == d) g_GUIManager.m_Dialogs.Remove(i);
        // FreeSprites has just deleted this picture, so the dialog must not keep pointing at it.
        d->m_pBackgroundSprite = nullptr;
        d->RemoveAllControls();
        auto& built = BuiltGameDialogs();
        for (auto it = built.begin(); it != built.end();) it = *it == d ? built.erase(it) : it + 1;
    }
    m_bBuilt = 0;
}

// The reply code is at offset 12. Codes 1 and 3 set and clear m_nJoined, which later picks the
// message box of the icon; 0 and 2 change the waiting state but leave m_nJoined as it was.
// Negative codes only print a line, and an unlisted code prints nothing.
void CPvpLeague::OnMatchReply(const uint8_t* record, int size) {
    if (!record || size < kReplySize) return;
    CGUIDialog& d = m_MatchDialog;
    int text = 0;
    switch (pvpleague::IntAt(record, size, 12)) {
    case 0:
        m_bWaiting = 0, m_nWaitCounter = 0;
        CGUIDialog::ClearFocus();
        d.RemoveTempControls();
        d.SetVisible(false);
        text = 1065174;
        break;
    case 1:
        m_bWaiting = 1, m_nWaitCounter = 0, m_nJoined = 1;
        CGUIDialog::ClearFocus();
        if (CGUIControl* b = d.FindControl(kLeaveButton)) d.RequestFocus(b);
        d.OnFocusIn();
        d.UpdateRects();
        text = 1065175;
        break;
    case 2:
        m_bWaiting = 1, m_nWaitCounter = 0;
        d.OnFocusIn();
        d.UpdateRects();
        text = 1065176;
        break;
    case 3:
        m_bWaiting = 0, m_nWaitCounter = 0, m_nJoined = 0;
        CGUIDialog::ClearFocus();
        d.RemoveTempControls();
        text = 1065177;
        break;
    case -1: text = 1065173; break;
    case -2: text = 1065172; break;
    case -3: text = 1065144; break;
    case -4: text = 1065149; break;
    case -5: text = 1065147; break;
    case -6:
    case -7: text = 1065174; break;
    case -8: text = 1065171; break;
    default: break;
    }
    if (text) pvpleague::SystemLine(text);
}

void CPvpLeague::OnStateMessage(const uint8_t* record, int size) {
    if (!record || size < kStateSize) return;
    const int kind = pvpleague::IntAt(record, size, 12);
    // This must return before Open, which would reset the running state and set g_nLeagueValue
    // back to 0.
    if (kind == 6) {
        g_nLeagueValue = pvpleague::IntAt(record, size, 16);
        return;
    }
    // Open sets the created and active flags, so the change is applied after it: kind 3 has to
    // clear them again.
    Open();
    ApplyStateChange(kind);
}

void CPvpLeague::ApplyStateChange(int kind) {
    // Open creates the icon only on its first run, so a missing one is tried again here; the
    // lambda still copes with null when that fails.
    if (!m_pIcon) CreateIcon();
    auto Icon = [&](bool on) {
        if (!m_pIcon) return;
        m_pIcon->m_bShow = on;
        m_pIcon->m_bActive = on;
    };
    switch (kind) {
    case 0: m_nState = 0, Icon(false); break;
    case 2: m_nState = 2, Icon(true); break;
    case 3: m_nState = 0, m_bCreated = m_bActive = 0; break;
    case 4: m_nState = 4; break;
    case 5: m_nState = 5, g_nLeagueValue = 0; break;
    default: break;
    }
}

// Unlike OnStateMessage this never calls Open, so scores, member values and the own side survive a
// notice.
void CPvpLeague::OnStateNotice(const uint8_t* record, int size) {
    if (!record || size < kNoticeSize) return;
    switch (pvpleague::IntAt(record, size, 12)) {
    case 2: m_nState = 2; break;
    case 3:
        m_nState = 3;
        m_bWaiting = 0, m_nWaitCounter = 0;
        // The countdown is put back to its full 240 and stays stopped until notice 32 starts it.
        m_bCountdownRunning = 0, m_nCountdown = 240;
        m_MatchDialog.SetVisible(false);
        break;
    case 4:
        m_bMatchRunning = 1, m_nState = 4;
        SetLeagueMatchFlags(4);
        break;
    case 5:
        m_nState = 5;
        // Any kind but 4 clears the fighter marks, so passing 5 ends what notice 4 began.
        SetLeagueMatchFlags(5);
        m_nJoined = 0;
        break;
    case 32: m_bCountdownRunning = 1; break;
    default: break;
    }
}

// Kind 5 carries only the result, kind 4 the whole score table. The size test up front covers the
// direct reads too: the four names fill bytes 128 to 207 and the result byte is at 208, below the
// required 212.
void CPvpLeague::OnMatchInfo(const uint8_t* record, int size) {
    if (!record || size < kMatchInfoSize) return;
    using pvpleague::IntAt;
    const int kind = IntAt(record, size, 12);
    if (kind == 5) {
        m_bResultShown = 1;
        (record[208] ? m_bShowWin : m_bShowLose) = 1;
        return;
    }
    if (kind != 4) return;
    const int remaining = IntAt(record, size, 20);
    // The bound keeps the product within an int: 53687091 is the largest value accepted, and 90 is
    // stored as 3600. A value outside the range leaves the previous one in place.
    if (remaining >= 0 && remaining <= 0x7FFFFFFF / 40) m_anScores[4] = remaining * 40;
    if (!m_ScoreDialog.IsVisible()) m_ScoreDialog.SetVisible(true);
    m_nOwnSide = IntAt(record, size, 16);
    // The side picks the background frame; a negative side draws frame 0.
    m_ScoreDialog.m_nBackgroundFrame = m_nOwnSide >= 0 ? m_nOwnSide : 0;
    if (m_nOwnSide < 0) g_Log.Write("league side %d has no score frame", m_nOwnSide);
    if (auto* list = static_cast<CGUIListControl*>(m_ScoreDialog.GetControl(kScoreList, GUI_CONTROL_LISTCONTROL))) {
        // Emptying the list drops the header as well, so it is added again first and the members
        // follow from row 1.
        list->RemoveAllItems();
        AddHeaderRow();
        for (int i = 0; i < kMembers; ++i) {
            if (list->AddItem(pvpleague::Name(record + 128 + kNameBytes * i).c_str(), 0xFFFFFFFFu, 0, 0) < 0) break;
            const int row = list->GetSize() - 1;
            // The columns are three blocks of four integers at 48, 64 and 80, one integer per
            // member: column 2 of member 3 is at 48 + 16 + 12 = 76.
            for (int c = 1; c <= 3; ++c)
                list->SetItemText(row, c, pvpleague::Number(IntAt(record, size, 48 + 16 * (c - 1) + 4 * i)).c_str());
        }
    }
    // Filled even when the list is absent or stopped taking rows. The ids stored here are what
    // OnMemberValues searches to find a member's slot.
    for (int i = 0; i < kMembers; ++i) {
        m_anMemberValueA[i] = IntAt(record, size, 96 + 4 * i);
        m_anMemberValueB[i] = IntAt(record, size, 112 + 4 * i);
        m_anMemberIds[i] = IntAt(record, size, 32 + 4 * i);
    }
    m_ScoreDialog.UpdateRects();
    m_anScores[0] = IntAt(record, size, 24);
    m_anScores[1] = IntAt(record, size, 28);
}

// Updates the two values of one member between match informations; an id that is not among the
// stored four is ignored. The score list itself is not touched.
void CPvpLeague::OnMemberValues(const uint8_t* record, int size) {
    if (!record || size < kMemberSize) return;
    const int id = pvpleague::IntAt(record, size, 12);
    for (int i = 0; i < kMembers; ++i)
        if (m_anMemberIds[i] == id) {
            m_anMemberValueA[i] = pvpleague::IntAt(record, size, 16);
            m_anMemberValueB[i] = pvpleague::IntAt(record, size, 20);
            return;
        }
}

// The list is emptied while hidden; the next match information of kind 4 shows it again and
// rebuilds its rows.
void CPvpLeague::OnReturnToWaitMap() {
    if (m_ScoreDialog.IsVisible()) {
        m_ScoreDialog.SetVisible(false);
        if (auto* list = static_cast<CGUIListControl*>(m_ScoreDialog.GetControl(kScoreList, GUI_CONTROL_LISTCONTROL)))
            list->RemoveAllItems();
        m_ScoreDialog.UpdateRects();
    }
    m_nState = 2;
    m_bShowWin = m_bShowLose = 0;
}

// An inactive league reports false without looking at the map. Otherwise the listed stages hide
// the icon, as does every theme from 100 up except the league's own 105: theme 10 hides it on
// stages 26 and 31 but not on 27 to 30. Either of the two dialogs, when shown, hides it anywhere.
bool CPvpLeague::IsIconHiddenHere() const {
    if (!m_bActive) return false;
    const int t = g_nTheme, s = g_nStage;
    if ((t == 1 && s == 96) || (t == 64 && (s == 51 || s == 99)) || (t == 66 && s == 6) || (t == 98 && s == 1) ||
        ((t == 10 || t == 15) && s >= 21 && s <= 26) || (t == 10 && s >= 31 && s <= 38) || (t == 11 && s >= 31 && s <= 49) ||
        (t >= 100 && t != 105))
        return true;
    return pvpleague::Shown(70712) || pvpleague::Shown(70692);
}

// One unsigned compare tests both ends: 1060051 to 1060055 give 0 to 4, while 1060050 wraps round
// to a huge number and fails.
bool CPvpLeague::IsLeagueMonsterKind(int kind) { return static_cast<unsigned>(kind - 1060051) < 5u; }

// False is returned only on the arena maps; elsewhere the result is true whether or not the icon
// was hit, so it does not tell a caller that the click was used.
bool CPvpLeague::HandleMouse(uint32_t msg) {
    if (IsLeagueArenaMap()) return false;
    if (!m_pIcon || g_bOnTheme77 || g_MessageBoxDialog.IsVisible() || pvpleague::Shown(70692) || pvpleague::Shown(70712) ||
        pvpleague::Shown(70000) || !m_pIcon->m_bShow || IsIconHiddenHere())
        return true;
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    const bool on = IsPointInObject(view, m_pIcon, static_cast<float>(g_nMouseX), static_cast<float>(g_nMouseY)) != 0;
    if (msg == 512) {
        m_bIconHovered = on ? 1 : 0;
    } else if (msg == 513 && on) {
        // On the league's channel the box depends on m_nJoined, and values other than 0 and 1 open
        // none. No request is sent from here.
        if (g_MyCharSelect.GetChannelIndex() == kLeagueChannelIndex) {
            if (m_nJoined == 0) ShowMessageBox(pvpleague::Text(1065170), 70809, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
            else if (m_nJoined == 1) ShowMessageBox(pvpleague::Text(1065181), 70885, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        } else {
            // The channel index counts from 0 and the shown number from 1, so index 5 is stored
            // and displayed as 6.
            g_nChannelNumber = kLeagueChannelIndex + 1;
            ShowMessageBox(FormatFilled(pvpleague::Text(100035), {FormatArg(static_cast<int64_t>(kLeagueChannelIndex + 1))}),
                           28008, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        }
    }
    return true;
}

// Only sends: the waiting and joined values change when OnMatchReply receives the answer.
void CPvpLeague::SendRequest(int32_t request) {
    uint8_t packet[16] = {};
    // The fourth word is the sum of the three before it, 261 + 1816 + 16 = 2093, and must follow
    // any change to them. The third is the packet's full length. The request goes to offset 12,
    // and bytes 8 to 11 stay zero.
    const uint16_t words[4] = {0x0105, 1816, 16, static_cast<uint16_t>(0x0105 + 1816 + 16)};
    std::memcpy(packet, words, sizeof words);
    std::memcpy(packet + 12, &request, 4);
    g_FieldServer.Send(packet, sizeof packet);
}

void CPvpLeague::OnMatchDialogEvent(int, int controlId, CGUIControl* control) {
    if (!control || controlId != kLeaveButton) return;
    g_pControlMouseOver = nullptr;
    // The dialog is not closed here; reply code 0 hides it.
    SendRequest(0);
}

void OpenLeagueRankingWindow() {
    constexpr int kLeagueRankingList = 71679;
    CGUIListBoxMCol* list = nullptr;
    // The search stops at the first dialog that has the list, and the window is then taken from
    // the list itself.
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize() && !list; ++i)
        if (CGUIDialog* d = g_GUIManager.m_Dialogs[i])
            list = static_cast<CGUIListBoxMCol*>(d->GetControl(kLeagueRankingList, GUI_CONTROL_LISTBOX_MCOL));
    CGUIDialog* window = list ? list->m_pDialog : nullptr;
    // A window already on screen is left alone, so the rows it shows are not wiped.
    if (!window || window->IsVisible()) return;
    list->ClearList6();
    window->SetVisible(true);
    list->SetVisible(true);
}
