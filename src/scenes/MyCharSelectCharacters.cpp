// The character list and the creation of the character-select scene.
#include <cstring>

#include "core/LaunchArgs.h"
#include "scenes/LayoutTables.h"
#include "core/ScreenSize.h"
#include "media/sound/EffectSound.h"
#include "core/TextUtil.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "protocol/CCharSelServer.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Object.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "scenes/CharSelectScreenKit.h"
#include "scenes/CharSelectScreenRules.h"
#include "scenes/MyCharSelectShared.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace charsel;

namespace {

// Kind ids of the scene buttons these two sub-screens place in object pool 5. The code looks
// buttons up by these numbers, and kMark also serves as the lower end of the kind range that
// UpdateCharListScreen accepts.
constexpr int kCreate = 20015, kDelete = 20011, kStart = 20013, kPrev = 20033, kNext = 20034, kMark = 20054;
constexpr int kDecoration = 153153;
constexpr int kCreateConfirm = 20036, kNameCheck = 20032;
constexpr int kHairLeft = 20047, kHairRight = 20048, kEyeLeft = 20049, kEyeRight = 20050;
constexpr int kNameBox = 30011;
// The login record is a 12-byte front part plus 256 bytes of text, 268 in all; UpdateCreateScreen
// copies its text to offset 12 and relies on this sum.
constexpr int kEnterRecordBytes = 268, kEnterTextBytes = 256;

// Builds a free-standing animated object, one that this code updates and draws itself instead of
// adding it to a pool. If either part fails to load, both pointers are freed and null comes back,
// so users of the result test it first.
jObject* NewAnimation(const char16_t* sprite, const char16_t* motion) {
    jSprite* s = nullptr;
    jMotion* m = nullptr;
    if (!LoadUIAnimation(s, sprite, m, motion)) {
        delete s;
        delete m;
        return nullptr;
    }
    auto* o = new jObject;
    o->SetSprite(s);
    o->m_pMotion = m;
    o->SetAction(0);
    o->m_bActive = true;
    o->m_bShow = true;
    return o;
}

// Widens the name one char at a time, which is right for plain ASCII names only. The loaded sprite
// is recorded in the given list, so the scene still holds it apart from the button that shows it;
// on failure nothing is recorded and null is returned.
jSprite* ButtonSprite(std::vector<jSprite*>& owned, const char* name) {
    std::u16string n;
    for (const char* p = name; *p; ++p) n.push_back(static_cast<char16_t>(*p));
    jSprite* s = nullptr;
    if (!LoadSpriteByName(s, n.c_str())) return nullptr;
    owned.push_back(s);
    return s;
}

// Flips every half second and is used directly as an action number: at 1200 ms the quotient is 2,
// giving action 0, and at 1700 ms it is 3, giving action 1.
bool Blink() { return (plat::clock::Ms() / 500) % 2 != 0; }

// The emblem frame of an entry: 1 for the first faction's job paths, 0 for the second's.
int EmblemFrame(const uint8_t* e) {
    const uint8_t job = e[charentry::kJob];
    // Job code 11 stands apart from the run 0-5 but shares its frame. Codes 6-10 give frame 0, and
    // 12 or more give -1, which DrawCharListScreen takes as no emblem.
    if (job <= 5 || job == 11) return 1;
    if (job <= 10) return 0;
    return -1;
}

}  // namespace

// Loads the art and adds the buttons once; showing, colouring and most of the movement are left to
// the show, update and draw methods. A part that fails to load stays null or is left out, and the
// rest of the screen is still set up.
void MyCharSelect::SetUpCharListScreen() {
    m_pPosMark = NewAnimation(u"PosMark_Char.spr", u"PosMark_Char.mot");
    m_pWings = NewAnimation(u"charwings2.spr", u"charwings2.mot");
    jSprite* cancel = nullptr;
    if (LoadSpriteByName(cancel, u"Bttn_Char_Delete_Cancel.spr")) {
        m_pDeleteCancel = new jObject;
        m_pDeleteCancel->SetSprite(cancel);
        // The cancel mark gets a motion of its own, loaded from the file, and m_pMotion2Btn serves
        // only as a condition. If the load fails the motion is dropped, but the object itself
        // stays active.
        m_pDeleteCancel->m_pMotion = m_pMotion2Btn ? new jMotion : nullptr;
        if (m_pDeleteCancel->m_pMotion && !m_pDeleteCancel->m_pMotion->Load(u"./Image/Ui/Motion/2btn.mot")) {
            delete m_pDeleteCancel->m_pMotion;
            m_pDeleteCancel->m_pMotion = nullptr;
        }
        m_pDeleteCancel->m_bActive = m_pDeleteCancel->m_bShow = true;
    }
    LoadSpriteByName(m_pEmptySlot, u"Img_SelChar_EmptySlot.spr");
    LoadSpriteByName(m_pEmblem, u"ImgList_Emblem.spr");
    LoadSpriteByName(m_pShowCharInfo, u"Img_Dlg_ShowCharInfo.spr");
    LoadSpriteByName(m_pCharacterSeal, u"Img_CharacterSeal.spr");
    LoadSpriteByName(m_pDelCharInfo, u"Img_Dlg_DelCharInfo.spr");
    // Kind, sprite, position and direction of each button. The previous and next arrows use one
    // sprite file with opposite directions. The two move arrows start at 0, 0 because
    // UpdateCharListScreen places them beside the selected character later.
    const struct {
        int kind;
        const char* sprite;
        int x, y;
        int8_t dir;
    } buttons[] = {{kCreate, "Bttn_Char_Create.spr", 451, 731, 1},     {kDelete, "Bttn_Char_Delete.spr", 615, 731, 1},
                   {kStart, "Bttn_Game_Start.spr", 924, 680, 1},       {kPrev, "Bttn_RArrow_SelChar.spr", 180, 500, -1},
                   {kNext, "Bttn_RArrow_SelChar.spr", 890, 500, 1},    {kMoveLeft, "btn_char_move_L.spr", 0, 0, 1},
                   {kMoveRight, "btn_char_move_R.spr", 0, 0, 1}};
    for (const auto& b : buttons)
        if (jSprite* s = ButtonSprite(m_ListButtonSprites, b.sprite))
            AddSceneButton(s, m_pMotion2Btn, b.kind, 0, b.x, b.y, 5, b.dir);
}

// Adds the buttons for all jobs and both bodies at once, many of them on the same spot.
// ShowCreateButtons and ShowChoicePage must therefore keep all but the current job's and body's
// buttons hidden, or they would lie on top of one another.
void MyCharSelect::SetUpCreateScreen() {
    LoadSpriteByName(m_pSetCharBg, u"Img_Bg_SetChar.spr");
    LoadSpriteByName(m_pSetProper, u"Img_Dlg_SetProper.spr");
    m_pCreateMarker = NewAnimation(u"PosMark_Char_x2.spr", u"PosMark_Char_x2.mot");
    const int X = m_nCreateOriginX, Y = m_nCreateOriginY, w = GetScreenWidth();
    auto add = [&](int kind, const char* sprite, int x, int y) {
        if (jSprite* s = ButtonSprite(m_CreateButtonSprites, sprite)) AddSceneButton(s, m_pMotion2Btn, kind, 0, x, y, 5, 1);
    };
    add(kGenderBoyKind, "Bttn_Gender_Boy.spr", X + 826, Y + 230);
    add(kGenderGirlKind, "Bttn_Gender_Girl.spr", X + 886, Y + 230);
    for (int job = 0; job < kJobCount; ++job) {
        const WeaponButtons& wb = GetWeaponButtons(job);
        // A job's weapons stand in one row, 60 pixels apart. With the initial origin of -10, 105
        // the first lies at 816, 395 and the second at 876, 395.
        for (int i = 0; i < wb.count; ++i) add(wb.kind[i], wb.sprite[i], X + 826 + 60 * i, Y + 290);
    }
    // The first remainder drops the body and the second folds the choice onto the visible places.
    // This is only a starting position, since ShowChoicePage moves the buttons it shows.
    for (int k = 0; k < 2 * kHairPerBody; ++k)
        add(kFirstHairKind + k, HairButtonSprite(kFirstHairKind + k), X + 826 + 60 * (k % kHairPerBody % kHairPlaces),
            Y + 350);
    for (int k = 0; k < 2 * kEyesPerBody; ++k)
        add(kFirstEyeKind + k, EyeButtonSprite(kFirstEyeKind + k), X + 826 + 60 * (k % kEyesPerBody % kEyePlaces),
            Y + 410);
    add(kHairLeft, "CCharOtnL.spr", X + 790, Y + 351);
    add(kHairRight, "CCharOtnR.spr", X + 980, Y + 351);
    add(kEyeLeft, "CCharOtnL.spr", X + 790, Y + 411);
    add(kEyeRight, "CCharOtnR.spr", X + 980, Y + 411);
    // These two follow the screen width, unlike the buttons above, which depend on the origin
    // alone. At a width of 1024 and the initial origin, the name check lies at 847, 242.
    add(kCreateConfirm, "Bttn_Char_Create_2.spr", w / 2, 731);
    add(kNameCheck, "Bttn_NameCheck.spr", w + X - 167, Y + 137);
}

// Sets the final state at once, without a fade: hiding clears the shown flag too, so
// UpdateCharListScreen returns early. To fade out, a caller sets only the closing flag and leaves
// the shown flag on, as OnCharListClick does.
void MyCharSelect::ShowCharListButtons(int on) {
    for (int k : {kCreate, kDelete, kStart, kPrev, kNext, kDecoration}) ShowSceneButton(k, on);
    ShowWaitMarks(on);
    m_bCharListScreenShown = on != 0;
    m_bCharListScreenClosing = on == 0;
}

namespace {
// Shows the three choices of a body's hair or eyes from a page at their places and hides the
// rest of that kind.
void ShowChoicePage(MyCharSelect& scene, int firstKind, int perBody, int body, int page, int x0, int y) {
    // A page moves the window by one choice, not by three: page 0 shows choices 0-2 of the body
    // and page 1 shows 1-3. Body 2 starts perBody kinds later. Callers keep the page in range, as
    // nothing here stops the window from running past the body's own kinds.
    const int first = firstKind + (body == 2 ? perBody : 0) + page;
    for (int k = firstKind; k < firstKind + 2 * perBody; ++k) {
        const bool shown = k >= first && k < first + 3;
        scene.ShowSceneButton(k, shown);
        if (shown) scene.SetSceneButtonPos(k, x0 + 60 * (k - first), y);
    }
}
}  // namespace

// Showing the screen also puts the buttons back to the starting choice: body 1, first page, first
// hair and eyes, and the default weapon. Hiding covers the full weapon, hair and eye ranges, so it
// works whatever job, body or page was in view.
void MyCharSelect::ShowCreateButtons(int on) {
    m_bCreateScreenShown = on != 0;
    m_bCreateScreenClosing = on == 0;
    if (!on) {
        ShowButtonRange(*this, kFirstWeaponKind, kLastWeaponKind, 0);
        ShowButtonRange(*this, kFirstHairKind, kFirstHairKind + 2 * kHairPerBody - 1, 0);
        ShowButtonRange(*this, kFirstEyeKind, kFirstEyeKind + 2 * kEyesPerBody - 1, 0);
        for (int k : {kCreateConfirm, kNameCheck, kHairLeft, kHairRight, kEyeLeft, kEyeRight, kGenderBoyKind,
                      kGenderGirlKind})
            ShowSceneButton(k, 0);
        return;
    }
    for (int k : {kCreateConfirm, kNameCheck, kHairLeft, kHairRight, kEyeLeft, kEyeRight, kGenderBoyKind,
                  kGenderGirlKind})
        ShowSceneButton(k, 1);
    // Weapon buttons of different jobs share the same places, so the whole range is hidden before
    // those of the chosen job are turned on.
    ShowButtonRange(*this, kFirstWeaponKind, kLastWeaponKind, 0);
    const WeaponButtons& mine = GetWeaponButtons(m_nJob);
    for (int i = 0; i < mine.count; ++i) ShowSceneButton(mine.kind[i], 1);
    const int X = m_nCreateOriginX, Y = m_nCreateOriginY;
    ShowChoicePage(*this, kFirstHairKind, kHairPerBody, 1, 0, X + 826, Y + 350);
    ShowChoicePage(*this, kFirstEyeKind, kEyesPerBody, 1, 0, X + 826, Y + 410);
    // On this screen action 1 marks the chosen button of a group and action 0 the others;
    // OnCreateClick keeps the same convention.
    SetSceneButtonAction(kGenderBoyKind, 1);
    SetSceneButtonAction(kGenderGirlKind, 0);
    // Defaults are marked for all jobs, not just the current one, so marks left from an earlier
    // visit with another job are cleared as well.
    for (int job = 0; job < kJobCount; ++job) {
        const WeaponButtons& wb = GetWeaponButtons(job);
        for (int i = 0; i < wb.count; ++i) SetSceneButtonAction(wb.kind[i], i == wb.defaultIndex ? 1 : 0);
    }
    for (int k = kFirstHairKind; k < kFirstHairKind + 2 * kHairPerBody; ++k) SetSceneButtonAction(k, k == kFirstHairKind);
    for (int k = kFirstEyeKind; k < kFirstEyeKind + 2 * kEyesPerBody; ++k) SetSceneButtonAction(k, k == kFirstEyeKind);
}

// Ignores its argument and walks pool 5 itself, so one call serves the whole screen. It returns
// true only when the fade-out has ended and another sub-screen was entered, which tells the caller
// to stop its scan.
bool MyCharSelect::UpdateCharListScreen(jObject*) {
    if (!m_bCharListScreenShown || !g_pProject || !g_pProject->GetMap()) return false;
    const int h = GetScreenHeight();
    SetSceneButtonAction(kDecoration, 0);
    if (StepPanelAlpha(m_fPanelAlpha, m_bCharListScreenClosing)) {
        LeaveSubScreen(kSubCharList);
        // The closing flag does not say why the screen closes; the go-back entry does. If it is
        // set, the channel screen follows and the entry is cleared for the next visit. Otherwise
        // the close came from the create button, and creation begins with the faction screen.
        if (m_abGoBack[kSubCharList]) {
            EnterSubScreen(kSubChannel);
            m_abGoBack[kSubCharList] = 0;
        } else {
            EnterSubScreen(kSubFaction);
            PlayGroupAppear();
            m_bCreatePending = 0;
        }
        // The previews live in the player pool, not among the buttons, so leaving the sub-screen
        // does not cover them here; they are switched off one by one.
        for (int i = 0; i < kPlayerPool; ++i)
            if (jObject_Player* p = g_pProject->GetPlayer(i)) p->m_bActive = false;
        return true;
    }
    ColourButtons(*this, {kStart, kCreate, kDelete, kPrev, kNext, kDecoration}, m_fPanelAlpha);
    if (m_pWings && m_pWings->m_bShow) m_pWings->Update();
    if (m_pPosMark && m_pPosMark->m_bShow) m_pPosMark->Update();
    // Null while no slot is selected, because CharEntry rejects -1. The uses below depend on
    // testing it first.
    const uint8_t* selected = CharEntry(m_nSelectedSlot);
    if (selected && charsel::ReadU32(selected + charentry::kDeleteTime) != 0 && m_pDeleteCancel &&
        m_pDeleteCancel->m_bShow) {
        m_pDeleteCancel->Update();
        m_pDeleteCancel->ChangeAction(MouseOn(*m_pDeleteCancel) ? 1 : 0);
    }
    const RECT& view = g_pProject->GetMap()->GetViewRect();
    const int lastPage = g_nOpenSlotCount > 12 ? 2 : 4;
    // Slot 3 is the first one of page 2. Its opened flag decides whether the next arrow blinks to
    // show that there is more to see.
    const uint8_t* fourth = CharEntry(3);
    for (jObject_Object& o : g_pProject->m_ObjectPool5) {
        if (!o.m_bActive) continue;
        const int k = o.m_nKind;
        // The pool holds the buttons of all sub-screens. Kinds outside this screen's own buttons
        // and the range from kMark to kMoveRight are passed over, so their actions and colours
        // stay untouched.
        if (k != kDelete && k != kStart && k != kCreate && k != kPrev && k != kNext && (k < kMark || k > kMoveRight))
            continue;
        o.Process(view);
        // Without a selected character the arrows have no place yet: unseen, not at the corner.
        if ((k == kMoveLeft || k == kMoveRight) && !selected) o.m_dwColor = 0x00FFFFFFu;
        if ((k == kMoveLeft || k == kMoveRight) && selected) {
            const bool fixed = selected[charentry::kLevel] != 0 && selected[charentry::kNormal] == 0;
            ShowWaitMarks(!fixed);
            const int col = m_nSelectedSlot % 3;
            // Slots run three to a page. Slot 4 gives column 1 and page 2, so its arrows appear
            // only while page 2 is in view, 30 pixels to each side of that column; on other pages
            // they are made fully transparent.
            if (m_nSelectedSlot / 3 + 1 == m_nCharPage) {
                const int x = PreviewX(col);
                o.SetPos(k == kMoveLeft ? x - 30 : x + 30, h - 200);
                o.m_dwColor = 0xFFFFFFFFu;
            } else {
                o.m_dwColor = 0x00FFFFFFu;
            }
        }
        // Tested a second time because Process and ShowWaitMarks have run since the first test.
        if (!o.m_bActive) continue;
        if (!MouseOn(o)) {
            o.ChangeAction(0);
            // Away from the mouse an arrow blinks while there is a page in its direction: next
            // needs an opened slot 3 and a page below the last, previous needs a page above 1.
            if (k == kNext && fourth && fourth[charentry::kOpened] && m_nCharPage < lastPage) o.ChangeAction(Blink());
            if (k == kPrev && m_nCharPage != 1 && m_nCharPage <= lastPage) o.ChangeAction(Blink());
        } else if (o.GetAction() != 1 && o.GetAction() != 2) {
            if (k == kPrev) o.ChangeAction(m_nCharPage == 1 ? 0 : 1);
            else if (k == kNext) o.ChangeAction(m_nCharPage >= lastPage ? 0 : 1);
            else o.ChangeAction(1);
        }
    }
    return false;
}

void MyCharSelect::DrawCharListScreen() {
    if (!m_abSubScreenOpen[kSubCharList] || !g_pProject || !g_pProject->GetMap()) return;
    const int w = GetScreenWidth(), h = GetScreenHeight();
    const RECT& view = g_pProject->GetMap()->GetViewRect();
    // One object serves all three columns: it is moved and drawn three times. Its position after
    // the loop is just that of the last column.
    if (m_bCharListReceived && m_pPosMark)
        for (int col = 0; col < 3; ++col) {
            m_pPosMark->SetPos(PreviewX(col), h - 227);
            m_pPosMark->Draw(view, 0xFFFFFFFFu);
        }
    // A page outside 1-4 is drawn as page 1, which keeps the slot numbers below within 0-11. Page
    // 2 shows slots 3, 4 and 5.
    const int page = m_nCharPage >= 1 && m_nCharPage <= 4 ? m_nCharPage : 1;
    for (int col = 0; col < 3; ++col) {
        const uint8_t* e = CharEntry((page - 1) * 3 + col);
        if (!e) continue;
        const int frame = EmblemFrame(e);
        // A non-zero body means the slot is taken and gets an emblem. A slot without a body gets
        // the empty picture only if it is opened; otherwise nothing is drawn there.
        if (e[charentry::kBody] != 0) {
            m_bPageShown = 1;
            if (frame >= 0 && m_pEmblem)
                m_pEmblem->DrawEx(frame, 300 + 200 * col, h - 325, 1, 1.0f, 0.0f, PanelWhite(m_fPanelAlpha), 0.0f, 0.0f);
        } else if (e[charentry::kOpened] && m_pEmptySlot) {
            m_pEmptySlot->DrawEx(0, 328 + 200 * col, h - 275, 1, 1.0f, 0.0f, PanelWhite(m_fPanelAlpha), 0.0f, 0.0f);
        }
    }
    const uint8_t* selected = CharEntry(m_nSelectedSlot);
    // The wings and the cancel mark wait until the fade-in has fully ended, since they are drawn
    // at full white and would stand out against half-faded panels. They also need the selected
    // slot to be on the page in view.
    if (m_fPanelAlpha == 255.0f && selected && selected[charentry::kLevel] != 0 && m_nSelectedSlot / 3 + 1 == page) {
        const int x = PreviewX(m_nSelectedSlot);
        if (m_pWings) {
            m_pWings->SetPos(x, h - 227);
            m_pWings->Draw(view, 0xFFFFFFFFu);
        }
        if (charsel::ReadU32(selected + charentry::kDeleteTime) != 0 && m_pDeleteCancel) {
            m_pDeleteCancel->SetPos(x, h - 85);
            m_pDeleteCancel->Draw(view, 0xFFFFFFFFu);
        }
    }
    // The information panel depends on the selection alone, so it stays up when another page is
    // turned to.
    if (selected && selected[charentry::kLevel] != 0 && m_pShowCharInfo)
        m_pShowCharInfo->DrawCenterEx(0, w / 2 + 6, 275, 1, 1.0f, 0.0f, PanelWhite(m_fPanelAlpha), 0.0f, 0.0f);
    DrawObject(FindSceneButton(kBackButton));
}

bool MyCharSelect::OnCharListClick(jObject* object) {
    if (!object || !object->m_bActive || !g_pProject || !g_pProject->GetMap()) return false;
    object->Process(g_pProject->GetMap()->GetViewRect());
    if (!MouseOn(*object)) return false;
    switch (object->m_nKind) {
    case kDelete:
        OpenNamePrompt(object);
        return true;
    case kCreate:
        PlaySelect();
        // Checked before anything changes: with no opened slot left, a message box appears and the
        // screen stays as it is.
        if (CharCount() >= g_nOpenSlotCount) {
            Box(1150100);
            return false;
        }
        m_bCharListScreenClosing = true;
        // Set before the thread starts, because Run draws its notice only while this flag is set.
        // The previews are then loaded on the calling thread while the other one shows the notice,
        // and Stop follows once loading is done.
        m_bWaitNotice = 1;
        try {
            Start();
        } catch (const NetError&) {
            // Without the notice the previews still load.
        }
        LoadJobPreviews();
        Stop();
        return true;
    case kMark:
        PlaySelect();
        return false;
    default:
        return false;
    }
}

// Takes effect only in screen mode 2, with the panel fully faded in and a slot selected. The
// clicked object is ignored; the mouse is compared with the screen rectangles of the shown
// previews.
bool MyCharSelect::OnCharListDblClk(jObject*) {
    if (m_nScreenMode != 2 || m_fPanelAlpha != 255.0f || !g_pProject || m_nSelectedSlot < 0) return false;
    for (int i = 0; i < kCharEntries; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // The server id of a preview serves as its index into g_CharSlotRect, so ids outside the
        // table are dropped before the lookup.
        if (!p || !p->m_bActive || !p->m_bShow || p->m_nServerId < 0 || p->m_nServerId >= kCharSlots) continue;
        const RECT& r = g_CharSlotRect[p->m_nServerId];
        const int x = MouseX(), y = MouseY();
        if (x < r.left || x > r.right || y < r.top || y > r.bottom) continue;
        // The rectangle only tells that a preview was hit. The character to play comes from
        // m_nSelectedSlot, so the selection must already be made when the double click arrives.
        const uint8_t* e = CharEntry(m_nSelectedSlot);
        if (!e) return false;
        // A non-zero delete time blocks the start: the message box appears and the click counts as
        // handled, but the scene phase does not change.
        if (charsel::ReadU32(e + charentry::kDeleteTime) != 0) {
            Box(109017, 31116);
            return true;
        }
        PlayEffectSound(548, u"sound/Ui_Effect/Ui_Effect_GameStart.wav");
        // A name may fill all 20 bytes without a closing zero. The extra zeroed byte ends it, and
        // the wide name is written before the fade-out towards the game begins.
        char name[21] = {};
        std::memcpy(name, e + charentry::kName, 20);
        AnsiToWide(g_szCharacterName, name, plat::text::kCpAnsi, kCharacterNameChars + 1);
        SetScenePhase(kPhaseFadeOut);
        return true;
    }
    return false;
}

bool MyCharSelect::UpdateCreateScreen(jObject*) {
    if (!m_bCreateScreenShown) return false;
    // While open, the alpha steps up and is passed to all buttons of the screen, hidden ones
    // included. While closing, the first branch is skipped, and the screen changes only once
    // StepPanelAlpha returns true.
    if (!m_bCreateScreenClosing) {
        StepPanelAlpha(m_fPanelAlpha, false);
        ColourButtons(*this, {kCreateConfirm, kNameCheck, kHairLeft, kHairRight, kEyeLeft, kEyeRight, kGenderBoyKind,
                              kGenderGirlKind},
                      m_fPanelAlpha);
        ColourButtonRange(*this, kFirstWeaponKind, kLastWeaponKind, m_fPanelAlpha);
        ColourButtonRange(*this, kFirstHairKind, kFirstHairKind + 2 * kHairPerBody - 1, m_fPanelAlpha);
        ColourButtonRange(*this, kFirstEyeKind, kFirstEyeKind + 2 * kEyesPerBody - 1, m_fPanelAlpha);
    } else if (StepPanelAlpha(m_fPanelAlpha, true)) {
        CGUIIMEEditBox* box = m_NameDialog.GetIMEEditBox(kNameBox);
        LeaveSubScreen(kSubCreate);
        // Going back leads to the job screen and ends the creation state; the other way out leads
        // to the character list. Both empty the name box, so an old name does not show up at the
        // next visit.
        if (m_abGoBack[kSubCreate]) {
            EnterSubScreen(kSubJob);
            m_bOpenCreate = 0;
            m_nScreenMode = 2;
            if (box) box->SetText(u"");
            m_abGoBack[kSubCreate] = 0;
        } else {
            EnterSubScreen(kSubCharList);
            if (box) box->SetText(u"");
            // The list comes back only through the character-select login sent again.
            uint8_t record[kEnterRecordBytes] = {};
            InitRecord(8, record, sizeof record);
            const size_t n = std::min(g_szCommandLine.size(), static_cast<size_t>(kEnterTextBytes - 1));
            std::memcpy(record + 12, g_szCommandLine.data(), n);
            g_CharSelServer.QueueEnterReq(record, plat::clock::Ms());
            // The list is filled again by the reply, so the scene goes into its waiting phase
            // right after the request is queued.
            SetScenePhase(kPhaseWaitReply);
        }
        return true;
    }
    if (m_pCreateMarker && m_pCreateMarker->m_bShow) m_pCreateMarker->Update();
    return false;
}

void MyCharSelect::DrawCreateScreen() {
    if (!m_abSubScreenOpen[kSubCreate] || !g_pProject || !g_pProject->GetMap()) return;
    const int w = GetScreenWidth(), h = GetScreenHeight();
    DrawObject(FindSceneButton(kBackButton));
    if (m_pCreateMarker && m_pCreateMarker->m_bShow) {
        // Placed relative to the screen centre, not to the creation origin: at 1024 x 768 this is
        // 542, 534.
        m_pCreateMarker->SetPos(w / 2 + 30, h / 2 + 150);
        m_pCreateMarker->Draw(g_pProject->GetMap()->GetViewRect(), 0xFFFFFFFFu);
    }
    if (m_pSetProper)
        m_pSetProper->DrawEx(0, w + m_nCreateOriginX - 170, m_nCreateOriginY + 235, 1, 1.0f, 0.0f,
                             PanelWhite(m_fPanelAlpha), 0.0f, 0.0f);
}

// Tests the kinds in turn, and the hair and eye tests come last because they depend on the current
// body. True means the click was used; false lets the caller go on to the next object.
bool MyCharSelect::OnCreateClick(jObject* object) {
    if (!object || !object->m_bActive || !MouseOn(*object)) return false;
    const int k = object->m_nKind, X = m_nCreateOriginX, Y = m_nCreateOriginY;
    if (k == kCreateConfirm) {
        PlaySelect();
        // If CreateCharacter refuses, the screen stays open with the choices kept, yet the click
        // still counts as handled.
        if (CreateCharacter()) m_bCreateScreenClosing = true;
        return true;
    }
    if (k == kEyeLeft || k == kEyeRight) {
        PlaySelect();
        // Clamping makes the arrows stop at both ends: left on page 0 shows page 0 again. Turning
        // a page only moves buttons; the chosen eyes stay as they are.
        m_nEyePage = std::clamp(m_nEyePage + (k == kEyeRight ? 1 : -1), 0, kLastEyePage);
        ShowChoicePage(*this, kFirstEyeKind, kEyesPerBody, m_nNewBody, m_nEyePage, X + 826, Y + 410);
        return true;
    }
    if (k == kHairLeft || k == kHairRight) {
        PlaySelect();
        m_nHairPage = std::clamp(m_nHairPage + (k == kHairRight ? 1 : -1), 0, kLastHairPage);
        ShowChoicePage(*this, kFirstHairKind, kHairPerBody, m_nNewBody, m_nHairPage, X + 826, Y + 350);
        return true;
    }
    jObject_Player* preview = FindPreviewPlayer();
    if (k == kGenderBoyKind || k == kGenderGirlKind) {
        // Without a preview the body is not changed at all, though the click is used up, so
        // m_nNewBody and the figure on screen stay in step.
        if (!preview) return true;
        PlayChoice();
        m_nNewBody = k == kGenderBoyKind ? 1 : 2;
        preview->m_nBody = m_nNewBody;
        SetSceneButtonAction(kGenderBoyKind, m_nNewBody == 1);
        SetSceneButtonAction(kGenderGirlKind, m_nNewBody == 2);
        // Hair and eyes belong to one body, so a change of body starts both again from the first
        // page and first choice. The weapon goes back to its default too, and earlier choices are
        // lost.
        m_nHairPage = m_nEyePage = 0;
        ShowChoicePage(*this, kFirstEyeKind, kEyesPerBody, m_nNewBody, 0, X + 826, Y + 410);
        ShowChoicePage(*this, kFirstHairKind, kHairPerBody, m_nNewBody, 0, X + 826, Y + 350);
        const WeaponButtons& wb = GetWeaponButtons(m_nJob);
        for (int i = 0; i < wb.count; ++i) SetSceneButtonAction(wb.kind[i], i == wb.defaultIndex);
        m_nNewWeaponItem = wb.item[wb.defaultIndex];
        SetPreviewItem(preview, m_nNewWeaponItem);
        // Runs over the buttons of both bodies, which leaves exactly one marked and clears the
        // mark of the body just left.
        for (int i = 0; i < 2 * kHairPerBody; ++i) SetSceneButtonAction(kFirstHairKind + i, kFirstHairKind + i == FirstHairKind(m_nNewBody));
        for (int i = 0; i < 2 * kEyesPerBody; ++i) SetSceneButtonAction(kFirstEyeKind + i, kFirstEyeKind + i == FirstEyeKind(m_nNewBody));
        m_nNewDressItem = m_nNewBody == 1 ? m_nJobDress : m_nJobDressAlt;
        m_nNewEyeItem = EyeItem(m_nNewBody, 0);
        m_nNewHairItem = HairItem(m_nNewBody, 0);
        SetPreviewItem(preview, m_nNewDressItem);
        SetPreviewItem(preview, m_nNewEyeItem);
        SetPreviewItem(preview, m_nNewHairItem);
        SetPreviewItem(preview, wb.item[0]);
        return true;
    }
    int job = -1, index = -1;
    if (FindWeaponButton(k, job, index)) {
        PlayChoice();
        // The row is taken from the job that owns the clicked button, and index is the button's
        // place in it. The new item is stored even without a preview.
        const WeaponButtons& wb = GetWeaponButtons(job);
        for (int i = 0; i < wb.count; ++i) SetSceneButtonAction(wb.kind[i], i == index);
        m_nNewWeaponItem = wb.item[index];
        if (preview) SetPreviewItem(preview, m_nNewWeaponItem);
        return true;
    }
    // Both numbers count from the current body's first button, so a kind below it comes out
    // negative and one past its last is too large; neither range test then accepts it.
    const int hair = k - FirstHairKind(m_nNewBody), eye = k - FirstEyeKind(m_nNewBody);
    if (hair >= 0 && hair < kHairPerBody) {
        PlayChoice();
        // Marks one button among the current body's own: for hair 2 the third button gets action 1
        // and the others 0. The eyes below work the same way.
        for (int i = 0; i < kHairPerBody; ++i) SetSceneButtonAction(FirstHairKind(m_nNewBody) + i, i == hair);
        m_nNewHairItem = HairItem(m_nNewBody, hair);
        if (preview) SetPreviewItem(preview, m_nNewHairItem);
        return true;
    }
    if (eye >= 0 && eye < kEyesPerBody) {
        PlayChoice();
        for (int i = 0; i < kEyesPerBody; ++i) SetSceneButtonAction(FirstEyeKind(m_nNewBody) + i, i == eye);
        m_nNewEyeItem = EyeItem(m_nNewBody, eye);
        if (preview) SetPreviewItem(preview, m_nNewEyeItem);
        return true;
    }
    return false;
}
