// Input of the character-select scene: its buttons are objects of object pool 5 of the login
// project, hit-tested with the current view; clicks become requests and scene changes.
#include <cstring>

#include "core/QuitFlag.h"
#include "core/CLog.h"
#include "media/sound/EffectSound.h"
#include "scenes/IdClasses.h"
#include "tables/NameCheck.h"
#include "core/TextUtil.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/ImeWordReplacer.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "net/CPacket.h"
#include "net/GameHeader.h"
#include "protocol/LoginState.h"
#include "net/PacketSeq.h"
#include "platform/CodePage.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyCharSelectShared.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Turns keys and mouse events of the character-select scene into server requests and scene
// changes. Mouse input goes to a shown message box or notice dialog before the buttons behind it
// can react. A release runs over the buttons twice: by kind and through the open sub-screen's
// handler, then by kind for those under the pointer. Opening the creation screen is a round trip:
// m_bOpenCreate is set with the request and OnCreateCharacterAck builds the screen from the reply.
// With m_bCreatePending set, the same method adds a new character instead.
constexpr int kNameEditId = 30011;
constexpr int kNoticeTextId = 18601, kNoticeEditId = 18602;
constexpr char16_t kButtonSound[] = u"sound/Ui_Effect/UI_buttonselect.wav";
constexpr char16_t kStartSound[] = u"sound/Ui_Effect/Ui_Effect_GameStart.wav";

// A message outside the dialog's area is dropped here. The caller is not told, so one that must
// stop at a dialog has to return by itself.
void PassIfInside(CGUIDialog& d, plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (d.ContainsPoint(x, y)) d.MsgProc(wnd, msg, wp, lp);
}

// The message box, else the notice dialog, takes the mouse while shown: true when one did.
bool RouteToShownBox(CGUIDialog& notice, plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    CGUIDialog* shown = g_MessageBoxDialog.IsVisible() ? &g_MessageBoxDialog : notice.IsVisible() ? &notice : nullptr;
    // A click beside the shown box still counts as taken, which keeps the scene behind it from
    // reacting.
    if (shown) PassIfInside(*shown, wnd, msg, wp, lp, x, y);
    return shown != nullptr;
}

void ButtonSound() { PlayEffectSound(547, kButtonSound); }
void ChoiceSound() { PlayChannelSound(0, 401, kButtonSound); }

// Names go out as client code-page bytes: at most 19 and zero-padded to the field.
void WriteNameField(uint8_t* field, const char16_t* name) {
    // A null name gives an empty field. Twenty characters of two bytes each come to 40 bytes, well
    // inside this buffer. After the cut at 19, the last of the field's 20 bytes stays zero and
    // ends the string, so the field must have room for all 20.
    char narrow[64] = {};
    WideToAnsi(narrow, name ? name : u"", plat::text::kCpAnsi, sizeof narrow);
    std::memset(field, 0, 20);
    std::memcpy(field, narrow, std::min<size_t>(std::strlen(narrow), 19));
}

CGUIIMEEditBox* NameBox(MyCharSelect& s) { return s.m_NameDialog.GetIMEEditBox(kNameEditId); }

void EmptyNameBox(MyCharSelect& s) {
    if (CGUIIMEEditBox* box = NameBox(s)) box->Clear();
}

bool Among(int32_t kind, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds)
        if (k == kind) return true;
    return false;
}

}  // namespace

// ---- requests ----

int MyCharSelect::SendCreateRequest() {
    // The header takes bytes 0 to 11, the name 12 to 31 and the body 32. Three zero bytes follow,
    // then five 32-bit values from 36 to 55, which fills the 56 bytes exactly. The order eye,
    // hair, weapon, dress, job code is part of the layout.
    uint8_t r[56] = {};
    WriteGameHeader(r, kGameMagic, 10, sizeof r, g_PacketSeq);
    char16_t name[21] = {};
    if (CGUIIMEEditBox* box = NameBox(*this)) box->GetText(name);
    WriteNameField(r + 12, name);
    r[32] = static_cast<uint8_t>(m_nNewBody);
    const int32_t values[5] = {m_nNewEyeItem, m_nNewHairItem, m_nNewWeaponItem, m_nNewDressItem, m_nNewJobCode};
    std::memcpy(r + 36, values, sizeof values);
    return g_CharSelServer.SendReq10(r);
}

// The callers here use mode 1 for the creation screen and mode 2 for the character list. The
// current page goes along at offset 16, after two bytes left zero.
int MyCharSelect::SendScreenRequest(int mode, int subMode) {
    uint8_t r[20] = {};
    WriteGameHeader(r, kGameMagic, 11, sizeof r, g_PacketSeq);
    r[12] = static_cast<uint8_t>(mode);
    r[13] = static_cast<uint8_t>(subMode);
    const int32_t page = m_nCharPage;
    std::memcpy(r + 16, &page, 4);
    return g_CharSelServer.SendReq11(r);
}

// Sends m_szNewName, not the text in the edit box, so the name must have been copied there first.
int MyCharSelect::SendNameCheck() {
    uint8_t r[32] = {};
    WriteGameHeader(r, kGameMagic, 12, sizeof r, g_PacketSeq);
    WriteNameField(r + 12, m_szNewName);
    return g_CharSelServer.SendReq12(r);
}

// Unlike the requests above, this one and the move request pass 0 to the header in place of
// g_PacketSeq.
int MyCharSelect::SendPageRequest(int page) {
    uint8_t r[16] = {};
    WriteGameHeader(r, kGameMagic, 1030, sizeof r, 0);
    const int32_t p = page;
    std::memcpy(r + 12, &p, 4);
    return g_CharSelServer.SendReq1030(r);
}

int MyCharSelect::SendMoveRequest(int slot, int newSlot) {
    uint8_t r[16] = {};
    WriteGameHeader(r, kGameMagic, 1032, sizeof r, 0);
    r[12] = static_cast<uint8_t>(slot);
    r[13] = static_cast<uint8_t>(newSlot);
    r[14] = r[15] = 0xFF;
    return g_CharSelServer.SendReq1032(r);
}

// ---- keys ----

void MyCharSelect::OnKeyDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (!m_bInitialised) return;
    // The dialog gets the key without ending the method, so End (0x23) and Home (0x24) set their
    // flags even while it is shown. OnKeyUp clears them.
    if (m_NoticeDialog.IsVisible()) m_NoticeDialog.MsgProc(wnd, msg, wp, lp);
    if (wp == 0x23) g_bCountKeyEnd = 1;
    if (wp == 0x24) g_bCountKeyHome = 1;
}

void MyCharSelect::OnKeyUp(plat::win::Wnd, uint32_t, uintptr_t wp, intptr_t) {
    if (!m_bInitialised) return;
    if (wp == 0x23) g_bCountKeyEnd = 0;
    if (wp == 0x24) g_bCountKeyHome = 0;
}

// ---- mouse ----

void MyCharSelect::OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (!m_bInitialised || !charsel::HasProject()) return;
    // The message box comes before the countdown test, so it can be answered while the intro still
    // blocks all other clicks.
    if (g_MessageBoxDialog.IsVisible()) {
        PassIfInside(g_MessageBoxDialog, wnd, msg, wp, lp, x, y);
        return;
    }
    if (m_nIntroCountdown > 0) return;
    if (m_NoticeDialog.IsVisible()) {
        PassIfInside(m_NoticeDialog, wnd, msg, wp, lp, x, y);
        return;
    }
    PassIfInside(m_NameDialog, wnd, msg, wp, lp, x, y);
    const RECT& view = g_pProject->GetMap()->GetViewRect();

    for (jObject_Object& o : g_pProject->m_ObjectPool5) {
        if (!o.m_bActive) continue;
        const int32_t k = o.m_nKind;
        // The first group reacts whenever it is active, the second only when it is also shown. A
        // button at action 0 is left alone; the others under the pointer go to action 2.
        const bool always = Among(k, {20001, 20002, 20010, 20011, 20014, 20032, 20036}) || (k >= 20047 && k <= 20054);
        const bool whenEnabled = Among(k, {20013, 20033, 20034}) && o.m_bShow;
        if ((always || whenEnabled) && o.HitTestPoint(view, x, y) && o.GetAction() != 0) o.ChangeAction(2);
    }

    for (jObject_Object& o : g_pProject->m_ObjectPool5) {
        if (!o.m_bActive || (o.m_nKind != charsel::kMoveLeft && o.m_nKind != charsel::kMoveRight)) continue;
        if (!o.HitTestPoint(view, x, y)) continue;
        const int s = m_nSelectedSlot;
        const uint8_t* e = CharEntry(s);
        if (!e) break;  // nothing selected: nothing to move
        const bool left = o.m_nKind == charsel::kMoveLeft;
        const uint8_t* n = CharEntry(left ? s - 1 : s + 1);
        // An entry with a level but a zero kNormal byte can neither move nor be moved past. An
        // entry at level 0 does not count, and a missing neighbour is accepted as null.
        auto sealed = [](const uint8_t* entry) {
            return entry && entry[charentry::kNormal] == 0 && entry[charentry::kLevel] != 0;
        };
        if (sealed(e) || sealed(n)) {
            charsel::Box(1150122);
        } else if ((left && s == 0) || (!left && (!n || n[charentry::kOpened] == 0))) {
            charsel::Box(1150121);
        } else {
            // Moving right from slot 4 sends 4 and 5 and selects 5 at once, without waiting for a
            // reply. The break below ends the search, so one click makes at most one move.
            const int to = left ? s - 1 : s + 1;
            SendMoveRequest(s, to);
            m_nSelectedSlot = to;
            o.ChangeAction(2);
        }
        break;
    }

    for (int i = 0; i < kPlayerPool; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // A server id of -1 marks a figure tied to no list entry. Otherwise the id is the slot,
        // and it is this, not the pool index, that gets selected.
        if (!p || !p->m_bActive || !p->m_bShow || p->m_nServerId == -1) continue;
        const int slot = p->m_nServerId;
        if (slot < 0 || slot >= kCharEntries) continue;
        const int px = charsel::PreviewX(slot), py = charsel::kPreviewY;
        // The clickable box reaches 50 to each side, 80 up and 5 down from the preview point: with
        // px at 300, x from 250 to 350 hits.
        if (x >= px - 50 && x <= px + 50 && y >= py - 80 && y <= py + 5) {
            m_nSelectedSlot = slot;
            charsel::EnableButton(*this, charsel::kStartButton, true);
        }
    }
}

void MyCharSelect::OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (!m_bInitialised || !charsel::HasProject()) return;
    if (RouteToShownBox(m_NoticeDialog, wnd, msg, wp, lp, x, y)) return;
    PassIfInside(m_NameDialog, wnd, msg, wp, lp, x, y);
    if (m_SubDialog.IsVisible()) {
        PassIfInside(m_SubDialog, wnd, msg, wp, lp, x, y);
        return;
    }
    const RECT& view = g_pProject->GetMap()->GetViewRect();
    if (m_pDeleteCancel && m_pDeleteCancel->HitTestPoint(view, x, y)) {
        ButtonSound();
        charsel::Box(109016, 31117);
    }

    const int lastPage = g_nOpenSlotCount < 13 ? 4 : 2;
    auto playersToNormal = [&] {
        for (int i = 0; i < kCharEntries; ++i)
            if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive && p->m_bShow) p->ChangeAction(0);
    };
    // Picked once before the loop, so a button that changes the sub-screen does not bring in the
    // new screen's handler during the same click. An index out of range falls back to entry 0.
    ObjectHandler click = m_aClickHandler[m_nSubScreen >= 0 && m_nSubScreen < kSubScreens ? m_nSubScreen : 0];
    for (jObject_Object& o : g_pProject->m_ObjectPool5) {
        if (!o.m_bActive) continue;
        const bool on = o.HitTestPoint(view, x, y);
        switch (o.m_nKind) {
        case 20001:
            // Only a fully faded-in panel can be left; a back click during a fade does nothing.
            if (on && m_fPanelAlpha == 255.0f) {
                ButtonSound();
                if (m_nSubScreen == 4) {
                    SwitchScene(kSceneCharSelect, kPhaseReturn);
                    if (g_pParticleManager) g_pParticleManager->Clear();
                    charsel::EnableButton(*this, charsel::kStartButton, false);
                    m_nCharPage = 1;
                }
                OnBackButton(&o);
            }
            break;
        case 20012:
            if (on) {
                ButtonSound();
                g_Log.WriteW(u"End at Login Window");
                g_Log.WriteW(u"[END]");
                SetGameExit(1);
            }
            break;
        case charsel::kStartButton:
            if (on) {
                const uint8_t* e = CharEntry(m_nSelectedSlot);
                // The tests run from the general to the particular: no characters at all, none
                // selected, then one with a delete time set. Only a character that passes all
                // three starts the game.
                if (CharCount() == 0) charsel::Box(100211);
                else if (!e) charsel::Box(1150076);
                else if (charsel::ReadU32(e + charentry::kDeleteTime) != 0) charsel::Box(109017, 31116);
                else if (o.HitTestPoint(view, x, y)) StartGame();
            }
            break;
        case charsel::kPageLeft:
            if (on) {
                o.ChangeAction(0);
                // Going from page 2 to 1 turns the left arrow off and the right one on. The
                // received flag is cleared before the new page is requested, and the start button
                // is disabled until a figure is clicked again.
                if (m_nCharPage != 1) {
                    m_nCharPage = m_nCharPage - 1 < 1 ? 1 : m_nCharPage - 1;
                    m_bCharListReceived = 0;
                    charsel::EnableButton(*this, charsel::kStartButton, false);
                    if (m_nCharPage == 1) {
                        charsel::EnableButton(*this, charsel::kPageLeft, false);
                        charsel::EnableButton(*this, charsel::kPageRight, true);
                    }
                    if (m_nCharPage == lastPage) charsel::EnableButton(*this, charsel::kPageRight, false);
                    SendPageRequest(m_nCharPage);
                    playersToNormal();
                }
            }
            break;
        case charsel::kPageRight:
            // Unlike the left arrow, this one needs screen mode 2. With lastPage at 4, page 3 goes
            // to 4 and swaps the arrows, while a click on page 4 changes nothing. Pages in between
            // leave the arrows to OnCreateCharacterAck.
            if (on && m_nScreenMode == 2) {
                o.ChangeAction(0);
                if (m_nCharPage < lastPage) {
                    m_nCharPage = m_nCharPage + 1 > lastPage ? lastPage : m_nCharPage + 1;
                    m_bCharListReceived = 0;
                    charsel::EnableButton(*this, charsel::kStartButton, false);
                    if (m_nCharPage == lastPage) {
                        charsel::EnableButton(*this, charsel::kPageLeft, true);
                        charsel::EnableButton(*this, charsel::kPageRight, false);
                    }
                    playersToNormal();
                    SendPageRequest(m_nCharPage);
                }
            }
            break;
        default:
            break;
        }
        // The handler is given every active object this pass reaches, hit or not, so it must do
        // its own hit test. True ends the pass.
        if (click && (this->*click)(&o)) break;
    }

    // On the creation screen each release dresses the figure again, since a handler above may have
    // changed the body or an item. The first player object with server id -1 is taken as the
    // figure.
    if (m_nScreenMode == 3) {
        for (int i = 0; i < kCharEntries; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (!p || p->m_nServerId != -1) continue;
            p->m_nKind = m_nNewBody == 1 ? 1001 : 1002;
            for (int32_t item : {m_nNewEyeItem, m_nNewHairItem, m_nNewWeaponItem, m_nNewDressItem})
                SetPreviewItem(p, item);
            break;
        }
    }

    for (jObject_Object& o : g_pProject->m_ObjectPool5) {
        if (!o.m_bActive || !o.HitTestPoint(view, x, y)) continue;
        switch (o.m_nKind) {
        case 20002: {
            if (g_pParticleManager) g_pParticleManager->Clear();
            ChoiceSound();
            for (int i = 0; i < kPlayerPool; ++i)
                if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bShow && p->m_nServerId == -1)
                    p->m_bShow = false;
            SendScreenRequest(2, 0);
            m_nScreenMode = 2;
            EmptyNameBox(*this);
            m_nSelectedSlot = -1;
            charsel::EnableButton(*this, charsel::kStartButton, false);
            if (m_nCharPage == 1 || m_nCharPage == 2) ShowCharacterPage(m_nCharPage);
            break;
        }
        case 20009:
            if (m_nSubScreen == 0) {
                ConfirmServer();
                break;
            }
            if (m_nIntroCountdown >= 1) break;
            ButtonSound();
            if (const _CHANNEL_INFO* c = SelectedChannel()) {
                const bool busy = charsel::IsBusy(*c);
                const bool closed = c->byState == 0 || c->byState == 2;
                // With a grade of 0, a busy open channel is refused, and a closed one is refused
                // unless g_nLaunchMode is 1. A grade above 0 passes despite the message, but state
                // 0 in launch mode 0 stops every account.
                bool allowed = !busy && !closed;
                if (busy) charsel::Box(1150085);
                if (closed) {
                    charsel::Box(1150099);
                    allowed = g_nLaunchMode == 1;
                }
                if ((g_nAccountGrade > 0 || allowed) && !(g_nLaunchMode == 0 && c->byState == 0)) {
                    if (g_nAccountGrade < 1 && m_nChannelIndex == 4) {
                        charsel::Box(1150099);
                    } else if (!SelectChannel()) {
                        // A refused channel takes the closing back and shows the panel at full
                        // alpha, so that another can be chosen.
                        m_bChannelScreenClosing = false;
                        m_bChannelScreenShown = true;
                        m_fPanelAlpha = 255.0f;
                    }
                }
            } else {
                charsel::Box(1150073);
            }
            break;
        case 20014:
            ButtonSound();
            m_bJobScreenClosing = true;
            m_bJobPreviewRun = 0;
            ChoiceSound();
            if (CharCount() < 13) {
                SendScreenRequest(1, 0);
                m_bOpenCreate = 1;
                LeaveSubScreen(3);
                EnterSubScreen(5);
            } else {
                charsel::Box(1022032);
            }
            break;
        case 20032: {
            ButtonSound();
            o.ChangeAction(2);
            char16_t text[41] = {};
            if (CGUIIMEEditBox* box = NameBox(*this)) box->GetText(text);
            ReplaceImeWords(text, 41);
            // Only the first 20 characters count. This copy is what SendNameCheck sends and what
            // CreateCharacter later compares with the edit box.
            for (int i = 0; i < 20; ++i) m_szNewName[i] = text[i];
            m_szNewName[20] = 0;
            const int r = CheckCharName(m_szNewName, 1, 1);
            if (r == 1) SendNameCheck();
            else charsel::Box(NameRefusalText(r));
            break;
        }
        case 20051:
        case 20052:
            // Ends the whole method, so the dialogs below do not get the message either.
            return;
        default:
            break;
        }
    }
    // Neither box was visible when the button handling began, so one shown here was opened by this
    // very click. It gets the release too if the pointer lies inside it.
    if (g_MessageBoxDialog.IsVisible()) PassIfInside(g_MessageBoxDialog, wnd, msg, wp, lp, x, y);
    if (m_NoticeDialog.IsVisible()) PassIfInside(m_NoticeDialog, wnd, msg, wp, lp, x, y);
}

void MyCharSelect::OnLButtonDblClk(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (!m_bInitialised || !charsel::HasProject()) return;
    if (m_NoticeDialog.IsVisible() || m_nIntroCountdown > 0) return;
    if (g_MessageBoxDialog.IsVisible()) {
        PassIfInside(g_MessageBoxDialog, wnd, msg, wp, lp, x, y);
        return;
    }
    const ObjectHandler handler = m_aMouseHandler[m_nSubScreen >= 0 && m_nSubScreen < kSubScreens ? m_nSubScreen : 0];
    // Inactive objects are handed over too, unlike on a release, so a handler has to test
    // m_bActive itself.
    if (handler)
        for (jObject_Object& o : g_pProject->m_ObjectPool5)
            if ((this->*handler)(&o)) break;
    PassIfInside(m_NameDialog, wnd, msg, wp, lp, x, y);
    if (g_MessageBoxDialog.IsVisible()) PassIfInside(g_MessageBoxDialog, wnd, msg, wp, lp, x, y);
    if (m_NoticeDialog.IsVisible()) PassIfInside(m_NoticeDialog, wnd, msg, wp, lp, x, y);
}

void MyCharSelect::OnMouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (!m_bInitialised || !charsel::HasProject()) return;
    if (RouteToShownBox(m_NoticeDialog, wnd, msg, wp, lp, x, y)) return;
    PassIfInside(m_NameDialog, wnd, msg, wp, lp, x, y);
}

// ---- operations ----

void MyCharSelect::StartGame() {
    if (GetServerIndex() != m_nServerMirror) return;
    PlayEffectSound(548, kStartSound);
    if (g_nScene.load() != kSceneCharSelect || g_nScenePhase.load() != kPhaseRun) return;
    const uint8_t* e = CharEntry(m_nSelectedSlot);
    if (!e) {
        charsel::Box(1150076);
        return;
    }
    char name[21] = {};
    // A stored name can fill all 20 bytes; the zeroed 21st then ends the string for the
    // conversion.
    std::memcpy(name, e + charentry::kName, 20);
    AnsiToWide(g_szCharacterName, name, plat::text::kCpAnsi, kCharacterNameChars + 1);
    SetScenePhase(kPhaseFadeOut);
}

bool MyCharSelect::SelectChannel() {
    const int s = m_nServerIndex;
    _CHANNEL_INFO* c = SelectedChannel();
    if (!c || c->byState == 0) {
        charsel::Box(s < 0 ? 1150044 : !c ? 1150073 : 1150113);
        return false;
    }
    if (c->byState == 1) {
        const int users = static_cast<int16_t>(c->dwUsers);
        const int capacity = static_cast<int16_t>(c->wCapacity);
        // With a capacity of 100, accounts without a grade are refused from 90 users and those
        // with a grade above 0 from 95.
        if (users >= capacity - capacity / 10 && !(g_nAccountGrade > 0 && users < capacity - 5)) {
            charsel::Box(1150085);
            return false;
        }
    } else if (c->byState != 2 || g_nAccountGrade <= 0) {
        // Reached in state 2 without a grade, and in states other than 0, 1 and 2. True here only
        // lets the caller go on: no CPacketSelectServer has been sent.
        m_nSelectedSlot = -1;
        return true;
    }
    g_nSelectedServerCode = c->byServerCode;
    CPacketSelectServer select;
    select.m_wServerCode = c->byServerCode;
    select.m_wChannelCode = c->byChannelCode;
    g_ChannelServer.SendMessage(select);
    m_nSelectedSlot = -1;
    return true;
}

bool MyCharSelect::CreateCharacter() {
    if (m_bCreateDone) return false;
    if (!m_bNameChecked) {
        charsel::Box(1022053);
        return false;
    }
    ButtonSound();
    char16_t text[21] = {};
    if (CGUIIMEEditBox* box = NameBox(*this)) box->GetText(text);
    // The name check covered m_szNewName. If the box was edited since, its result says nothing
    // about the new text, so the box is emptied and the player starts over.
    if (std::u16string(text) != std::u16string(m_szNewName)) {
        charsel::Box(1150087);
        EmptyNameBox(*this);
        return false;
    }
    if (g_nAccountGrade <= 0) {
        const int r = CheckNameText(text, 1);
        if (r != 1) {
            charsel::Box(NameRefusalText(r));
            return false;
        }
    }
    // Set before sending, so that the reply takes the new-character branch of OnCreateCharacterAck
    // and not the page branch.
    m_bCreatePending = 1;
    SendCreateRequest();
    SetScenePhase(kPhaseWaitReply);
    if (g_pProject)
        for (jObject_Object& o : g_pProject->m_ObjectPool5)
            if (Among(o.m_nKind, {charsel::kStartButton, charsel::kPageLeft, charsel::kPageRight})) {
                o.m_bShow = false;
                break;
            }
    return true;
}

// Allowed up to 12 existing characters. Nothing is built here: m_bOpenCreate makes
// OnCreateCharacterAck set up the creation screen when the reply comes.
void MyCharSelect::RequestCreateScreen() {
    ChoiceSound();
    if (CharCount() < 13) {
        SendScreenRequest(1, 0);
        m_bOpenCreate = 1;
    } else {
        charsel::Box(1022032);
    }
}

void MyCharSelect::OpenNamePrompt(jObject* object) {
    if (!object || !charsel::HasProject()) return;
    if (!object->HitTestPoint(g_pProject->GetMap()->GetViewRect(), charsel::MouseX(), charsel::MouseY())) return;
    ChoiceSound();
    const uint8_t* e = CharEntry(m_nSelectedSlot);
    if (!e) {
        charsel::Box(1022044);
        return;
    }
    if (charsel::ReadU32(e + charentry::kDeleteTime) != 0) {
        charsel::Box(109018);
        return;
    }
    if (CGUIStatic* s = m_NoticeDialog.GetStatic(kNoticeTextId))
        s->SetText(IsOrxService() ? u"닉네임을 입력하세요." : GetStringText(100212));
    // Focus is dropped first and given to the emptied edit box last, once the dialog is visible,
    // so that typing goes there.
    CGUIDialog::ClearFocus();
    m_NoticeDialog.SetVisible(true);
    if (CGUIIMEEditBox* box = m_NoticeDialog.GetIMEEditBox(kNoticeEditId)) {
        box->m_nWidthLimit = 230;
        box->m_nByteLimit = 20;
        box->Clear();
        m_NoticeDialog.RequestFocus(box);
    }
}

// Handles the replies to two requests, told apart by m_bCreatePending. When it is clear, the reply
// carries a page number at offset 16; when it is set, the reply's bytes are not read. Without a
// project the flag is still cleared, or a later page reply would be taken for a new character.
void MyCharSelect::OnCreateCharacterAck(const uint8_t* reply) {
    if (!reply) return;
    if (!g_pProject) {
        m_bCreatePending = 0;
        return;
    }
    if (!m_bCreatePending) {
        const int32_t page = charsel::ReadI32(reply + 16);
        if (page < 1) {
            charsel::Box(1150100);
            return;
        }
        // A page beyond the list's four is shown as the first.
        const int shown = page > 4 ? 1 : page;
        ShowCharacterPage(shown);
        m_nCharPage = shown;
        if (m_bOpenCreate) {
            m_nScreenMode = 3;
            m_bNameChecked = 0;
            for (jObject_Player& p : g_pProject->m_Players)
                if (p.m_bShow && p.GetAction() == 9) p.ChangeAction(0);
            m_nSelectedSlot = -1;
            int keep = -1;
            // Picks the last object that is active, hidden and tied to no slot as the creation
            // figure, and deactivates the others. With none found, keep stays -1 and all are
            // deactivated.
            for (int i = 0; i < kPlayerPool; ++i) {
                jObject_Player* p = g_pProject->GetPlayer(i);
                if (p->m_bActive && !p->m_bShow && p->m_nServerId == -1) keep = i;
            }
            for (int i = 0; i < kPlayerPool; ++i)
                if (i != keep) g_pProject->GetPlayer(i)->m_bActive = false;
            m_nPreviewPlayer = keep;
            if (jObject_Player* p = g_pProject->GetPlayer(keep)) {
                p->m_nBody = 1;
                p->m_nKind = 1001;
                p->m_bShow = true;
                p->ChangeAction(0);
                p->m_szName.Clear();
                p->m_szLine.Clear();
                p->SetScale(5.0f);
                p->SetSpeed(20.0f);
                p->m_nServerId = -1;
                for (int32_t item : {m_nNewEyeItem, m_nNewHairItem, m_nNewWeaponItem, m_nNewDressItem})
                    SetPreviewItem(p, item);
                m_nHairPage = m_nEyePage = 0;
                p->SetPos(530.0, 500.0);
                p->SetDirection(1);
            }
            // A new creation may start whether or not a preview figure could be stood up:
            // left set, the flag would refuse every creation request from now on.
            m_bCreateDone = 0;
            EmptyNameBox(*this);
            if (CGUIIMEEditBox* box = NameBox(*this)) m_NameDialog.RequestFocus(box);
            if (g_pParticleManager) g_pParticleManager->Clear();
            m_bOpenCreate = 0;
        }
        const int page2 = m_nCharPage;
        // Runs for the list and for creation alike: page 1 turns the left arrow off, page 4 the
        // right one.
        charsel::EnableButton(*this, charsel::kPageLeft, page2 != 1);
        charsel::EnableButton(*this, charsel::kPageRight, page2 != 4);
        charsel::EnableButton(*this, charsel::kStartButton, false);
    } else {
        // The new character takes the first free place of the shown page.
        // The shown page's three previews are the first three player objects, in slot order.
        const int page = m_nCharPage >= 1 && m_nCharPage <= 4 ? m_nCharPage : 1;
        for (int i = 0; i < 3; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (!p) break;
            p->m_bActive = true;
            p->m_bShow = true;
            if (p->m_nServerId != -1) continue;
            // Three slots make a page: on page 2 the second object, i = 1, gets slot 4.
            const int slot = (page - 1) * 3 + i;
            // The entry is filled in locally from the same choices that were sent, so the new
            // character appears without the list being requested again.
            uint8_t* e = CharEntry(slot);
            if (!e) break;
            using namespace charentry;
            char16_t name[21] = {};
            if (CGUIIMEEditBox* box = NameBox(*this)) box->GetText(name);
            WriteNameField(e + kName, name);
            e[kBody] = static_cast<uint8_t>(m_nNewBody);
            e[kLevel] = 1;
            e[44] = e[45] = e[46] = e[47] = 0xFF;
            e[kMapA] = e[kMapA + 1] = e[kMapB] = e[kMapB + 1] = 0;
            const uint16_t pos[2] = {200, 500};
            std::memcpy(e + kPosX, pos, 4);
            const int32_t zero = 0;
            // Eye, hair, weapon and dress go to offsets 60, 64, 80 and 92; the fields at 72, 84
            // and 88 are set to zero.
            std::memcpy(e + 60, &m_nNewEyeItem, 4);
            std::memcpy(e + 64, &m_nNewHairItem, 4);
            std::memcpy(e + 80, &m_nNewWeaponItem, 4);
            std::memcpy(e + 92, &m_nNewDressItem, 4);
            for (int off : {72, 84, 88}) std::memcpy(e + off, &zero, 4);
            const int32_t count = CharCount() + 1;
            std::memcpy(m_CharList + 12, &count, 4);
            // The slot replaces the -1, which marks the object as taken and lets OnLButtonDown
            // select it.
            p->m_nServerId = slot;
            p->SetDirection(1);
            p->SetPos(charsel::PreviewX(slot), charsel::kPreviewY);
            break;
        }
        // Cleared even when no free place was found, so the next reply is read as a page again.
        m_bCreatePending = 0;
    }
    RecountOpenSlots();
}
