// The sub-screen framework of the character-select scene, the layout, and the server and
// channel choice.
#include <algorithm>
#include <cstring>

#include "core/ScreenSize.h"
#include "core/CLog.h"
#include "media/sound/EffectSound.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Object.h"
#include "platform/Clock.h"
#include "scenes/CharSelectScreenKit.h"
#include "scenes/CharSelectScreenRules.h"
#include "scenes/MyCharSelectShared.h"
#include "tables/StringTbl.h"
#include "world/ObjectCollision.h"
#include "world/jMap.h"
#include "world/jProject.h"

// Runs the character-select scene as six sub-screens, with tables of draw, click, double-click and
// update handlers indexed by m_nSubScreen, and implements the server and channel screens.
// SetUpSubScreens fills those tables and has to run before input or drawing is dispatched through
// them. Input does not switch screens at once: it sets a closing flag, the update handler fades
// the shared m_fPanelAlpha, and when the fade is done it calls LeaveSubScreen and then
// EnterSubScreen. OnBackButton also marks m_abGoBack, which tells the update handler to return
// instead of going forward. The sprites belong to the scene and are deleted by ReleaseSubScreens.
char16_t g_szServerNameText[kServerNameChars + 1] = {};

namespace charsel {

void ColourButtons(MyCharSelect& scene, std::initializer_list<int> kinds, float alpha) {
    for (int k : kinds) scene.SetSceneButtonColour(k, PanelColour(alpha));
}

// Both ends are included, so the last kind is passed and not a count: first + 11 covers twelve
// buttons.
void ColourButtonRange(MyCharSelect& scene, int first, int last, float alpha) {
    for (int k = first; k <= last; ++k) scene.SetSceneButtonColour(k, PanelColour(alpha));
}

// The test needs the map's view rectangle, so without a project or map nothing counts as hit.
bool MouseOn(jObject& object) {
    if (!g_pProject || !g_pProject->GetMap()) return false;
    return object.HitTestPoint(g_pProject->GetMap()->GetViewRect(), MouseX(), MouseY());
}

// Keeps each button's action in step with the mouse: 0 is idle, 1 is hovered and 2 is chosen. A
// button in action 2 keeps it while the mouse is on it but drops to 0 once the mouse is off, so a
// lasting choice has to be set again after this call.
void HoverButtons(int first, int last, bool sound) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const RECT& view = g_pProject->GetMap()->GetViewRect();
    for (jObject_Object& o : g_pProject->m_ObjectPool5) {
        if (!o.m_bActive || o.m_nKind < first || o.m_nKind > last) continue;
        o.Process(view);
        if (MouseOn(o)) {
            // The sound belongs to the change into action 1, so it plays once on entry and not on
            // each frame the mouse stays.
            if (o.GetAction() != 1 && o.GetAction() != 2) {
                o.ChangeAction(1);
                if (sound) PlayEffectSound(549, kCollideSound);
            }
        } else if (o.GetAction() != 0) {
            o.ChangeAction(0);
        }
    }
}

void PlaySelect() { PlayEffectSound(547, kSelectSound); }
void PlayChoice() { PlayChannelSound(0, 401, kSelectSound); }
void PlayGroupAppear() { PlayEffectSound(550, kGroupSound); }

void ShowButtonRange(MyCharSelect& scene, int first, int last, int on) {
    for (int k = first; k <= last; ++k) scene.ShowSceneButton(k, on);
}

// Accepts null and inactive objects, so the result of FindSceneButton can be passed straight in.
void DrawObject(jObject* object) {
    if (!object || !object->m_bActive || !g_pProject || !g_pProject->GetMap()) return;
    object->Draw(g_pProject->GetMap()->GetViewRect(), object->m_dwColor);
}

}  // namespace charsel

using namespace charsel;

namespace {

// Base kinds: the handlers subtract them to get an index, so kind 21001 is server 1 and kind 33004
// is channel 4.
constexpr int kServerButton = 21000, kChannelButton = 33000;
constexpr int kSecondSetup = 20051, kSecondClear = 20052;

// A picture that failed to load leaves a null sprite, which is simply not drawn.
void DrawCentred(jSprite* sprite, int frame, int x, int y, float alpha) {
    if (sprite) sprite->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, PanelWhite(alpha), 0.0f, 0.0f);
}

// Only the low 16 bits of the user count survive: 65537 becomes 1, and 40000 reads as -25536.
ChannelLoad LoadOf(const _CHANNEL_INFO& c) {
    // The counts are read as signed 16-bit values.
    return {c.byState, static_cast<int16_t>(c.dwUsers & 0xFFFF), static_cast<int16_t>(c.wCapacity)};
}

}  // namespace

void MyCharSelect::LoadLayout() {
    // Without it the server list has neither its scenery nor its server buttons.
    if (!g_pProject || !g_pProject->LoadProject(u"./Data/Project/login.prj"))
        LogMissingFile(u"./Data/Project/login.prj",
                       "the login layout is missing: the server list has no server buttons and cannot be used");
}

// Sets the pointers to null without deleting anything. It is for a scene that owns no sprites yet
// or has just run ReleaseSubScreens; called on a loaded scene it would leak them all.
void MyCharSelect::ResetSubScreens() {
    m_pCaption = m_pSelMarkOldServ = m_pServBttnBg = m_pSecondSetup = m_pSecondClear = nullptr;
    m_pChannelDlg = m_pSelectedServ = m_pChannelState = m_pChannExpBoard = nullptr;
    m_pConnectBtn = m_pFinishBtn = m_pGoBackBtn = nullptr;
    std::fill(std::begin(m_apServerButton), std::end(m_apServerButton), nullptr);
    std::fill(std::begin(m_apChannelButton), std::end(m_apChannelButton), nullptr);
    m_pSetGroupBg = m_pSelJobBg = m_pJobDescript = m_pSelectBtn = m_pJobArrow = nullptr;
    m_pSelectJobBoy = m_pSelectJobGirl = nullptr;
    std::fill(std::begin(m_apFactionSprite), std::end(m_apFactionSprite), nullptr);
    std::fill(std::begin(m_apFactionMotion), std::end(m_apFactionMotion), nullptr);
    std::fill(std::begin(m_apJobSprite), std::end(m_apJobSprite), nullptr);
    std::fill(std::begin(m_apJobMotion), std::end(m_apJobMotion), nullptr);
    std::fill(std::begin(m_apJobPreview), std::end(m_apJobPreview), nullptr);
    m_pPosMark = m_pWings = m_pDeleteCancel = m_pCreateMarker = nullptr;
    m_pEmptySlot = m_pEmblem = m_pShowCharInfo = m_pCharacterSeal = m_pDelCharInfo = nullptr;
    m_pSetCharBg = m_pSetProper = nullptr;
    m_CreateButtonSprites.clear();
    m_ListButtonSprites.clear();
    std::memset(m_abSubScreenOpen, 0, sizeof m_abSubScreenOpen);
    std::memset(m_abGoBack, 0, sizeof m_abGoBack);
    // With the shown flags off, the server and channel update handlers return before touching the
    // fade until a Show function turns their screen on.
    m_bServerScreenShown = m_bServerScreenClosing = m_bChannelScreenShown = m_bChannelScreenClosing = false;
    m_bFactionScreenShown = m_bFactionScreenClosing = m_bJobScreenShown = m_bJobScreenClosing = false;
    m_bCharListScreenShown = m_bCharListScreenClosing = m_bCreateScreenShown = m_bCreateScreenClosing = false;
    m_bSecondPasswordLocked = 0;
    m_nFaction = -1;
    m_bFactionChosen = 0;
    m_nJobFirst = 0, m_nJob = 0, m_nJobEnd = 6;
    m_nJobSlideA = m_nJobSlideB = 0;
    m_bJobPreviewRun = 0;
    m_bPageShown = 0;
    m_nHairPage = m_nEyePage = 0;
    m_nNewBody = 1;
    m_nSubScreen = 0;
}

// Deletes what the set-up functions loaded and sets each pointer to null, so a second call finds
// nothing left to delete.
void MyCharSelect::ReleaseSubScreens() {
    // The table holds the addresses of the members, which lets the loop clear the members
    // themselves and not copies of them.
    jSprite** sprites[] = {&m_pCaption, &m_pSelMarkOldServ, &m_pServBttnBg, &m_pSecondSetup, &m_pSecondClear,
                           &m_pChannelDlg, &m_pSelectedServ, &m_pChannelState, &m_pChannExpBoard, &m_pConnectBtn,
                           &m_pFinishBtn, &m_pGoBackBtn, &m_pSetGroupBg, &m_pSelJobBg, &m_pJobDescript,
                           &m_pSelectBtn, &m_pJobArrow, &m_pSelectJobBoy, &m_pSelectJobGirl, &m_pEmptySlot,
                           &m_pEmblem, &m_pShowCharInfo, &m_pCharacterSeal, &m_pDelCharInfo, &m_pSetCharBg,
                           &m_pSetProper, &m_apServerButton[0], &m_apServerButton[1], &m_apFactionSprite[0],
                           &m_apFactionSprite[1]};
    for (jSprite** s : sprites) {
        delete *s;
        *s = nullptr;
    }
    for (jSprite*& s : m_apChannelButton) delete s, s = nullptr;
    for (jMotion*& m : m_apFactionMotion) delete m, m = nullptr;
    for (int j = 0; j < kJobs; ++j) {
        delete m_apJobPreview[j];
        delete m_apJobSprite[j];
        delete m_apJobMotion[j];
        m_apJobPreview[j] = nullptr, m_apJobSprite[j] = nullptr, m_apJobMotion[j] = nullptr;
    }
    for (jObject** o : {&m_pPosMark, &m_pWings, &m_pDeleteCancel, &m_pCreateMarker}) {
        // The sprite and motion are reached through the object, so they have to be deleted before
        // it.
        if (*o) {
            delete (*o)->GetSprite();
            delete (*o)->m_pMotion;
        }
        delete *o;
        *o = nullptr;
    }
    for (jSprite* s : m_CreateButtonSprites) delete s;
    for (jSprite* s : m_ListButtonSprites) delete s;
    // The vectors still hold deleted pointers at this point; emptying them prevents a second
    // delete.
    m_CreateButtonSprites.clear();
    m_ListButtonSprites.clear();
}

// Loads the pictures and creates the buttons, brings the scene to the server screen and fills the
// handler tables. Buttons are created before the Show calls because those act on existing buttons.
void MyCharSelect::SetUpSubScreens() {
    LoadSpriteByName(m_pCaption, u"ImgList_Caption.spr");
    SetUpServerScreen();
    SetUpChannelScreen();
    SetUpCharListScreen();
    SetUpFactionScreen();
    SetUpJobScreen();
    SetUpCreateScreen();
    LoadSpriteByName(m_pConnectBtn, u"Bttn_Connect.spr");
    LoadSpriteByName(m_pFinishBtn, u"Bttn_Finish.spr");
    LoadSpriteByName(m_pGoBackBtn, u"Bttn_GoBack.spr");
    // A button whose picture is missing is left out.
    if (m_pConnectBtn) AddSceneButton(m_pConnectBtn, m_pMotion2Btn, kConnectButton, 0, 454, 731, 5, 1);
    if (m_pFinishBtn) AddSceneButton(m_pFinishBtn, m_pMotion2Btn, kFinishButton, 0, 602, 731, 5, 1);
    // The back button starts inactive because the server screen, shown first, has nothing to go
    // back to.
    if (m_pGoBackBtn)
        if (jObject_Object* o = AddSceneButton(m_pGoBackBtn, m_pMotion2Btn, kBackButton, 0, 924, 731, 5, 1))
            o->m_bActive = false;
    // The other screens are hidden first and the server screen is shown last. Connect and finish
    // are shared with the channel screen, so ShowChannelButtons(0) after ShowServerButtons(1)
    // would hide them again.
    ShowCreateButtons(0);
    ShowJobButtons(0);
    ShowFactionButtons(0);
    ShowCharListButtons(0);
    ShowChannelButtons(0);
    ShowServerButtons(1);
    std::memset(m_abSubScreenOpen, 0, sizeof m_abSubScreenOpen);
    m_abSubScreenOpen[kSubServer] = 1;
    // The position in each table is the sub-screen number: 0 server, 1 channel, 2 faction, 3 job,
    // 4 character list, 5 creation. A handler in the wrong place would run for another screen.
    m_aDrawHandler[0] = &MyCharSelect::DrawServerScreen;
    m_aDrawHandler[1] = &MyCharSelect::DrawChannelScreen;
    m_aDrawHandler[2] = &MyCharSelect::DrawFactionScreen;
    m_aDrawHandler[3] = &MyCharSelect::DrawJobScreen;
    m_aDrawHandler[4] = &MyCharSelect::DrawCharListScreen;
    m_aDrawHandler[5] = &MyCharSelect::DrawCreateScreen;
    m_aClickHandler[0] = &MyCharSelect::OnServerClick;
    m_aClickHandler[1] = &MyCharSelect::OnChannelClick;
    m_aClickHandler[2] = &MyCharSelect::OnFactionClick;
    m_aClickHandler[3] = &MyCharSelect::OnJobClick;
    m_aClickHandler[4] = &MyCharSelect::OnCharListClick;
    m_aClickHandler[5] = &MyCharSelect::OnCreateClick;
    m_aMouseHandler[0] = &MyCharSelect::OnServerDblClk;
    m_aMouseHandler[1] = &MyCharSelect::OnChannelDblClk;
    // Screens without a double-click action get a handler that reports the event as not handled,
    // so the table has no empty entry.
    m_aMouseHandler[2] = &MyCharSelect::NoHandler;
    m_aMouseHandler[3] = &MyCharSelect::NoHandler;
    m_aMouseHandler[4] = &MyCharSelect::OnCharListDblClk;
    m_aMouseHandler[5] = &MyCharSelect::NoHandler;
    m_aUpdateHandler[0] = &MyCharSelect::UpdateServerScreen;
    m_aUpdateHandler[1] = &MyCharSelect::UpdateChannelScreen;
    m_aUpdateHandler[2] = &MyCharSelect::UpdateFactionScreen;
    m_aUpdateHandler[3] = &MyCharSelect::UpdateJobScreen;
    m_aUpdateHandler[4] = &MyCharSelect::UpdateCharListScreen;
    m_aUpdateHandler[5] = &MyCharSelect::UpdateCreateScreen;
}

bool MyCharSelect::NoHandler(jObject*) { return false; }

// Makes n the current screen and shows its buttons; a number out of range changes nothing. It does
// not close the screen before it, which is the work of LeaveSubScreen.
void MyCharSelect::EnterSubScreen(int n) {
    if (n < 0 || n >= kSubScreens) return;
    m_nSubScreen = n;
    m_abSubScreenOpen[n] = 1;
    switch (n) {
    case kSubServer: ShowServerButtons(1); break;
    case kSubChannel:
        ShowChannelButtons(1);
        ShowSceneButton(kBackButton, 1);
        // Starts the channel panel from invisible, so that UpdateChannelScreen can fade it in.
        m_fPanelAlpha = 0.0f;
        break;
    case kSubFaction: ShowFactionButtons(1); break;
    case kSubJob: ShowJobButtons(1); break;
    case kSubCharList:
        ShowCharListButtons(1);
        ShowSceneButton(kBackButton, 1);
        break;
    case kSubCreate: ShowCreateButtons(1); break;
    default: break;
    }
}

// Hides the buttons of screen n and remembers it as the previous one, but m_nSubScreen keeps its
// value until EnterSubScreen. Leave first and enter second: going from server to channel the other
// way round would hide the connect and finish buttons just shown.
void MyCharSelect::LeaveSubScreen(int n) {
    if (n < 0 || n >= kSubScreens) return;
    m_abSubScreenOpen[n] = 0;
    m_nPrevSubScreen = n;
    switch (n) {
    case kSubServer: ShowServerButtons(0); break;
    case kSubChannel:
        ShowChannelButtons(0);
        ShowSceneButton(kBackButton, 0);
        break;
    case kSubFaction: ShowFactionButtons(0); break;
    case kSubJob: ShowJobButtons(0); break;
    case kSubCharList: ShowCharListButtons(0); break;
    case kSubCreate:
        ShowCreateButtons(0);
        // The creation preview player is taken out of use.
        if (jObject_Player* p = FindPreviewPlayer()) p->m_bActive = false;
        break;
    default: break;
    }
}

// Sets the two flags as a pair. Showing the screen clears the closing flag left from the last
// visit; otherwise the fade-out would start again at once.
void MyCharSelect::ShowServerButtons(int on) {
    ShowButtonRange(*this, kServerButton, kServerButton + 1, on);
    ShowSceneButton(kConnectButton, on);
    ShowSceneButton(kFinishButton, on);
    m_bServerScreenShown = on != 0;
    m_bServerScreenClosing = on == 0;
}

void MyCharSelect::ShowChannelButtons(int on) {
    ShowButtonRange(*this, kChannelButton, kChannelButton + 11, on);
    ShowSceneButton(kConnectButton, on);
    ShowSceneButton(kFinishButton, on);
    m_bChannelScreenShown = on != 0;
    m_bChannelScreenClosing = on == 0;
    // Hiding the screen stops here, so the chosen channel survives for the screens that follow.
    if (!on) return;
    // The default channel: the first of the eight that is open and not busy.
    ChannelLoad loads[8];
    // A channel without a table entry keeps the default ChannelLoad, so the picker still gets
    // eight filled places.
    for (int i = 0; i < 8; ++i)
        if (const _CHANNEL_INFO* c = Channel(m_nServerIndex, i)) loads[i] = LoadOf(*c);
    m_nChannelIndex = PickDefaultChannel(loads, 8);
}

// Draws the backdrop, then the caption, then the screen's own content, so each lies over the one
// before. The server, channel and character-list screens have no backdrop and leave the map
// visible.
void MyCharSelect::DrawSubScreen() {
    const int w = GetScreenWidth();
    const float a = m_fPanelAlpha;
    jSprite* backdrop = m_nSubScreen == kSubFaction ? m_pSetGroupBg
                        : m_nSubScreen == kSubJob   ? m_pSelJobBg
                        : m_nSubScreen == kSubCreate ? m_pSetCharBg
                                                     : nullptr;
    if (backdrop) backdrop->DrawEx(0, 0, 0, 1, 1.0f, 0.0f, PanelWhite(a), 0.0f, 0.0f);
    const int frame = CaptionFrame(m_nSubScreen, m_nFaction);
    if (frame >= 0) DrawCentred(m_pCaption, frame, w / 2 + 14, CaptionY(m_nSubScreen), a);
    // The number indexes the handler table below, so a value outside it ends the drawing here.
    if (m_nSubScreen < 0 || m_nSubScreen >= kSubScreens) return;
    const DrawHandler handler = m_aDrawHandler[m_nSubScreen];
    if (handler) (this->*handler)();
}

// Only asks for the return: it sets the closing flag and m_abGoBack, and the update handler
// changes the screen after the fade. The server screen falls to the default case and reports the
// click as not handled.
bool MyCharSelect::OnBackButton(jObject* object) {
    if (!object || !MouseOn(*object)) return false;
    switch (m_nSubScreen) {
    case kSubChannel: m_bChannelScreenClosing = true; break;
    case kSubFaction: m_bFactionScreenClosing = true; break;
    case kSubJob:
        m_bJobScreenClosing = true;
        m_bJobPreviewRun = 0;
        break;
    case kSubCharList:
        m_bCharListScreenClosing = true;
        // Takes effect at once, so the slot overlays and the character's text vanish while the
        // panel is still fading.
        m_bCharListReceived = 0;
        break;
    case kSubCreate: m_bCreateScreenClosing = true; break;
    default: return false;
    }
    m_abGoBack[m_nSubScreen] = 1;
    return true;
}

// Starts the move to the channel screen if the server may be entered, and returns whether it did.
// The server is the one already in m_nServerIndex.
bool MyCharSelect::ConfirmServer() {
    PlaySelect();
    bool anyOpen = false;
    for (int c = 0; c < kChannelColumns; ++c)
        if (const _CHANNEL_INFO* ch = Channel(m_nServerIndex, c); ch && ch->byState != 0) anyOpen = true;
    // One channel in a state other than 0 is enough to go on. With none, an account grade of 1 or
    // more still passes and grade 0 gets the message box.
    if (!anyOpen && g_nAccountGrade < 1) {
        Box(1150114);
        return false;
    }
    SetServerNameText();
    // When a second password is set, the screen stays until that password has been accepted.
    if (g_SecondPasswordState.Get() != 0 && !g_bSecondPasswordOk.Get()) return false;
    // The switch itself happens in UpdateServerScreen, once the panel has faded out.
    m_bServerScreenClosing = true;
    return true;
}

// Swaps the setup and clear buttons, of which one is shown at a time. The argument decides
// visibility, while AddSecondPasswordButton goes by g_SecondPasswordState, so that state should be
// up to date before the call.
void MyCharSelect::SetSubPasswordState(int set) {
    ShowSceneButton(kSecondSetup, set ? 0 : 1);
    SetSceneButtonColour(kSecondSetup, 0);
    ShowSceneButton(kSecondClear, set ? 1 : 0);
    SetSceneButtonColour(kSecondClear, 0xFFFFFFFFu);
    AddSecondPasswordButton();
}

// Creates the button that fits the current state, unless it exists already or its picture is
// missing, so repeated calls add no duplicates.
void MyCharSelect::AddSecondPasswordButton() {
    const int x = GetScreenWidth() - 100, y = GetScreenHeight() - 37;
    if (g_SecondPasswordState.Get() != 0) {
        if (!FindSceneButton(kSecondClear) && m_pSecondClear)
            AddSceneButton(m_pSecondClear, m_pMotion2Btn, kSecondClear, 0, x, y, 5, 1);
    } else if (!FindSceneButton(kSecondSetup) && m_pSecondSetup) {
        AddSceneButton(m_pSecondSetup, m_pMotion2Btn, kSecondSetup, 0, x, y, 5, 1);
    }
}

void MyCharSelect::SetServerNameText() {
    // Four consecutive texts are used, so index 2 reads text 101203. Another index leaves the
    // previous name in the buffer.
    if (m_nServerIndex < 0 || m_nServerIndex > 3) return;
    const char16_t* text = GetStringText(101201 + m_nServerIndex);
    std::u16string_view t(text ? text : u"");
    // Longer names are cut to kServerNameChars; the buffer has one more place for the terminator.
    const size_t n = std::min(t.size(), kServerNameChars);
    std::copy_n(t.data(), n, g_szServerNameText);
    g_szServerNameText[n] = 0;
}

// ---- server choice ----

void MyCharSelect::SetUpServerScreen() {
    LoadSpriteByName(m_pSelMarkOldServ, u"Img_SelMark_OldServ.spr");
    LoadSpriteByName(m_pServBttnBg, u"Img_Bg_ServBttn.spr");
    LoadSpriteByName(m_apServerButton[0], u"Bttn_Serv_SaMookSeong.spr");
    LoadSpriteByName(m_apServerButton[1], u"Bttn_Serv_Yangyak.spr");
    LoadSpriteByName(m_pSecondSetup, u"Btn_SecondSetup.spr");
    LoadSpriteByName(m_pSecondClear, u"btn_SecondClear.spr");
    const int w = GetScreenWidth();
    // The two buttons sit at y = 256 and 326. Their colour starts with alpha 0, and
    // UpdateServerScreen makes them visible by copying the panel's fade into them.
    for (int i = 0; i < 2; ++i)
        if (m_apServerButton[i])
            if (jObject_Object* o = AddSceneButton(m_apServerButton[i], m_pMotion2Btn, kServerButton + i, 0, w / 2 + 12,
                                                   256 + 70 * i, 5, 1))
                o->m_dwColor = 0x00FFFFFFu;
}

// Returns true only in the frame that changes the screen. Until then it steps the fade, passes it
// on to the buttons and handles hovering.
bool MyCharSelect::UpdateServerScreen(jObject*) {
    if (!m_bServerScreenShown) return false;
    if (g_pProject && g_pProject->GetMap()) g_pProject->GetMap()->SetCameraPos(100.0f, 100.0f);
    // A true result is taken as the end of the fade-out, so the change to the channel screen
    // happens while the panel cannot be seen.
    if (StepPanelAlpha(m_fPanelAlpha, m_bServerScreenClosing)) {
        LeaveSubScreen(kSubServer);
        EnterSubScreen(kSubChannel);
        m_bChannelScreenShown = true;
        g_ChannelServer.RequestAgentServerList(m_nServerIndex);
        return true;
    }
    ColourButtons(*this, {kConnectButton, kFinishButton, kServerButton, kServerButton + 1}, m_fPanelAlpha);
    // Hovering waits for the full fade-in, so buttons neither react nor sound while the panel is
    // changing.
    if (m_fPanelAlpha == 255.0f) HoverButtons(kServerButton, kServerButton + 1, true);
    return false;
}

void MyCharSelect::DrawServerScreen() {
    if (!m_abSubScreenOpen[kSubServer]) return;
    DrawCentred(m_pServBttnBg, 0, GetScreenWidth() / 2 + 12, 326, m_fPanelAlpha);
    // While the second password locks the screen, the faction backdrop is laid over the server
    // panel at the top left corner.
    if (m_bSecondPasswordLocked && m_pSetGroupBg) m_pSetGroupBg->Draw(0, 0, 0);
}

bool MyCharSelect::OnServerClick(jObject* object) {
    if (m_fPanelAlpha != 255.0f || !object || !object->m_bActive) return false;
    const int i = object->m_nKind - kServerButton;
    if (i < 0 || i > 1 || !object->m_bShow) return false;
    // Accepts only a change to the other server, and only while the index and its mirror agree.
    // With both at 0 a click on server 1 passes and a click on server 0 is refused; with 0 and -1
    // both are refused.
    if (i == m_nServerIndex || i == m_nServerMirror || m_nServerIndex != m_nServerMirror) return false;
    if (!MouseOn(*object)) return false;
    PlayChoice();
    // A channel number belongs to its server, so the old choice is dropped.
    if (i != m_nServerIndex) m_nChannelIndex = -1;
    if (object->GetAction() == 1) {
        // Both values are set together, because the check above refuses further clicks once they
        // differ.
        m_nServerIndex = i;
        m_nServerMirror = i;
    }
    return true;
}

bool MyCharSelect::OnServerDblClk(jObject* object) {
    if (m_fPanelAlpha != 255.0f || !object || !object->m_bActive || !object->m_bShow) return false;
    const int i = object->m_nKind - kServerButton;
    if (i < 0 || i > 1) return false;
    // A double click has to hit the object's body as well as pass the plain mouse test.
    if (!IsPointOnBody(g_pProject, object, static_cast<float>(MouseX()), static_cast<float>(MouseY())) ||
        !MouseOn(*object))
        return false;
    // The result is not passed on: the double click counts as handled even if the server is
    // refused.
    ConfirmServer();
    return true;
}

// ---- channel choice ----

void MyCharSelect::SetUpChannelScreen() {
    LoadSpriteByName(m_pChannelDlg, u"Img_Dlg_Channel.spr");
    LoadSpriteByName(m_pSelectedServ, u"ImgList_SelectedServ.spr");
    LoadSpriteByName(m_pChannelState, u"ImgList_ChannelState.spr");
    LoadSpriteByName(m_pChannExpBoard, u"Img_Bg_Chann_ExpBoard.spr");
    const int w = GetScreenWidth();
    for (int i = 0; i < 8; ++i) {
        // The file names carry one digit from 1 to 8, built by adding i to the character '1'. This
        // scheme ends at 9.
        const std::u16string name = u"Bttn_Channel_" + std::u16string(1, static_cast<char16_t>(u'1' + i)) + u".spr";
        LoadSpriteByName(m_apChannelButton[i], name.c_str());
        // The kind encodes the row, which the click handlers read back by subtracting
        // kChannelButton. Rows run from y = 267 to 484.
        if (m_apChannelButton[i])
            AddSceneButton(m_apChannelButton[i], m_pMotion3Btn, kChannelButton + i, 0, w / 2 + 7, 267 + 31 * i, 5, 1);
    }
}

bool MyCharSelect::UpdateChannelScreen(jObject*) {
    // The channel server's keep-alive runs whether or not the screen is shown.
    const uint32_t now = plat::clock::Ms();
    // Sends the request after at least 20000 ms. The unsigned difference stays right when the
    // clock wraps.
    if (g_ChannelServer.IsConnected() && now - m_dwLastPingTime > 19999u) {
        g_ChannelServer.RequestServerList();
        m_dwLastPingTime = now;
    }
    if (!m_bChannelScreenShown) return false;
    if (StepPanelAlpha(m_fPanelAlpha, m_bChannelScreenClosing)) {
        SetSceneButtonAction(kChannelButton + m_nChannelIndex, 0);
        LeaveSubScreen(kSubChannel);
        // The same fade-out serves both directions: without the back mark it leads to the
        // character list, with it to the server screen.
        if (!m_abGoBack[kSubChannel]) {
            EnterSubScreen(kSubCharList);
            m_bCharListScreenShown = true;
        } else {
            EnterSubScreen(kSubServer);
            // The mark is used up here; left set, the next confirmed channel would lead back to
            // the server screen.
            m_abGoBack[kSubChannel] = 0;
        }
        return true;
    }
    ColourButtonRange(*this, kChannelButton, kChannelButton + 11, m_fPanelAlpha);
    ColourButtons(*this, {kConnectButton, kFinishButton}, m_fPanelAlpha);
    if (m_fPanelAlpha == 255.0f) {
        HoverButtons(kChannelButton, kChannelButton + 15, true);
        // Has to follow HoverButtons, which returns the chosen button to action 0 whenever the
        // mouse is elsewhere. A negative index means that no channel is chosen.
        if (m_nChannelIndex >= 0) SetSceneButtonAction(kChannelButton + m_nChannelIndex, 2);
    }
    return false;
}

void MyCharSelect::DrawChannelScreen() {
    if (!m_abSubScreenOpen[kSubChannel]) return;
    const int w = GetScreenWidth();
    DrawCentred(m_pChannelDlg, 0, w / 2 + 7, 362, m_fPanelAlpha);
    // The frame number is the server index, so the picture's frames have to be in server order.
    if (m_pSelectedServ)
        m_pSelectedServ->DrawEx(m_nServerIndex, w / 2 + 8, 237, 1, 1.0f, 0.0f, PanelWhite(m_fPanelAlpha), 0.0f, 0.0f);
    DrawObject(FindSceneButton(kBackButton));
}

// A single click only marks the channel, whatever its load; the checks wait for the double click.
// While a connection to the character server is being made, only a game master may change the
// choice.
bool MyCharSelect::OnChannelClick(jObject* object) {
    if (!object || !object->m_bActive) return false;
    const int i = object->m_nKind - kChannelButton;
    if (i < 0 || i > 15 || m_nSubScreen != kSubChannel) return false;
    if (g_CharSelServer.IsConnecting() && !IsGameMaster()) return false;
    if (!MouseOn(*object)) return false;
    PlaySelect();
    m_nChannelIndex = i;
    return true;
}

bool MyCharSelect::OnChannelDblClk(jObject* object) {
    if (!object || !object->m_bActive) return false;
    const int i = object->m_nKind - kChannelButton;
    if (i < 0 || i > 15 || m_nSubScreen != kSubChannel) return false;
    if (g_CharSelServer.IsConnecting() && !IsGameMaster()) return false;
    if (!IsPointOnBody(g_pProject, object, static_cast<float>(MouseX()), static_cast<float>(MouseY()))) return false;
    PlaySelect();
    m_nChannelIndex = i;
    const _CHANNEL_INFO* c = Channel(m_nServerIndex, i);
    // A channel without a table entry is judged as a default ChannelLoad, so the code below needs
    // no null test.
    const ChannelLoad load = c ? LoadOf(*c) : ChannelLoad{};
    bool allowed = false;
    switch (ClassifyChannel(load)) {
    case ChannelClass::Busy: Box(1150085); break;
    case ChannelClass::Closed:
        Box(1150099);
        // The message appears in either case, but a launch mode other than 0 lets the player
        // continue into a closed channel.
        allowed = g_nLaunchMode != 0;
        break;
    case ChannelClass::Open: allowed = true; break;
    }
    // A grade above 0 overrides the busy and closed refusals, but in launch mode 0 the state must
    // still differ from 0. Grade 1 thus enters a busy channel in state 1, but not one in state 0.
    if ((g_nAccountGrade > 0 || allowed) && (g_nLaunchMode != 0 || load.state != 0)) {
        if (!SelectChannel()) {
            // When the selection fails, the screen is put back to fully shown and not closing, so
            // the player can choose again.
            m_bChannelScreenClosing = false;
            m_bChannelScreenShown = true;
            m_fPanelAlpha = 255.0f;
        }
    }
    return true;
}
