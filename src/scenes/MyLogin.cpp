/*
 * Shows the account and password dialog, turns the entered text into one login packet and hands
 * the player on to the next scene. The first Update builds everything through Init, and input is
 * ignored before that. Enter leads to SubmitLogin, which reads the boxes into the shared account
 * and key buffers, connects if needed, packs the password under a random key, digests it and sends
 * the result. g_bLoginPending is the state shared with the reply side: while it is set, no second
 * request starts. Each temporary copy of the password made on the way is overwritten after its
 * last use.
 */
#include "scenes/MyLogin.h"
#include "core/CSystemReport.h"
#include "core/MiniDumper.h"

#include <cstring>

#include "core/LaunchArgs.h"
#include "core/FramePacing.h"
#include "core/SceneState.h"
#include "core/QuitFlag.h"
#include "core/Edition.h"
#include "core/CLog.h"
#include "core/CMD5.h"
#include "core/TextUtil.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GUISprites.h"
#include "ui/GuiUtilities.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/misc/MediaServices.h"
#include "protocol/CChannelServer.h"
#include "protocol/LoginState.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/Window.h"
#include "protocol/OptionData.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "ui/GuiEventWindows.h"
#include "ui/PackText.h"
#include "ui/events/GuiEventDispatch.h"

MyLogin g_MyLogin;

CGUIDialog* GetLoginDialog() { return &g_MyLogin.m_LoginDialog; }

namespace {

constexpr int kEditByteLimit = 12;
constexpr int kEditWidthLimit = 108;
constexpr int kNarrowTextBytes = 256;
constexpr int kEmptyFieldText = 1150045;
constexpr int kLoginNoticeKind = 31102;

// Pairs a slot of the shared GUI sprite registry with its file. Init gives the two buttons slots
// 252 and 253 by number, so a slot changed in the table has to change there too.
struct SceneSprite {
    int slot;
    const char16_t* file;
};
constexpr SceneSprite kSceneSprites[] = {
    {252, u"Login_start.spr"}, {253, u"Login_end.spr"},           {GUI_SPRITE_BTN_OK, u"btn_ok.spr"},
    {GUI_SPRITE_BTN_CANCEL, u"btn_Cancel.spr"}, {421, u"btn_blockaccountinfo.spr"},
    {GUI_SPRITE_DIALOG_MESSAGE, u"Dialog_Message.spr"},
};

// Zeroes a buffer that held password bytes, in a way the compiler keeps.
void Wipe(void* p, size_t n) {
    // Writes through a volatile pointer count as observable, so they stay even though nobody reads
    // the buffer again. A plain memset just before the end of a local's life may be optimised
    // away.
    volatile unsigned char* b = static_cast<volatile unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) b[i] = 0;
}

// The result is null when the dialog has no such edit box, for example before Init, so callers
// test it before use.
CGUIIMEEditBox* EditBox(CGUIDialog& d, int id) {
    return static_cast<CGUIIMEEditBox*>(d.GetControl(id, GUI_CONTROL_EDITBOX));
}

// The password box's characters are overwritten before it is emptied.
void WipeBox(CGUIIMEEditBox* box) {
    if (!box) return;
    // Wipe counts bytes while the buffer counts char16_t units, hence the factor: 13 units are 26
    // bytes.
    Wipe(box->m_Buffer.m_text.data(), box->m_Buffer.m_text.size() * sizeof(char16_t));
    box->Clear();
}

void PassIfInsideLogin(CGUIDialog& d, plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (d.ContainsPoint(x, y)) d.MsgProc(wnd, msg, wp, lp);
}

}  // namespace

MyLogin::MyLogin() : m_LoginDialog(kDialogId) {}

MyLogin::~MyLogin() { ReleaseResources(); }

void MyLogin::ReleaseResources() {
    delete m_pBackground;
    m_pBackground = nullptr;
}

void MyLogin::Init() {
    if (m_bInitialised) return;
    LoadSpriteByName(m_pBackground, u"Login.spr");
    for (const SceneSprite& s : kSceneSprites) LoadRegistrySprite(s.slot, s.file);

    // A box already up (the launcher fallback shows its notice before this) keeps its text.
    if (!g_MessageBoxDialog.IsVisible()) {
        InitMessageBoxDialog();
        g_MessageBoxDialog.CenterOnScreen(0, 0);
    }

    CGUIDialog& d = m_LoginDialog;
    // The controls are removed first so that the fixed ids added below occur once each and
    // GetControl finds the new ones.
    d.RemoveAllControls();
    d.SetCallback(OnGUIEvent);
    d.SetLocation(360, 622);
    d.SetSize(362, 200);
    d.AddIMEEditBox(kAccountBoxId, u"", kEditByteLimit, kEditWidthLimit, 85, 31, 150, 20, true);
    d.AddIMEEditBox(kPasswordBoxId, u"", kEditByteLimit, kEditWidthLimit, 85, 70, 150, 20, true);
    d.AddButton(kStartButtonId, 83, 98, &g_GUISprites[252], 0, true);
    d.AddButton(kEndButtonId, 154, 98, &g_GUISprites[253], 0, true);
    d.UpdateBoundingBox();
    d.SetVisible(true);
    d.UpdateRects();

    plat::win::SetForeground(plat::win::MainWindow());
    if (CGUIIMEEditBox* account = EditBox(d, kAccountBoxId)) d.RequestFocus(account);
    if (g_pMSound) {
        LoadOptionData();
        if (!IsOptionOne(GetOptionMusicOffText()))
            g_pMSound->PlayMusic(0, "sound/bgm/BGM_login_2.mp3", GetOptionMusicVolume(), 1);
        else
            g_pMSound->StopMusic();
        // This reads the option text that LoadOptionData has just refreshed, so it has to stay
        // after that call.
        if (IsOptionOne(g_awszOptionText[9])) DisableSound();
    }
    m_bInitialised = 1;
}

void MyLogin::FadeIn() { FadeScreenIn(20); }

int MyLogin::Render() {
    if (!m_bInitialised || g_nScreenAlpha >= 255) return 0;
    // The picture is made for 1024 x 768 and is drawn at that size on every screen.
    if (m_pBackground) m_pBackground->DrawStretch(0, 0, 0, 1024, 768, 1, 0xFFFFFFFFu);
    m_LoginDialog.OnRender();
    g_MessageBoxDialog.OnRender();
    return 1;
}

void MyLogin::Update() {
    if (!m_bInitialised) Init();
}

void MyLogin::FadeOut() {
    if (!FadeScreenOut(20)) return;
    if (g_bDirectLogin == 1) {
        SwitchScene(kSceneIntro, kPhaseChange);
        g_ChannelServer.RequestServerList();
    } else {
        SwitchScene(kSceneServerSelect, kPhaseChange);
    }
}

void MyLogin::Quit() { SetGameExit(1); }

void MyLogin::OnKeyDown(plat::win::Wnd, uint32_t, uintptr_t wp, intptr_t) {
    if (m_bInitialised && wp == 13 && g_bLoginPending.load() == 0) SubmitLogin();
}

void MyLogin::OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (!m_bInitialised) return;
    // The login dialog gets the message wherever the mouse is, while the message box gets it only
    // inside its own area. Mouse moves take the same route through OnMouseMove.
    m_LoginDialog.MsgProc(wnd, msg, wp, lp);
    if (g_MessageBoxDialog.IsVisible()) PassIfInsideLogin(g_MessageBoxDialog, wnd, msg, wp, lp, x, y);
}

void MyLogin::OnMouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    OnLButtonDown(wnd, msg, wp, lp, x, y);
}

void MyLogin::OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (!m_bInitialised) return;
    // Exactly one dialog receives the release. A visible message box takes precedence, so a click
    // on its button cannot also trigger a login button lying beneath it.
    CGUIDialog* d = g_MessageBoxDialog.IsVisible() ? &g_MessageBoxDialog
                    : m_LoginDialog.IsVisible()    ? &m_LoginDialog
                                                   : nullptr;
    if (d) PassIfInsideLogin(*d, wnd, msg, wp, lp, x, y);
}

void MyLogin::SetButtonsPressed(bool pressed) {
    for (int id : {kStartButtonId, kEndButtonId})
        if (auto* b = static_cast<CGUIButton*>(m_LoginDialog.GetControl(id, GUI_CONTROL_BUTTON))) b->m_bPressed = pressed;
}

void MyLogin::FocusPasswordBox() {
    if (CGUIIMEEditBox* box = EditBox(m_LoginDialog, kPasswordBoxId)) m_LoginDialog.RequestFocus(box);
}

void MyLogin::SubmitLogin() {
    if (g_bLoginPending.load() != 0) return;
    CGUIIMEEditBox* accountBox = EditBox(m_LoginDialog, kAccountBoxId);
    CGUIIMEEditBox* passwordBox = EditBox(m_LoginDialog, kPasswordBoxId);
    // Both buffers are emptied before reading, so a missing box counts as an empty field instead
    // of sending text left from an earlier attempt.
    g_szAccountId[0] = 0;
    g_szLaunchKey[0] = 0;
    if (accountBox) accountBox->GetText(g_szAccountId);
    if (passwordBox) passwordBox->GetText(g_szLaunchKey);
    if (g_szAccountId[0] == 0 || g_szLaunchKey[0] == 0) {
        ClearLoginPassword();
        ShowMessageBoxById(kEmptyFieldText, kLoginNoticeKind, true, 0, 0, 0, 0, -1);
        SetButtonsPressed(false);
        return;
    }

    if (!g_ChannelServer.IsConnected()) {
        if (!g_ChannelServer.Connect(g_szChannelServerIp.c_str(), g_szChannelServerPort.c_str())) {
            ClearLoginPassword();
            SetScenePhase(kPhaseQuit);
            g_bLoginPending = 0;
            SetButtonsPressed(false);
            return;
        }
        plat::clock::Sleep(500);
    }

    // The account is upper-cased before its first use, so the reports and the packet carry the
    // same spelling: "Test" goes out as "TEST".
    ToUpperW(g_szAccountId);
    // From here on a crash report and the system report carry the account that logs in.
    MiniDumper::PrepareNames(g_szAccountId);
    CSystemReport::SetAccount(g_szAccountId);
    // The remainder runs from 0 to 8999, so the key lies between 1000 and 9999. It always has four
    // digits and fits the int16_t that the digest call takes.
    const uint16_t key = static_cast<uint16_t>(plat::Rand() % 9000 + 1000);
    g_nLoginNumber = key;

    char account[kNarrowTextBytes] = {};
    WideToAnsi(account, g_szAccountId, g_nCodePage, sizeof account);
    // The password's bytes after its terminator are zero: the packed text reads whole words.
    char password[kNarrowTextBytes] = {};
    WideToAnsi(password, g_szLaunchKey, g_nCodePage, sizeof password);
    char packed[kPackedTextBytes] = {};
    // PackText returns its own buffer, which the next call overwrites, so the text is copied at
    // once. The zeroed array and the limit of one less than its size keep the copy terminated.
    std::strncpy(packed, PackText(password, key), sizeof packed - 1);
    Wipe(password, sizeof password);
    // The packer's own buffer held the same text.
    PackText("", 0);

    char ticket[CMD5::kHexChars + 1] = {};
    uint32_t mask = 0;
    CMD5 md5;
    md5.BuildLoginDigest(static_cast<int16_t>(key), packed, ticket, &mask);
    Wipe(packed, sizeof packed);

    CPacketLogin login;
    login.m_strAccount = account;
    login.m_strTicket = ticket;
    // The key and the mask travel beside the ticket and must be the very values that went into or
    // came out of the digest call above.
    login.m_wValueA = key;
    login.m_wServiceCode = 0;
    login.m_dwValueC = mask;
    login.m_dwClientVersion = static_cast<uint32_t>(g_nClientVersion);

    // The values of this login are kept for later use, and the digest has to be taken before the
    // ticket buffer is wiped.
    g_nLastLoginKey = key;
    g_nLastLoginMask = mask;
    g_strLastLoginDigest = ticket;
    Wipe(ticket, sizeof ticket);

    g_ChannelServer.SendMessage(login);
    Wipe(login.m_strTicket.data(), login.m_strTicket.size());

    ResetFramePacing();
    WipeBox(passwordBox);
    // From here Enter and SubmitLogin do nothing until the flag is cleared again.
    g_bLoginPending = 1;
    SetButtonsPressed(true);
    g_Log.Open();
}
