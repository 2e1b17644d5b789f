// The wedding's dialogs (the card, the received card and the money list), their events, the
// banner that ends the ceremony and the particles of the banner and of the hall.
#include <cstring>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CWedding.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/CBossClock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Builds the three wedding dialogs from loaded sprites, handles their events and draws the ending
// banner with its petals. BuildDialogs loads the sprites, fills each dialog and registers it with
// g_GUIManager; from then on OnGUIEvent receives their events and finds the object through
// g_pWedding. The handlers copy input into the object's members, hide the dialog and call the
// request methods. The manager holds plain pointers to dialogs that are members of CWedding, so
// FreeResources must withdraw them before the object goes away.
constexpr int kCardBoxUnits = 270;
// The five edit boxes use 29531 to 29535, directly below the OK button's id, so a sixth card line
// would need new ids.
constexpr int kCardEdits = 29531, kCardOk = 29536, kCardCancel = 29537;
constexpr int kGetCardOk = 29543, kGetCardCancel = 29544;
// The tabs take 29578 to 29583, one id for each of the six pages.
constexpr int kMoneyClose = 1, kMoneyTotal = 29546, kCollect = 29547, kFirstTab = 29578;

int WeddingWindowsFrameW(jSprite* s) { return SpriteFrameW(s); }

// Empties the dialog first, so building it again does not double its controls. The size comes from
// the sprite, which must already be loaded, and the dialog stays hidden until a message or another
// caller shows it.
void WeddingWindowsBackground(CGUIDialog& d, jSprite* sprite, int x, int y) {
    d.RemoveAllControls();
    d.m_pBackgroundSprite = sprite;
    d.SetSize(SpriteFrameW(sprite), SpriteFrameH(sprite));
    d.m_nCaptionHeight = 20;
    d.SetCallback(CWedding::OnGUIEvent);
    d.SetLocation(x, y);
    d.SetVisible(false);
}

void AppendWeddingDialog(CGUIDialog& d) {
    d.UpdateRects();
    // A dialog already in the manager's list is not added again, so building twice leaves a single
    // entry.
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == &d) return;
    g_GUIManager.m_Dialogs.Add(&d);
}

void Withdraw(CGUIDialog& d) {
    if (!CGUIManager::s_bGone)
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &d) g_GUIManager.m_Dialogs.Remove(i);
    // The active dialog is a plain pointer too and would otherwise outlive the dialog it points
    // to.
    if (g_pDialogActive == &d) g_pDialogActive = nullptr;
    d.RemoveAllControls();
    // The dialog does not own its background. FreeResources deletes that sprite itself, right
    // after the dialogs are withdrawn.
    d.m_pBackgroundSprite = nullptr;
}

void Sized(CGUIDialog& d, int id, int x, int y, int w, int h) {
    CGUIStatic* s = nullptr;
    // The size can only be set on the created control, so a failed add is left without one.
    if (d.AddStatic(id, x, y, nullptr, 0, true, &s) && s) s->SetSize(w, h);
}

void AddTab(CGUIDialog& d, int k, jSprite* sprite, bool checked) {
    // The tabs share group 1 and stand 20 pixels apart: k = 3 gives id 29581 at x = 245.
    d.AddRadioButton(kFirstTab + k, 1, 185 + 20 * k, 344, sprite, 0, true, checked);
}

// Takes the pointer by reference and nulls it, which lets FreeResources run twice on one object.
template <typename T>
void Free(T*& p) {
    delete p;
    p = nullptr;
}

// A motion that fails to load is not kept.
void LoadCostume(jSprite*& sprite, const char16_t* spritePath, jMotion*& motion, const char16_t* motionPath) {
    LoadSprite(sprite, spritePath);
    // A costume can therefore end up with a sprite but a null motion, and users of the motion
    // members have to allow for that.
    if (!LoadMotion(motion, motionPath)) Free(motion);
}

}  // namespace

void CWedding::LoadSprites() {
    LoadSpriteByName(m_pLoverEndSprite, u"Wedding_LoverEndMsg.spr");
    LoadSpriteByName(m_pCardSprite, u"Dialog_WeddingCard.spr");
    LoadSpriteByName(m_pMoneyListSprite, u"Dialog_WeddingMoneyList.spr");
    LoadSpriteByName(m_pCardOkSprite, u"btn_WeddingCard_ok.spr");
    LoadSpriteByName(m_pCardCancelSprite, u"btn_WeddingCard_Cancle.spr");
    LoadSpriteByName(m_pGetCardSprite, u"Dialog_GetWeddingCard.spr");
    LoadSpriteByName(m_pGetCardOkSprite, u"btn_GetWeddingCard_ok.spr");
    LoadSpriteByName(m_pGetCardCancelSprite, u"btn_GetWeddingCard_cancle.spr");
    LoadSpriteByName(m_pGetMoneySprite, u"btn_GetWeddingMoney.spr");
    LoadSpriteByName(m_pNumberSprite, u"number.spr");
    static const char16_t* const kTabFiles[kPages] = {u"btn_number_1.spr", u"btn_number_2.spr", u"btn_number_3.spr",
                                                      u"btn_number_4.spr", u"btn_number_5.spr", u"btn_number_6.spr"};
    for (int k = 0; k < kPages; ++k) LoadSpriteByName(m_apTabSprite[k], kTabFiles[k]);
    LoadCostume(m_pGroomSprite, u"./data/Avatar/Wedding_Man.spr", m_pGroomMotion, u"./data/Avatar/Wedding_Man.mot");
    LoadCostume(m_pBrideSprite, u"./data/Avatar/Wedding_Girl.spr", m_pBrideMotion, u"./data/Avatar/Wedding_Girl.mot");
    LoadCostume(m_pBrideAccSprite, u"./data/Avatar/Wedding_GirlAcc.spr", m_pBrideAccMotion,
                u"./data/Avatar/Wedding_GirlAcc.mot");
}

void CWedding::BuildDialogs() {
    // The sprites come first, because the backgrounds take their size from them and the buttons
    // and tabs are given the pointers.
    LoadSprites();

    WeddingWindowsBackground(m_CardDlg, m_pCardSprite, 300, 300);
    for (int k = 0; k < kCardLines; ++k) {
        CGUIIMEEditBox* e = nullptr;
        if (m_CardDlg.AddIMEEditBox(kCardEdits + k, u"", 30, 270, 104, 119 + 30 * k, 200, 15, true, &e) && e) {
            e->m_bMultiLine = false;
            e->Clear();
            // Only the first line asks for the focus, so typing starts at the top of the card.
            if (k == 0) m_CardDlg.RequestFocus(e);
        }
    }
    m_CardDlg.AddButton(kCardOk, 114, 299, m_pCardOkSprite, 0, true);
    m_CardDlg.AddButton(kCardCancel, 220, 299, m_pCardCancelSprite, 0, true);

    WeddingWindowsBackground(m_GetCardDlg, m_pGetCardSprite, 300, 300);
    Sized(m_GetCardDlg, 29539, 60, 73, 98, 117);
    Sized(m_GetCardDlg, 29540, 180, 73, 98, 117);
    Sized(m_GetCardDlg, 29541, 60, 120, 98, 117);
    Sized(m_GetCardDlg, 29542, 180, 120, 98, 117);
    m_GetCardDlg.AddButton(kGetCardOk, 74, 244, m_pGetCardOkSprite, 0, true);
    m_GetCardDlg.AddButton(kGetCardCancel, 180, 244, m_pGetCardCancelSprite, 0, true);

    WeddingWindowsBackground(m_MoneyListDlg, m_pMoneyListSprite, 100, 50);
    // Placed from the right edge of the background, so the button follows the sprite's width.
    m_MoneyListDlg.AddButton(kMoneyClose, WeddingWindowsFrameW(m_pMoneyListSprite) - 25, 8, DialogSprite(u"btn_CloseDialog.spr"), 0,
                             true);
    Sized(m_MoneyListDlg, kMoneyTotal, 255, 355, 98, 117);
    // Each column has a block of ten ids: 29548, 29558 and 29568, with the tabs following at
    // 29578. An eleventh row would run into the next block, so kPageRows cannot grow without
    // moving the ids.
    for (int r = 0; r < kPageRows; ++r) {
        m_MoneyListDlg.AddStatic(29548 + r, 123, 99 + 23 * r, nullptr, 0, true);
        m_MoneyListDlg.AddStatic(29558 + r, 220, 99 + 23 * r, nullptr, 0, true);
        m_MoneyListDlg.AddStatic(29568 + r, 436, 99 + 23 * r, nullptr, 0, true);
    }
    m_MoneyListDlg.AddButton(kCollect, 224, 404, m_pGetMoneySprite, 0, true);
    for (int k = 0; k < kPages; ++k) AddTab(m_MoneyListDlg, k, m_apTabSprite[k], k == 0);
    // The tabs start hidden and unchecked, including the first one that was just added as checked.
    // UpdateTabButtons shows them once their pages have entries.
    for (int k = 0; k < kPages; ++k)
        if (CGUIRadioButton* tab = m_MoneyListDlg.GetRadioButton(kFirstTab + k)) {
            tab->SetCheckedInternal(false, false, false);
            tab->SetVisible(false);
        }

    // Registration waits until the controls exist, since AppendWeddingDialog updates the
    // rectangles before it adds the dialog.
    for (CGUIDialog* d : {&m_CardDlg, &m_GetCardDlg, &m_MoneyListDlg}) AppendWeddingDialog(*d);
}

// The dialogs go first, because their controls were given the sprites deleted below. The two
// unused dialogs were not registered here, and for them the search in Withdraw simply finds no
// match.
void CWedding::FreeResources() {
    for (CGUIDialog* d : {&m_CardDlg, &m_GetCardDlg, &m_MoneyListDlg, &m_UnusedDlgA, &m_UnusedDlgB}) Withdraw(*d);
    Free(m_pParticles);
    for (jSprite** s : {&m_pLoverEndSprite, &m_pCardSprite, &m_pMoneyListSprite, &m_pCardOkSprite,
                        &m_pCardCancelSprite, &m_pGetCardSprite, &m_pGetCardOkSprite, &m_pGetCardCancelSprite,
                        &m_pGetMoneySprite, &m_pNumberSprite, &m_pGroomSprite, &m_pBrideSprite, &m_pBrideAccSprite})
        Free(*s);
    for (jSprite*& s : m_apTabSprite) Free(s);
    for (jMotion** m : {&m_pGroomMotion, &m_pBrideMotion, &m_pBrideAccMotion}) Free(*m);
}

// --- the dialogs' events ---

void CWedding::HideDialog(CGUIDialog& d) {
    // Hover and focus are global. They are cleared before the dialog disappears, so neither stays
    // on a control that can no longer be seen.
    g_pControlMouseOver = nullptr;
    CGUIDialog::ClearFocus();
    d.SetVisible(false);
    d.RemoveTempControls();
}

// Clears the 54 entries a message can fill. The total is kept, as it is a separate member.
void CWedding::ClearMoneyList() {
    for (int i = 0; i < kListedEntries; ++i) m_aMoneyList[i] = MoneyEntry{};
}

void CWedding::PutAwayMoneyList() {
    if (m_MoneyListDlg.IsVisible()) HideDialog(m_MoneyListDlg);
    ClearMoneyList();
}

// Empties the edit boxes only. The stored lines in m_aszCardLine are another copy, which the
// cancel button clears itself.
void CWedding::ClearCard() {
    for (int k = 0; k < kCardLines; ++k)
        if (CGUIIMEEditBox* e = m_CardDlg.GetIMEEditBox(kCardEdits + k)) e->Clear();
}

// One callback serves all three dialogs and tells them apart by control id alone; the event code
// is not looked at.
void CWedding::OnGUIEvent(int, int controlId, CGUIControl* control) {
    CWedding* w = g_pWedding;
    if (!w) return;
    if (controlId >= kFirstTab && controlId < kFirstTab + kPages) {
        // Clearing all flags before setting one keeps exactly one page selected. Id 29580 selects
        // index 2, the third page.
        std::memset(w->m_abTabSelected, 0, sizeof w->m_abTabSelected);
        w->m_abTabSelected[controlId - kFirstTab] = 1;
        return;
    }
    switch (controlId) {
        case kMoneyClose:
            // Id 1 is handled according to what is visible. With the received card open, the
            // dialog owning the control is hidden; otherwise an open money list brings up a
            // message box and is not hidden here.
            if (w->m_GetCardDlg.IsVisible()) {
                if (control && control->GetDialog()) w->HideDialog(*control->GetDialog());
            } else if (w->m_MoneyListDlg.IsVisible()) {
                const char16_t* t = GetStringText(1041090);
                ShowMessageBox(t ? t : u"", 49256, 1, 0, 0, 0, 1, 0.0f, 0.0f, -1);
            }
            return;
        case kCardOk:
            if (!w->m_CardDlg.IsVisible()) return;
            for (int k = 0; k < kCardLines; ++k) {
                // The line is zeroed before the box is looked up, so a missing box sends an empty
                // line instead of an old one.
                std::memset(w->m_aszCardLine[k], 0, sizeof w->m_aszCardLine[k]);
                if (CGUIIMEEditBox* e = w->m_CardDlg.GetIMEEditBox(kCardEdits + k)) {
                    // A box takes more than a line keeps: the line holds its first 19 units.
                    char16_t text[kCardBoxUnits + 1] = {};
                    e->GetText(text, kCardBoxUnits + 1);
                    // Both buffers start zeroed. A short text brings its own zeros along, and a
                    // long one stops at 19 units, leaving the last as the terminator.
                    std::memcpy(w->m_aszCardLine[k], text, (kNameBytes - 1) * sizeof(char16_t));
                    e->Clear();
                }
            }
            w->HideDialog(w->m_CardDlg);
            // The request reads m_aszCardLine and not the boxes, so it must come after the loop,
            // and clearing the boxes there loses nothing.
            w->SendCardRequest();
            return;
        case kCardCancel:
            w->HideDialog(w->m_CardDlg);
            w->ClearCard();
            std::memset(w->m_aszCardLine, 0, sizeof w->m_aszCardLine);
            return;
        case kGetCardOk:
            // The request carries the sender's id that OnCardMsg stored when it opened this
            // dialog.
            w->SendCardAcceptRequest();
            g_MyStage.CancelToggleSkills(false);
            w->HideDialog(w->m_GetCardDlg);
            return;
        case kGetCardCancel: w->HideDialog(w->m_GetCardDlg); return;
        case kCollect:
            // The entries can be cleared before sending because the request holds only the
            // player's role, not the list.
            w->HideDialog(w->m_MoneyListDlg);
            w->ClearMoneyList();
            w->SendMoneyRequest();
            return;
        default: return;
    }
}

// --- drawing ---

void CWedding::UpdateTabButtons() {
    if (!m_pNumberSprite) return;
    for (int k = 0; k < kPages; ++k) {
        // Tests the first entry of each page: k = 3 looks at entry 30, so 25 gifts with names show
        // three tabs. The last index read is 50, inside the 54 listed entries. An empty page is
        // skipped without hiding its tab.
        if (!m_aMoneyList[kPageRows * k].szFirst[0]) continue;
        CGUIRadioButton* tab = m_MoneyListDlg.GetRadioButton(kFirstTab + k);
        // A tab missing from the dialog is added again here, and the page is passed over if that
        // fails.
        if (!tab) {
            AddTab(m_MoneyListDlg, k, m_apTabSprite[k], k == 0);
            tab = m_MoneyListDlg.GetRadioButton(kFirstTab + k);
            if (!tab) continue;
        }
        tab->SetCheckedInternal(true, true, false);
        tab->SetVisible(true);
    }
}

// The order of calls is the drawing order: the petals come first and the banner last, so the
// banner lies over them.
void CWedding::Render() {
    if (!g_pProject || !g_pProject->GetMap()) return;
    if (m_nLoverEndTimer > 0 && m_pParticles)
        m_pParticles->Render(g_pProject->GetMap()->GetViewRect(), 0, 255, 255, 255, 0, 0);
    // The clock shows only in the hall and until OnStageChange sets state 2. On a screen 1024 wide
    // it is drawn at x = 452.
    if (m_nHallState != 2 && g_nTheme == 101) g_BossClock.Render(GetScreenWidth() / 2 - 60, 38);
    if (m_MoneyListDlg.IsVisible()) UpdateTabButtons();
    DrawLoverEndBanner();
}

void CWedding::DrawLoverEndBanner() {
    jSprite* s = m_pLoverEndSprite;
    if (!s || m_nLoverEndTimer <= 0) return;
    const int W = GetScreenWidth();
    // A negative alpha counts as 0, and the mask keeps the value within the colour's top byte.
    // Alpha 200 is 0xC8 and gives 0xC8FFFFFF, white at that opacity.
    const uint32_t alpha = static_cast<uint32_t>(m_nLoverEndAlpha < 0 ? 0 : m_nLoverEndAlpha) & 0xFFu;
    const uint32_t plain = alpha << 24 | 0xFFFFFFu;
    // The three backing pieces are drawn fully opaque when alpha is above 200; up to that value
    // they fade together with the front pieces.
    const uint32_t c = m_nLoverEndAlpha <= kBannerAlpha ? plain : 0xFFFFFFFFu;
    // The middle piece is stretched to the screen while the end pieces keep their size. At a width
    // of 1024 it is 967 wide around 511 and so reaches to about 995, where the right end begins.
    s->DrawStretchCenter(4, W / 2 - 1, 200, W - 57, 126, 1, c);
    s->DrawEx(3, 0, 137, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
    s->DrawEx(5, W - 29, 137, 1, 1.0f, 0.0f, c, 0.0f, 0.0f);
    s->DrawEx(0, W / 2 - 180, 140, 1, 1.0f, 0.0f, plain, 0.0f, 0.0f);
    s->DrawEx(1, W / 2 - 260, 240, 1, 1.0f, 0.0f, plain, 0.0f, 0.0f);
    s->DrawEx(2, W / 2 + 120, 240, 1, 1.0f, 0.0f, plain, 0.0f, 0.0f);
    if (!g_pFontManager) return;
    // Without a display player a text from the string table takes the place of the name, and a
    // missing text is drawn as an empty string.
    const char16_t* groom = g_pCoupleMan ? g_pCoupleMan->m_szName.c_str() : GetStringText(1041035);
    const char16_t* bride = g_pCoupleWoman ? g_pCoupleWoman->m_szName.c_str() : GetStringText(1041048);
    SelectFontSlot(2);
    g_pFontManager->DrawText(W / 2 - 202, 220, groom ? groom : u"", 0x11001, 1.0f, plain, static_cast<int>(alpha),
                             0xFF000000u);
    g_pFontManager->DrawText(W / 2 + 175, 220, bride ? bride : u"", 0x11001, 1.0f, plain, static_cast<int>(alpha),
                             0xFF000000u);
    // The font slot is shared state, so slot 0 is selected again for whatever draws text next.
    SelectFontSlot(0);
}

void AddLoverEndPetals(CParticleManager& particles) {
    // The width is a divisor below, so a screen size of zero is replaced by 1.
    const int W = GetScreenWidth() > 0 ? GetScreenWidth() : 1;
    for (int i = 0; i < 7; ++i) {
        // Each of the seven tries succeeds about once in 50, which makes roughly one petal in
        // every seven calls.
        if (plat::Rand() % 50 != 0) continue;
        const int frame = plat::Rand() % 5;
        const float x = static_cast<float>(plat::Rand() % W);
        const float gravity = 0.1f + static_cast<float>(plat::Rand() % 10 + 1) / 55.0f;
        float vx = static_cast<float>(plat::Rand() % 10 + 6) / 10.0f;
        // The sideways speed is 0.6 to 1.5, and half of the petals drift the other way.
        if (plat::Rand() % 2 == 0) vx = -vx;
        const float vy = static_cast<float>(plat::Rand() % 10 + 15) / 10.0f;
        particles.AddEffect(1040, GetEffectSprite(2906), GetEffectMotion(2906), frame, x, 0.0f, 1, gravity, 0, false, 0,
                            vx, vy, 0.0f, 1.0f, 1, true);
    }
}

void CWedding::AddLoverEndParticles() {
    // Without the banner's own particle manager no petals are made; Init leaves that pointer null.
    if (m_pParticles) AddLoverEndPetals(*m_pParticles);
}

void CWedding::AddHallPetals() {
    // These petals go into the global particle manager, not m_pParticles, so they do not depend on
    // the banner running.
    if (!g_pParticleManager || !g_pProject || !g_pProject->GetMap()) return;
    const int W = GetScreenWidth();
    const int viewX = g_pProject->GetMap()->GetViewRect().left;
    for (int i = 0; i < 20; ++i) {
        // Twenty tries at one in 40 add about one petal every two steps.
        if (plat::Rand() % 40 != 0) continue;
        const int frame = plat::Rand() % 10;
        // Petals start up to 300 pixels beyond either side of the view, so drifting ones also
        // enter from the edges. With the view at 500 and a width of 1024, x lies between 200 and
        // 1823. The inner test keeps the divisor above zero.
        const float x = static_cast<float>(viewX - 300 + plat::Rand() % (W + 600 > 0 ? W + 600 : 1));
        const float gravity = 0.05f + static_cast<float>(plat::Rand() % 5) / 100.0f;
        const uint32_t layer = static_cast<uint32_t>(plat::Rand() % 3);
        float vx = static_cast<float>(plat::Rand() % 10 + 6) / 10.0f;
        if (plat::Rand() % 2 == 0) vx = -vx;
        const float vy = static_cast<float>(plat::Rand() % 10 + 15) / 10.0f;
        const float param = static_cast<float>(plat::Rand() % 10 + 1) / 3.0f + 2.0f;
        // The scale falls in steps of 0.1 from 0.9 to 0.5, so petals differ in size.
        const float scale = 0.9f - static_cast<float>(plat::Rand() % 5) / 10.0f;
        g_pParticleManager->AddEffect(1057, GetEffectSprite(114), GetEffectMotion(114), frame, x, 0.0f, 1, gravity,
                                      layer, true, 0, vx, vy, param, scale, 1, true);
    }
}
