/*
 * Runs the server-select and character-select scenes from one object, which FadeIn, FadeOut and
 * Return move between scenes and phases. A server list is flattened into m_aServerTable, and the
 * channel accessors read it through the selected server and channel indices. Character packets are
 * copied into m_CharList, and three of its entries at a time become preview figures among the
 * project's players. Selection, page and open-slot count are derived from that buffer, so code
 * that changes the entries also rebuilds or recounts them. Run is separate from this flow: it
 * draws a waiting notice under the device lock.
 */
#include "scenes/MyCharSelect.h"

#include <cstdio>
#include <cstring>

#include "core/SceneState.h"
#include "core/QuitFlag.h"
#include "core/ScreenSize.h"
#include "media/text/FontSlots.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "data/CEtbTable.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "media/text/jFontManager.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "net/CPacket.h"
#include "net/GameHeader.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/GfxDevice.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "core/MousePosition.h"
#include "scenes/CMyChapter.h"
#include "media/device/BaseSpriteSet.h"
#include "protocol/LoginState.h"
#include "scenes/MyCharSelectShared.h"
#include "scenes/Scenes.h"
#include "tables/StringTbl.h"
#include "ui/GuiEventWindows.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "ui/events/GuiEventDispatch.h"

MyCharSelect g_MyCharSelect;
// Derived from the entries in m_CharList; RecountOpenSlots has to run after a change to their
// opened flags.
int g_nOpenSlotCount = 0;
uint8_t g_nSelectedServerCode = 0;
bool g_bInCharacterStage = false;
uint8_t g_bEnteringWorld = 0;
uint8_t g_bCountKeyHome = 0, g_bCountKeyEnd = 0;
bool g_bPlayLoginMusic = false;
char16_t g_szCharacterName[kCharacterNameChars + 1] = {};

CGUIDialog* GetCharCreateDialog() { return &g_MyCharSelect.m_NameDialog; }

namespace {

constexpr int kNameDialogId = 30010, kNameBoxId = 30011;
constexpr int kNoticeDialogId = 18606, kNoticeStaticId = 18601, kNoticeBoxId = 18602;
constexpr int kNoticeOkId = 18607, kNoticeCancelId = 18608;
using charsel::kStartButton, charsel::kPageLeft, charsel::kPageRight, charsel::kMoveLeft, charsel::kMoveRight;
constexpr int kMotionSetFirst = 1001, kMotionSetSecond = 1002;
// The figure of an empty place: the first body's starting dress.
constexpr int32_t kDefaultBodyItem = 8110011;

// The record's text fields are zero-terminated within their width, but a packet need not be.
void CopyNarrowField(char16_t* out, int outChars, const uint8_t* field, int width) {
    // The buffer starts zeroed and takes at most 63 of its 64 bytes, so the text handed on is
    // terminated even when the field fills its whole width.
    char narrow[64] = {};
    std::memcpy(narrow, field, static_cast<size_t>(width < 63 ? width : 63));
    AnsiToWide(out, narrow, plat::text::kCpAnsi, outChars);
}

void MakeEmptyList(uint8_t* record) {
    // Clearing comes before the header is written, since the other order would wipe the header.
    // The zeroed body reads as no opened places and no last-played character.
    std::memset(record, 0, kCharListBytes);
    WriteGameHeader(record, kGameMagic, 9, kCharListBytes, 0);
}

}  // namespace

namespace charsel {

bool IsBusy(const _CHANNEL_INFO& c) {
    // Multiplying both sides avoids a rounded percentage: with a capacity of 1000 the channel is
    // busy from 900 users on. The 64-bit casts keep the products from overflowing. A capacity of 0
    // in state 1 counts as busy, because 0 >= 0 holds.
    return c.byState == 1 && static_cast<uint64_t>(c.dwUsers) * 10 >= static_cast<uint64_t>(c.wCapacity) * 9;
}

bool HasProject() { return g_pProject && g_pProject->GetMap(); }

void Box(int textId, int kind) {
    ShowMessageBox(std::u16string(GetStringText(textId)), kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

void EnableButton(MyCharSelect& scene, int32_t kind, bool enabled) {
    // This sets m_bShow, while ShowSceneButton sets m_bActive; the two flags are separate, so one
    // call does not undo the other.
    if (jObject_Object* o = scene.FindSceneButton(kind)) o->m_bShow = enabled;
}

int MouseX() { return g_nMouseX; }
int MouseY() { return g_nMouseY; }

}  // namespace charsel

MyCharSelect::MyCharSelect() : m_NameDialog(kNameDialogId), m_NoticeDialog(kNoticeDialogId) {
    ResetSubScreens();
    std::memset(m_aServerTable, 0, sizeof m_aServerTable);
    MakeEmptyList(m_CharList);
}

MyCharSelect::~MyCharSelect() {
    // Run reads a member of this object, so a running thread is stopped before anything is torn
    // down.
    if (IsRunning()) Stop();
    ReleaseSceneSprites();
    ReleaseSubScreens();
    m_ChannelExp.clear();
}

void MyCharSelect::ReleaseSceneSprites() {
    // Going through the addresses of the members lets the loop null each pointer after deleting
    // it. Init and the destructor both come here, and a second pass then deletes only null
    // pointers.
    for (jMotion** m : {&m_pMotion2Btn, &m_pMotion3Btn}) {
        delete *m;
        *m = nullptr;
    }
    for (jSprite** s : {&m_pOtnLeft, &m_pOtnRight, &m_pReviewImage, &m_pArrowBack, &m_pCharSlotBack}) {
        delete *s;
        *s = nullptr;
    }
}

// ---- lifecycle ----

void MyCharSelect::Init() {
    // Loading happens once per visit: while m_bInitialised is set a further call returns here, and
    // the flag is set only at the very end.
    if (m_bInitialised) return;
    // A later visit loads everything again; what an earlier one held is freed first.
    ReleaseSceneSprites();
    LoadSceneMotion(m_pMotion2Btn, u"./Image/Ui/Motion/2btn.mot");
    LoadSceneMotion(m_pMotion3Btn, u"./Image/Ui/Motion/3btn.mot");
    LoadSpriteByName(m_pOtnLeft, u"CCharOtnL.spr");
    LoadSpriteByName(m_pOtnRight, u"CCharOtnR.spr");
    LoadLayout();
    LoadSpriteByName(m_pReviewImage, u"Review_Image.spr");
    SetUpSubScreens();
    LoadSpriteByName(m_pArrowBack, u"static_arrowback.spr");
    LoadSpriteByName(m_pCharSlotBack, u"static_charslotback.spr");
    if (g_pParticleManager) g_pParticleManager->Clear();
    m_nScreenMode = 1;
    m_nServerCount = 0;
    // A server index above 0 survives a new visit, whereas the channel index below always goes
    // back to 0. The server count stays 0 until FillServerTable runs.
    if (m_nServerIndex <= 0) {
        m_nServerMirror = 0;
        m_nServerIndex = 0;
    }
    m_nChannelIndex = 0;
    BuildDialogs();
    if (g_pProject && g_pProject->GetMap()) g_pProject->GetMap()->SetCameraPos(0.0f, 0.0f);
    m_bNameChecked = 0;
    m_bInitialised = 1;
}

void MyCharSelect::BuildDialogs() {
    // Controls are added only while the dialog has none, so a later Init does not add them twice.
    // The name dialog below follows the same rule, which also means its location is taken from the
    // create origin only when it is built.
    if (m_NoticeDialog.GetControlCount() == 0) {
        CGUIDialog& d = m_NoticeDialog;
        d.SetCallback(OnGUIEvent);
        d.SetLocation(350, 300);
        jSprite* frame = &g_GUISprites[GUI_SPRITE_DIALOG_MESSAGE];
        // The dialog takes its size from frame 5 of the message sprite. With five frames or fewer,
        // or a frame without an image, SetSize is skipped.
        if (jSpriteFrame* f = frame->GetFrameCount() > 5 ? frame->GetFrame(5) : nullptr; f && f->m_pImage)
            d.SetSize(f->m_pImage->m_nWidth, f->m_pImage->m_nHeight);
        d.AddStatic(kNoticeStaticId, 36, 18, nullptr, 0, true);
        d.AddIMEEditBox(kNoticeBoxId, u"", 20, 180, 28, 41, 147, 13, true);
        d.AddButton(kNoticeOkId, 108, 59, &g_GUISprites[GUI_SPRITE_BTN_OK], 0, true);
        d.AddButton(kNoticeCancelId, 150, 59, &g_GUISprites[GUI_SPRITE_BTN_CANCEL], 0, true);
        d.UpdateBoundingBox();
        d.SetVisible(false);
        d.UpdateRects();
    }
    if (m_NameDialog.GetControlCount() == 0) {
        CGUIDialog& d = m_NameDialog;
        d.SetCallback(OnGUIEvent);
        d.SetSize(80, 12);
        d.AddIMEEditBox(kNameBoxId, u"", 12, 108, 20, 0, 113, 12, true);
        d.SetLocation(m_nCreateOriginX + 750, m_nCreateOriginY + 92);
        d.UpdateBoundingBox();
        d.SetVisible(true);
        d.UpdateRects();
    }
    if (CGUIIMEEditBox* box = m_NameDialog.GetIMEEditBox(kNameBoxId)) m_NameDialog.RequestFocus(box);
}

// Each call takes 20 off the screen alpha, and the phase moves to run once it reaches 0. Starting
// from 255 this needs 13 calls: twelve leave 15, and the thirteenth goes to -5 and is clamped to
// 0.
void MyCharSelect::FadeIn() {
    const int scene = g_nScene.load();
    if (scene == kSceneServerSelect) {
        g_nScreenAlpha -= 20;
        if (g_nScreenAlpha <= 0) {
            g_nScreenAlpha = 0;
            SetScenePhase(kPhaseRun);
            m_nScreenMode = 1;
        }
        g_bInCharacterStage = false;
    } else if (scene == kSceneCharSelect) {
        g_nScreenAlpha -= 20;
        if (g_nScreenAlpha <= 0) {
            g_nScreenAlpha = 0;
            SetScenePhase(kPhaseRun);
            m_nScreenMode = 2;
            g_nLoadFade = 254;
            g_nLoadFadeTick = 0;
            // The page is built only when the fade has ended, from the list already held in
            // m_CharList.
            ShowCharacterPage(m_nCharPage);
        }
        // The button state below is set again on every call of the fade, not just the last. The
        // start button stays hidden, and page 1 has no page to its left.
        if (jObject_Object* start = FindSceneButton(kStartButton)) start->m_bShow = false;
        if (m_nCharPage == 1) {
            if (jObject_Object* left = FindSceneButton(kPageLeft)) left->m_bShow = false;
            if (jObject_Object* right = FindSceneButton(kPageRight)) right->m_bShow = true;
        }
        g_bInCharacterStage = true;
    }
}

void MyCharSelect::Return() {
    if (g_nScene.load() != kSceneCharSelect) return;
    g_CharSelServer.Disconnect();
    SwitchScene(kSceneServerSelect, kPhaseChange);
}

// Server select is left at once on the first call. Character select is left only after
// FadeScreenOut returns true; until then each call ends early and the connection and previews stay
// as they are.
void MyCharSelect::FadeOut() {
    const int scene = g_nScene.load();
    if (scene == kSceneServerSelect) {
        g_ChannelServer.Disconnect();
        SwitchScene(kSceneCharSelect, kPhaseWaitData);
        g_nLoadFade = 1;
        g_nLoadFadeTick = 0;
        return;
    }
    if (scene != kSceneCharSelect) return;
    if (!FadeScreenOut(20)) return;
    g_CharSelServer.Disconnect();
    // The stage is entered directly when the resources are already loaded; otherwise the resource
    // scene comes first.
    SwitchScene(g_bResourcesLoaded > 0 ? kSceneStage : kSceneResource, kPhaseChange);
    plat::win::SetFocus(plat::win::MainWindow());
    if (const uint8_t* e = CharEntry(m_nSelectedSlot)) {
        uint16_t a, b;
        // The map fields lie at byte offsets inside a packed record, so they are copied out
        // instead of being read through a uint16_t pointer, which could be misaligned.
        std::memcpy(&a, e + charentry::kMapA, 2);
        std::memcpy(&b, e + charentry::kMapB, 2);
        if (a != 0 || b != 0) {
            g_nLoadFade = 1;
            g_nLoadFadeTick = 0;
        }
    }
    g_bEnteringWorld = 1;
    // The job previews are dropped on leaving for the world. Nulling the pointers keeps a later
    // delete of the same members harmless.
    for (int i = 0; i < kJobs; ++i) {
        delete m_apJobPreview[i];
        delete m_apJobMotion[i];
        delete m_apJobSprite[i];
        m_apJobPreview[i] = nullptr;
        m_apJobMotion[i] = nullptr;
        m_apJobSprite[i] = nullptr;
    }
}

void MyCharSelect::Quit() { SetGameExit(1); }

int MyCharSelect::Run() {
    plat::clock::Sleep(100);
    // The flag is tested after the sleep, so clearing it during those 100 ms already suppresses
    // this frame. The sleep also caps the drawing at about ten frames a second when Run is called
    // in a loop.
    if (!m_bWaitNotice.load() || !g_pD3DDevice || !g_pD3DDevice->GetDevice()) return 0;
    // One notice frame while the main thread loads and does not draw; the device's lock keeps
    // the frame whole against the loader's texture work.
    std::lock_guard lock(g_pD3DDevice->GetDevice()->Mutex());
    const int w = GetScreenWidth(), h = GetScreenHeight();
    SelectFontSlot(0);
    // The band is 46 high and starts 23 above the middle, so at a screen height of 600 it covers
    // 277 to 323.
    if (g_pWhiteSprite) g_pWhiteSprite->DrawStretch(0, 0, h / 2 - 23, w, 46, 1, 0xA0000000u);
    if (g_pFontManager) {
        g_pFontManager->DrawText(w / 2, h / 2 - 10, GetStringText(1030072), kTextDraw | kTextCentre | kTextOutline,
                                 1.0f, 0xFF64FF64u, 255, 0xFF000000u);
        g_pFontManager->Flush();
    }
    g_pD3DDevice->Present();
    plat::clock::Sleep(1);
    return 0;
}

// ---- accessors ----

_CHANNEL_INFO* MyCharSelect::Channel(int server, int channel) {
    // The range check here lets the accessors pass the current selection without testing it. For
    // an index out of range the setters then do nothing, and the getters return an empty string or
    // 0.
    if (server < 0 || server >= kServerRows || channel < 0 || channel >= kChannelColumns) return nullptr;
    return &m_aServerTable[server][channel];
}

_CHANNEL_INFO* MyCharSelect::SelectedChannel() { return Channel(m_nServerIndex, m_nChannelIndex); }

const _CHANNEL_INFO* MyCharSelect::SelectedChannel() const {
    // The cast only reuses the lookup of the non-const overload, which changes nothing.
    return const_cast<MyCharSelect*>(this)->SelectedChannel();
}

void MyCharSelect::SetChannelAddress(const char* address) {
    if (_CHANNEL_INFO* c = SelectedChannel())
        std::snprintf(c->szAddress, sizeof c->szAddress, "%s", address ? address : "");
}

void MyCharSelect::SetChannelPort(uint32_t port) {
    // Only the low 16 bits are stored, so 70000 would be kept as 4464.
    if (_CHANNEL_INFO* c = SelectedChannel()) c->wPort = static_cast<uint16_t>(port);
}

void MyCharSelect::SetChannelPort2(uint32_t port) {
    if (_CHANNEL_INFO* c = SelectedChannel()) c->wSecondPort = static_cast<uint16_t>(port);
}

const char* MyCharSelect::GetChannelAddress() const {
    const _CHANNEL_INFO* c = SelectedChannel();
    return c ? c->szAddress : "";
}

uint32_t MyCharSelect::GetChannelPort() const {
    const _CHANNEL_INFO* c = SelectedChannel();
    return c ? c->wPort : 0;
}

uint32_t MyCharSelect::GetChannelPort2() const {
    const _CHANNEL_INFO* c = SelectedChannel();
    return c ? c->wSecondPort : 0;
}

// ---- scene buttons ----

jObject_Object* MyCharSelect::FindSceneButton(int32_t kind) {
    // Looks through object pool 5 alone and returns the first object of that kind. It does not
    // test m_bShow or m_bActive, so hidden and inactive buttons are found too, which is what lets
    // the setters switch them on again.
    if (!g_pProject) return nullptr;
    for (jObject_Object& o : g_pProject->m_ObjectPool5)
        if (o.m_nKind == kind) return &o;
    return nullptr;
}

void MyCharSelect::ShowSceneButton(int32_t kind, int flag) {
    if (jObject_Object* o = FindSceneButton(kind)) o->m_bActive = flag != 0;
}

void MyCharSelect::SetSceneButtonAction(int32_t kind, int action) {
    if (jObject_Object* o = FindSceneButton(kind)) o->ChangeAction(action);
}

void MyCharSelect::SetSceneButtonColour(int32_t kind, uint32_t argb) {
    if (jObject_Object* o = FindSceneButton(kind)) o->m_dwColor = argb;
}

// A button names the object it is linked to by that object's kind id (-1: none).
jObject* MyCharSelect::GetLinkedObject(int32_t kind) {
    jObject_Object* o = FindSceneButton(kind);
    if (!o || o->m_nLinkId == -1) return nullptr;
    // The linked object is searched in the same pool as the button, so a link id that matches
    // nothing there gives null, and GetLinkedKind turns that into 0.
    return FindSceneButton(o->m_nLinkId);
}

int32_t MyCharSelect::GetLinkedKind(int32_t kind) {
    jObject* l = GetLinkedObject(kind);
    return l ? l->m_nKind : 0;
}

void MyCharSelect::ShowWaitMarks(int show) {
    ShowSceneButton(kMoveLeft, show);
    ShowSceneButton(kMoveRight, show);
}

void MyCharSelect::SetSceneButtonPos(int32_t kind, double x, double y) {
    if (jObject_Object* o = FindSceneButton(kind)) o->SetPos(x, y);
}

jObject_Object* MyCharSelect::AddSceneButton(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x,
                                             double y, int pool, int8_t direction) {
    // Without a project and a loaded map nothing is added, so callers must be ready for null.
    if (!g_pProject || !g_pProject->GetMap()) return nullptr;
    jObject_Object* o = g_pProject->AddObject(sprite, motion, kind, action, x, y, pool, 1, direction, 1.0f);
    if (!o) return nullptr;
    o->m_bShow = true;
    o->ChangeAction(action);
    return o;
}

jObject_Player* MyCharSelect::FindPreviewPlayer() {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < kCharEntries; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // An active figure with server id -1 is how BuildPreview marks an empty place; this
        // returns the first one, or null when all shown places are filled.
        if (p && p->m_bActive && p->m_nServerId == -1) return p;
    }
    return nullptr;
}

void MyCharSelect::LoadSceneSprite(jSprite*& slot, const char16_t* path) { LoadSprite(slot, path); }

void MyCharSelect::LoadSceneMotion(jMotion*& slot, const char16_t* path) { LoadMotion(slot, path); }

// ---- server table and channel sheet ----

void MyCharSelect::FillServerTable(const CSTLMap<int, _GROUP_INFO>& servers) {
    const size_t count = servers.Size();
    if (count > static_cast<size_t>(kServerRows))
        g_Log.Write("server list of %zu servers: only the first %d are kept", count, kServerRows);
    m_nServerCount = static_cast<int>(count < static_cast<size_t>(kServerRows) ? count : kServerRows);
    if (g_pProject)
        for (jObject_Object& o : g_pProject->m_ObjectPool7) o.m_bShow = false;
    // Only a list that arrives while the server scene is waiting for it starts the fade-in. A
    // later refresh replaces the table and leaves the phase alone.
    if (g_nScene.load() == kSceneServerSelect && g_nScenePhase.load() == kPhaseWaitReply) SetScenePhase(kPhaseFadeIn);
    // Without the clearing, cells of a longer earlier list would remain behind a shorter new one.
    // It also discards an address or port stored through the SetChannel methods.
    std::memset(m_aServerTable, 0, sizeof m_aServerTable);
    int i = 0;
    for (const auto& [code, group] : servers.Items()) {
        if (i >= kServerRows) break;
        int j = 0;
        for (const auto& [channelKey, info] : group->Channels.Items()) {
            if (j >= kChannelColumns) {
                g_Log.Write("server %d lists more than %d channels: the rest are dropped", code, kChannelColumns);
                break;
            }
            _CHANNEL_INFO& c = m_aServerTable[i][j];
            c.byState = info->byState;
            c.byServerCode = static_cast<uint8_t>(group->wServerCode);
            c.byChannelCode = static_cast<uint8_t>(info->wChannelCode);
            c.wCapacity = static_cast<uint16_t>(info->dwCapacity);
            c.dwUsers = info->dwUsers;
            c.wPort = static_cast<uint16_t>(info->dwPort);
            c.wSecondPort = static_cast<uint16_t>(info->dwSecondPort);
            c.byValue1 = static_cast<uint8_t>(info->dwValue1);
            c.wValue2 = static_cast<uint16_t>(info->dwValue2);
            // The precision limits the read to the source field, which may fill its width without
            // a terminator, and snprintf terminates the copy.
            std::snprintf(c.szAddress, sizeof c.szAddress, "%.*s", static_cast<int>(sizeof info->szAddress),
                          info->szAddress);
            // This runs after each cell because the selected one may be filled at any step. Once a
            // channel has been copied, the global ends as the selected cell's code, or 0 if that
            // cell received nothing.
            if (const _CHANNEL_INFO* sel = SelectedChannel()) g_nSelectedServerCode = sel->byServerCode;
            ++j;
        }
        ++i;
    }
}

void MyCharSelect::ClearChannelExp() { m_ChannelExp.clear(); }

void MyCharSelect::LoadChannelExp(const std::u16string& path) {
    // Clearing before the load means a file that fails to open leaves an empty list, not the rows
    // of the previous one.
    m_ChannelExp.clear();
    CEtbTable table;
    if (!table.Load(path)) {
        plat::dialog::MessageBox(u"error_Excel_channel", u"");
        return;
    }
    static const char16_t* const kByteColumns[8] = {u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I"};
    for (int r = 0; r < table.GetRowCount(); ++r) {
        ChannelExpRow row;
        row.wValue = static_cast<uint16_t>(table.GetInt(r, 0, u"A"));
        for (int k = 0; k < 8; ++k) row.abValues[k] = static_cast<uint8_t>(table.GetInt(r, 0, kByteColumns[k]));
        if (const char16_t* t = table.GetString(r, 0, u"J")) {
            int n = 0;
            // At most 63 characters are taken, which leaves the index for the terminator at 63 or
            // below.
            for (; t[n] && n < 63; ++n) row.szText[n] = t[n];
            row.szText[n] = 0;
        }
        m_ChannelExp.push_back(row);
    }
}

// ---- character list ----

uint8_t* MyCharSelect::CharEntry(int slot) {
    // Slots count from 0 here, while the last-played value and the slot in a removal reply count
    // from 1. The result points into m_CharList, so writing through it changes the held list.
    if (slot < 0 || slot >= kCharEntries) return nullptr;
    return m_CharList + kCharEntryOffset + slot * kCharEntryBytes;
}

const uint8_t* MyCharSelect::CharEntry(int slot) const { return const_cast<MyCharSelect*>(this)->CharEntry(slot); }

int MyCharSelect::CharCount() const { return charsel::ReadI32(m_CharList + 12); }

void MyCharSelect::RecountOpenSlots() {
    int n = 0;
    for (int i = 0; i < 12; ++i)
        if (CharEntry(i)[charentry::kOpened] == 1) ++n;
    g_nOpenSlotCount = n;
}

void MyCharSelect::ClearCharacterList() {
    MakeEmptyList(m_CharList);
    m_nSelectedSlot = -1;
    g_nOpenSlotCount = 0;
}

void MyCharSelect::ApplyCharacterList(const uint8_t* record) {
    if (!record) return;
    const int32_t count = charsel::ReadI32(record + 12);
    // The count is checked before the copy, so a refused record leaves the held list, selection
    // and page untouched. The caller has to supply kCharListBytes readable bytes.
    if (count < 0 || count > kCharEntries) {
        g_Log.Write("character list of %d characters refused", count);
        return;
    }
    // Kept because m_nCharPage may change below, while outside sub-screen 1 the page drawn again
    // is the one that was current on entry.
    const int pageBefore = m_nCharPage;
    std::memcpy(m_CharList, record, kCharListBytes);
    const int32_t last = charsel::ReadI32(record + kCharListLastOffset);
    int32_t page = charsel::ReadI32(record + kCharListPageOffset);
    if (page < 1 || page > 4) page = 1;
    if (m_nSubScreen == 1) {
        // A last-played value outside the list selects nothing.
        m_nSelectedSlot = last >= 1 && last <= kCharEntries ? last - 1 : -1;
        m_nCharPage = page;
        m_bCharListReceived = 1;
    }
    // Slot 4 gives 4 / 3 + 1 = page 2. No selection, -1, gives page 1, since integer division
    // rounds toward zero. Sub-screens 4 and 5 keep the page they had.
    if (m_nSubScreen != 4 && m_nSubScreen != 5) m_nCharPage = m_nSelectedSlot / 3 + 1;
    if (m_nCharPage < 1 || m_nCharPage > 4) m_nCharPage = 1;
    ShowCharacterPage(m_nSubScreen == 1 ? page : pageBefore);
}

// Adds one figure for a slot from its list entry. The pool is not cleared here, so callers reset
// the players first; otherwise the old figures would stand beside the new ones.
void MyCharSelect::BuildPreview(int slot, const uint8_t* e) {
    if (!g_pProject) return;
    using namespace charentry;
    const int k = slot % 3;
    // Slot 4 has k = 1 and stands at x 530. The three places, 330, 530 and 730, are the same
    // points g_CharSlotPos holds and have to change together with them.
    const double x = 330 + 200 * k, y = 529;
    const uint8_t body = e[kBody];
    const int32_t bodyItem = charsel::ReadI32(e + kBodyItem);
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    int set = kMotionSetSecond;
    if (body != 0) {
        sprite = GetAvatarSprite(bodyItem);
        motion = GetAvatarMotion(bodyItem);
        set = body == 1 ? kMotionSetFirst : kMotionSetSecond;
    }
    // An empty place (or a body the tables do not know) stands as the default figure.
    if (!sprite || !motion) {
        sprite = GetAvatarSprite(kDefaultBodyItem);
        motion = GetAvatarMotion(kDefaultBodyItem);
        set = kMotionSetSecond;
    }
    jObject_Player* p = g_pProject->AddPlayer(sprite, motion, set, 0, x, y, 1, 1, 5.0f);
    if (!p) return;
    const bool filled = body != 0;
    p->m_bActive = true;
    // An empty place still gets an active figure, only not shown and with server id -1.
    // FindPreviewPlayer depends on that pair of values, and RemoveCharacter finds a filled figure
    // by its slot number.
    p->m_bShow = filled;
    p->m_nServerId = filled ? slot : -1;
    p->ChangeAction(0);
    p->m_nBody = body;
    char16_t name[21] = {};
    // Twenty bytes of name at most give twenty characters, so the 21-element buffer keeps room for
    // the terminator.
    CopyNarrowField(name, 21, e + kName, 20);
    p->m_szName = name;
    p->m_szLine.Clear();
    p->m_nLevel = e[kLevel];
    p->SetJobSteps(e + kJob);
    p->m_byLook = e[kLook];
    p->SetScale(5.0f);
    p->SetSpeed(20.0f);
    p->SetDirection(1);
    for (int i = 0; i < 6; ++i) SetPreviewItem(p, charsel::ReadI32(e + kItems + 4 * i));
    const int32_t weapon = charsel::ReadI32(e + kWeapon);
    // A main weapon of 1 or more takes precedence, and the two alternatives are tried only without
    // it. Item ids of 0 need no test here because SetPreviewItem ignores them.
    if (weapon >= 1) {
        SetPreviewItem(p, weapon);
    } else {
        SetPreviewItem(p, charsel::ReadI32(e + kWeaponAltA));
        SetPreviewItem(p, charsel::ReadI32(e + kWeaponAltB));
    }
    SetPreviewItem(p, charsel::ReadI32(e + kItem100));
    SetPreviewItem(p, charsel::ReadI32(e + kItem88));
}

void MyCharSelect::ShowCharacterPage(int page) {
    if (!g_pProject) return;
    // The players are cleared even for a page outside 1 to 4, which therefore shows no figures but
    // still recounts the open slots.
    g_pProject->m_Players.ResetAll();
    if (page >= 1 && page <= 4) {
        const int32_t last = charsel::ReadI32(m_CharList + kCharListLastOffset);
        // Page 2 covers slots 3, 4 and 5.
        for (int slot = (page - 1) * 3; slot < page * 3; ++slot) {
            const uint8_t* e = CharEntry(slot);
            BuildPreview(slot, e);
            // The last-played value counts from 1, so 5 means slot 4. When that slot is on this
            // page it becomes the selection, or clears it if its level is 0. On other pages the
            // selection is left alone.
            if (slot + 1 == last) m_nSelectedSlot = e[charentry::kLevel] != 0 ? slot : -1;
        }
    }
    RecountOpenSlots();
    m_bPageShown = 1;
}

// Takes a reply with three entries, laid out from the same offset as in the full list, and stores
// them over the current page's slots. The character count and the selection stay unchanged.
void MyCharSelect::ApplyCharacterPage(const uint8_t* reply) {
    if (!reply) return;
    if (g_pProject) g_pProject->m_Players.ResetAll();
    // The page is brought into range before it is used as an index, because the entry pointer
    // below is not tested for null.
    if (m_nCharPage < 1 || m_nCharPage > 4) m_nCharPage = 1;
    for (int i = 0; i < 3; ++i) {
        const int slot = (m_nCharPage - 1) * 3 + i;
        uint8_t* e = CharEntry(slot);
        std::memcpy(e, reply + kCharEntryOffset + i * kCharEntryBytes, kCharEntryBytes);
        BuildPreview(slot, e);
    }
    RecountOpenSlots();
}

void MyCharSelect::RemoveCharacter(const uint8_t* reply) {
    if (!reply) return;
    // The reply names the slot from 1 to 12, so 12 clears slot 11; any other value changes
    // nothing.
    const int v = reply[12];
    if (v < 1 || v > 12) return;
    const int slot = v - 1;
    uint8_t* e = CharEntry(slot);
    std::memset(e, 0, kCharEntryBytes);
    // The memset also cleared the opened flag. Setting it again keeps the emptied place among the
    // open slots when they are recounted at the end.
    e[charentry::kOpened] = 1;
    const int32_t held = CharCount();
    // The count stops at 0, so a removal with no characters held cannot make it negative. It is
    // written back to byte 12, where CharCount reads it.
    const int32_t count = held > 0 ? held - 1 : 0;
    std::memcpy(m_CharList + 12, &count, 4);
    m_nSelectedSlot = -1;
    if (g_pProject) {
        for (int i = 0; i < kCharEntries; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            // The figure is found by the slot number BuildPreview gave it. If the slot's page is
            // not on display there is no match, and only the list data changes.
            if (!p || p->m_nServerId != slot) continue;
            p->ClearAvatar();
            p->m_nServerId = -1;
            p->SetDirection(1);
            p->SetSpeed(-20.0f);
            p->SetScale(5.0f);
            p->m_fMaxSpeed = 20.0f;
            p->ChangeAction(0);
            p->m_fAccel = -6.0f;
            p->m_bFlag = true;
            break;
        }
    }
    if (jObject_Object* start = FindSceneButton(kStartButton)) start->m_bShow = false;
    RecountOpenSlots();
    ShowWaitMarks(0);
}

namespace {
// The part layer a preview setter fills.
jMotionInstance* PreviewLayer(jObject_Player& p, int layer) {
    // The array is indexed by the kAvatar layer numbers, so its order has to follow theirs.
    jMotionInstance* const layers[kAvatarLayers] = {&p.m_AvatarDress,  &p.m_AvatarDress2,         &p.m_AvatarEye,
                                                    &p.m_AvatarFace,   &p.m_AvatarFace2,          &p.m_AvatarHair,
                                                    &p.m_AvatarMantle, &p.m_AvatarWeapon,         &p.m_AvatarHairAccessory,
                                                    &p.m_AvatarWeaponAcc};
    return layer >= 0 && layer < kAvatarLayers ? layers[layer] : nullptr;
}
}  // namespace

bool MyCharSelect::SetPreviewItem(jObject_Player* player, int32_t item) {
    if (!player || item == 0) return false;
    // Both ends of a range are inclusive. Item 8110011, the default body, lies in 8110000 to
    // 8209999 and so goes to the dress layer.
    struct Range {
        int32_t first, last;
        int layer;
    };
    // Tested in this order: the first range holding the id decides.
    static constexpr Range kRanges[] = {
        {8110000, 8209999, kAvatarDress},         {18110000, 18209999, kAvatarDress},
        {9510000, 9609999, kAvatarDress2},        {9110000, 9209999, kAvatarEye},
        {8710000, 8799999, kAvatarFace},          {9410000, 9509999, kAvatarFace2},
        {9010000, 9109999, kAvatarHair},          {8410000, 8509999, kAvatarMantle},
        {8010000, 8099999, kAvatarWeapon},        {9300000, 9399999, kAvatarWeapon},
        {7910000, 7949999, kAvatarWeapon},        {8000001, 8009999, kAvatarWeapon},
        {18010000, 18089999, kAvatarWeapon},      {17930000, 17959999, kAvatarWeapon},
        {8610000, 8689999, kAvatarHair},          {7300001, 7399999, kAvatarHairAccessory},
        {7410000, 7419999, kAvatarWeaponAcc},
    };
    for (const Range& r : kRanges) {
        if (item < r.first || item > r.last) continue;
        jSprite* s = GetAvatarSprite(item);
        jMotion* m = GetAvatarMotion(item);
        switch (r.layer) {
        case kAvatarDress: player->SetAvatarDress(s, m); break;
        case kAvatarDress2: player->SetAvatarDress2(s, m); break;
        case kAvatarEye: player->SetAvatarEye(s, m); break;
        case kAvatarFace: player->SetAvatarFace(s, m); break;
        case kAvatarFace2: player->SetAvatarFace2(s, m); break;
        case kAvatarHair: player->SetAvatarHair(s, m); break;
        case kAvatarMantle: player->SetAvatarMantle(s, m); break;
        case kAvatarWeapon: player->SetAvatarWeapon(s, m, true); break;
        case kAvatarHairAccessory: player->SetAvatarHairAccessory(s, m); break;
        // The weapon accessory is the one layer in the table without a case of its own, so a new
        // layer needs its own case or it would be set as that.
        default: player->SetAvatarWeaponAcc(s, m); break;
        }
        // The layer keeps the id of the item that fills it.
        if (jMotionInstance* l = PreviewLayer(*player, r.layer)) l->m_nItemId = item;
        return true;
    }
    // An id outside all ranges leaves the figure unchanged and still returns true. False means
    // only that there was no player or the id was 0.
    return true;
}
