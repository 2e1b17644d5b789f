// What the OX quiz shows: its three dialogs, the banner line, the answer mark, the board
// figures' speech balloon, the host and the figures, and the judgement's confetti.
#include <algorithm>
#include <string>

#include "media/device/SafeFormat.h"
#include "core/ScreenSize.h"
#include "features/HallConfetti.h"
#include "features/OverlayDialogs.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/RecordFieldText.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "world/WorldDrawSprites.h"
#include "world/jProject.h"

namespace {

// Builds the three quiz windows, opens two of them on demand and draws the quiz's part of each
// frame. BuildDialogs loads the sprites first, because window sizes come from their frames, and
// then registers the windows as overlays. Render picks by m_nState what is visible and hands the
// text to DrawBanner, which in turn calls DrawBalloon for kind 10. CreateFigure makes the walking
// objects and keeps their sprites and motions in per-slot arrays shared across calls.
constexpr int kOxEdit = 70452, kOxButtonO = 70453, kOxButtonX = 70454;
constexpr int kOxFirstWinner = 70460, kOxMoreWinners = 70464;
// Pixels; both the point where a speech line wraps and the upper limit of the text box's width.
constexpr int kOxBalloonWidth = 92;

// The figures' lines; the fifth of each row is never picked.
constexpr int kOxSpeech[3][5] = {{1140248, 1140251, 1140250, 1140249, 1140247},
                                 {1140253, 1140256, 1140252, 1140254, 1140255},
                                 {1140259, 1140261, 1140257, 1140258, 1140260}};

RECT OxScreenView() { return RECT{0, 0, GetScreenWidth(), GetScreenHeight()}; }

void OxAddMultiLineEdit(CGUIDialog& d) {
    CGUIIMEEditBox* e = nullptr;
    if (!d.AddIMEEditBox(kOxEdit, u"", 200, 1800, 24, 45, 350, 110, false, &e) || !e) return;
    e->m_bMultiLine = true;
    e->m_cLineStep = 15;
}

int OxFrameW(jSprite* s, int frame) { return OverlayFrameWidth(s, frame); }
int OxFrameH(jSprite* s, int frame) { return OverlayFrameHeight(s, frame); }

}  // namespace

// Has to run before the dialogs are filled: BuildDialogs reads frame sizes from three of these
// members and hands the two button sprites to AddButton.
void COXQuiz::LoadSprites() {
    LoadSpriteByName(m_pResultSprite, u"OX_RESULT.spr");
    LoadSpriteByName(m_pGMPanelSprite, u"OX_GM_UI.spr");
    LoadSpriteByName(m_pButtonOSprite, u"BTN_OX_O.spr");
    LoadSpriteByName(m_pButtonXSprite, u"BTN_OX_X.spr");
    LoadSpriteByName(m_pWinnerSprite, u"OX_WINNER_UI.spr");
    LoadSpriteByName(m_pBoardSprite, u"OX_USER_UI.spr");
    LoadSpriteByName(m_pNumberSprite, u"OX_NUMBER.spr");
}

void COXQuiz::BuildDialogs() {
    LoadSprites();
    // The table copies the sprite pointers as they are now, so LoadSprites must come before it.
    const struct {
        CGUIDialog* d;
        jSprite* back;
    } dialogs[] = {{&m_GMPanel, m_pGMPanelSprite}, {&m_Board, m_pBoardSprite}, {&m_WinnerList, m_pWinnerSprite}};
    for (const auto& w : dialogs) {
        // Controls of an earlier build go first, so building again does not add a second set with
        // the same ids.
        w.d->RemoveAllControls();
        w.d->SetCallback(GameEvent);
        w.d->m_pBackgroundSprite = w.back;
        w.d->SetSize(OxFrameW(w.back, 0), OxFrameH(w.back, 0));
        w.d->SetVisible(false);
    }
    m_GMPanel.m_nCaptionHeight = 20;
    m_GMPanel.AddButton(kOxButtonO, 117, 154, m_pButtonOSprite, 0, false);
    m_GMPanel.AddButton(kOxButtonX, 217, 154, m_pButtonXSprite, 0, false);

    CGUIStatic* s = nullptr;
    const struct {
        int id, x, y;
    } statics[] = {{70456, 30, 77}, {70457, 71, 56}, {70458, 317, 169}};
    for (const auto& st : statics)
        if (m_Board.AddStatic(st.id, st.x, st.y, nullptr, 0, false, &s) && s) s->SetVisible(false);

    // The winner lines take their width from m_Board, which has its final size only after the loop
    // above.
    const int lineWidth = m_Board.m_width - 10;
    // Ids 70460 to 70464 at y 50, 66, 82, 98 and 114. Just the last line, the one for further
    // winners, starts visible; ShowWinners decides about all five later.
    for (int i = 0; i < 5; ++i)
        if (m_WinnerList.AddStatic(kOxFirstWinner + i, 23, 50 + 16 * i, nullptr, 0, true, &s) && s) {
            s->m_width = lineWidth;
            s->SetVisible(i == 4);
        }
    for (const auto& w : dialogs) {
        w.d->UpdateRects();
        AppendOverlayDialog(*w.d);
    }
}

void COXQuiz::DetachDialogs() {
    for (CGUIDialog* d : {&m_GMPanel, &m_Board, &m_WinnerList}) RemoveOverlayDialog(*d);
}

// Centring comes before UpdateRects so that the rectangles follow the new position; both opening
// methods below keep the same order.
void COXQuiz::Relayout() {
    for (CGUIDialog* d : {&m_GMPanel, &m_Board, &m_WinnerList}) {
        d->CenterOnScreen(0, 0);
        d->UpdateRects();
    }
}

// Moves the focus to d. The topmost dialog loses it first, unless there is none or it is d itself.
void COXQuiz::FocusFromTop(CGUIDialog& d) {
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &d) top->OnFocusOut();
    d.OnFocusIn();
}

// Shows the panel and puts the keyboard focus in its edit box. The edit box and both buttons are
// added again on each opening, after RemoveTempControls, with the buttons at the places
// BuildDialogs gave them.
void COXQuiz::OpenGMPanel() {
    CGUIDialog& d = m_GMPanel;
    d.OnFocusOut();
    d.SetVisible(true);
    FocusFromTop(d);
    d.RemoveTempControls();
    OxAddMultiLineEdit(d);
    d.AddButton(kOxButtonO, 117, 154, m_pButtonOSprite, 0, false);
    d.AddButton(kOxButtonX, 217, 154, m_pButtonXSprite, 0, false);
    // Looked up by id because the edit box may have failed to be created; the panel then opens
    // without a focused control.
    if (CGUIIMEEditBox* e = d.GetIMEEditBox(kOxEdit)) {
        e->m_bHasFocus = true;
        d.RequestFocus(e);
    }
    d.CenterOnScreen(0, 0);
    d.UpdateRects();
}

// Fills and opens the winner list. The record holds four 20-byte names from offset 12, so they
// start at 12, 32, 52 and 72; count is the total number of winners and may exceed four.
void COXQuiz::ShowWinners(const uint8_t* record, int size, int count) {
    CGUIDialog& d = m_WinnerList;
    const int width = m_Board.m_width - 10;
    // A null text means the line keeps its current text and is just sized and shown.
    auto show = [&](int id, const std::u16string* text) {
        CGUIStatic* s = d.GetStatic(id);
        if (!s) return;
        if (text) s->SetText(text->c_str());
        s->m_width = width;
        s->SetVisible(true);
    };
    // All four names are written before count is looked at, since the branches below reveal lines
    // without setting their text.
    for (int i = 0; i < 4; ++i)
        if (CGUIStatic* s = d.GetStatic(kOxFirstWinner + i))
            s->SetText(RecordFieldText(record, size, 12 + 20 * i, 20, 20).c_str());
    // With no winner the first line carries the message and the other four are hidden.
    if (count < 1) {
        const std::u16string none = GetStringText(1140236);
        show(kOxFirstWinner, &none);
        for (int id = kOxFirstWinner + 1; id <= kOxMoreWinners; ++id)
            if (CGUIControl* c = d.FindControl(id)) c->SetVisible(false);
    } else if (count <= 4) {
        // Lines beyond the count keep what they showed before.
        for (int i = 0; i < count; ++i) show(kOxFirstWinner + i, nullptr);
    } else {
        for (int i = 0; i < 4; ++i) show(kOxFirstWinner + i, nullptr);
        // The fifth line tells how many winners have no line of their own: a count of 7 passes 3
        // to the format.
        const std::u16string more = FormatSafe(GetStringText(1015057), {int64_t{count} - 4});
        show(kOxMoreWinners, &more);
    }
    d.OnFocusOut();
    d.SetVisible(true);
    FocusFromTop(d);
    d.CenterOnScreen(0, 0);
    d.UpdateRects();
}

// Draws nothing outside the quiz map. States 2 and 4 test for banner kind -1 here; states 5 and 6
// leave that to DrawBanner, whose default case draws nothing.
void COXQuiz::Render() {
    if (!IsQuizMap()) return;
    const RECT view = OxScreenView();
    switch (m_nState) {
    case 2:
        if (m_nBannerKind != -1) DrawBanner();
        if (m_pHost && m_pHost->m_bShow) m_pHost->Draw(view, 0xFFFFFFFFu);
        break;
    case 4:
        if (m_nBannerKind != -1) DrawBanner();
        for (jObject* f : m_apFigure)
            if (f && f->m_bShow) f->Draw(view, 0xFFFFFFFFu);
        break;
    case 5:
        // Once the result frames have run out, both the confetti and the banner disappear.
        if (m_nResultFrames <= 0) break;
        // Drawn before the banner, so the banner lies on top of the confetti.
        if (m_pConfetti) m_pConfetti->Render(view, 0, 255, 255, 255, 0, 0);
        DrawBanner();
        break;
    case 6: DrawBanner(); break;
    default: break;
    }
}

void COXQuiz::DrawBanner() {
    static constexpr uint32_t kColours[4] = {0x808080u, 0xFFFF00u, 0x8080FFu, 0x32FF32u};
    // Clamped so that the shift into the top byte cannot spill or wrap: alpha 128 with colour 1
    // gives 0x80FFFF00.
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_nBannerAlpha, 0, 255));
    // A colour index outside 0 to 3 leaves m_dwBannerColour as it was, including its old alpha.
    if (m_nBannerColour >= 0 && m_nBannerColour <= 3) m_dwBannerColour = alpha << 24 | kColours[m_nBannerColour];
    const int W = GetScreenWidth(), H = GetScreenHeight();
    jFontManager* fm = g_pFontManager;
    switch (m_nBannerKind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5: {
        if (m_nBannerFrames <= 0) break;
        SelectFontSlot(2);
        std::u16string text;
        // Kinds 0 to 2 map straight to strings 1140237 to 1140239; kinds 3 and 5 use formats with
        // numbers filled in.
        if (m_nBannerKind <= 2) text = GetStringText(1140237 + m_nBannerKind);
        else if (m_nBannerKind == 3) text = FormatSafe(GetStringText(1140240), {int64_t{m_nCountA}});
        else text = FormatSafe(GetStringText(1140242), {int64_t{m_nCountB}, int64_t{m_nCountA} - m_nQuestionNo});
        if (text.size() > 127) text.resize(127);
        // A black strip across the whole screen, 35 high from y 190, fading with the text that is
        // drawn over it at y 195.
        if (g_pWhiteSprite) g_pWhiteSprite->DrawStretch(0, 0, 190, W, 35, 1, alpha << 24);
        if (alpha > 0 && fm) {
            // Measured at full size, then scaled by the 0.9 that DrawText gets, or the line would
            // sit off centre. A width of 305 becomes 274, which on a 1024 wide screen starts at x
            // 375.
            const int width = static_cast<int>(static_cast<float>(fm->GetTextWidth(text.c_str())) * 0.9f);
            fm->DrawText((W - width) / 2, 195, text.c_str(), 0x10001, 0.9f, m_dwBannerColour, static_cast<int>(alpha),
                         0xFF000000u);
            fm->Flush();
        }
        break;
    }
    case 4:
        if (m_nAnswer == -1) break;
        // The answer doubles as the frame number, so it is checked against the frame count first.
        if (m_pResultSprite && m_nAnswer >= 0 && m_nAnswer < m_pResultSprite->GetFrameCount())
            m_pResultSprite->DrawCenter(m_nAnswer, W / 2, H / 2 - 180);
        SelectFontSlot(2);
        if (fm) {
            fm->DrawText(W / 2 + 180, H / 2 - 130, GetStringText(1140241), 0x1011, 2.0f, 0xFF000000u, 255,
                         0xFF000000u);
            fm->Flush();
        }
        break;
    case 10: DrawBalloon(); break;
    default: break;
    }
    // Every case leaves by break and not by return, so font slot 0 is selected again even when
    // nothing was drawn.
    SelectFontSlot(0);
}

// Measures the wrapped text first, then builds the balloon around it from stretched edges and
// fixed corners, and draws the text last. Without the balloon sprite the text still appears.
void COXQuiz::DrawBalloon() {
    // Both values index kOxSpeech, so anything outside its three rows and five columns ends here.
    if (m_nSpeaker < 0 || m_nSpeaker > 2 || m_nSpeechLine < 0 || m_nSpeechLine > 4) return;
    const char16_t* raw = GetStringText(kOxSpeech[m_nSpeaker][m_nSpeechLine]);
    const std::u16string text = raw ? raw : u"";
    jFontManager* fm = g_pFontManager;
    jSprite* b = g_pBalloonSprite;
    if (text.empty() || !fm) return;
    const int H = GetScreenHeight();
    const int y0 = H / 2 - 260;
    // While the countdown runs the balloon moves 30 pixels left for speaker 0 and 30 right for
    // speaker 2; speaker 1, and everyone after the countdown, stays in the middle.
    const int d = m_nCountdown > 0 ? (m_nSpeaker == 0 ? -30 : m_nSpeaker == 2 ? 30 : 0) : 0;
    SelectFontSlot(0);
    const int w = std::min(fm->GetTextWidth(text.c_str()), kOxBalloonWidth);
    // Lines break where a character takes the line to the balloon's width; the last line's
    // height is not counted.
    int h = 0, line = 0;
    // The character that reaches the limit is counted on the next line. With characters 10 wide,
    // nine make 90 and the tenth would make 100, so it starts a new line; twenty of them add two
    // font heights to h.
    for (char16_t ch : text) {
        line += fm->GetTextWidthOfChar(ch);
        if (line >= kOxBalloonWidth) {
            h += fm->GetFontHeight();
            line = fm->GetTextWidthOfChar(ch);
        }
    }
    // The text is centred on x 520 plus the shift, so w 92 starts at 474. The bottom stays at y0
    // and longer text moves the top up.
    const int xl = 520 - w / 2 + d, yt = y0 - h;
    if (b) {
        // Sides grow a little faster than the text to leave a margin: h 24 gives 37.
        const int sideH = static_cast<int>(1.16f * static_cast<float>(h) + 10.0f);
        // Extra width for the stretched middle pieces; w 92 gives 95.
        const int fill = static_cast<int>(1.06f * static_cast<float>(w)) - 2;
        constexpr uint32_t white = 0xFFFFFFFFu;
        b->DrawStretch(18, xl - 7, yt + 5, OxFrameW(b, 18), sideH, 0, white);
        b->DrawStretch(19, xl + 2, yt + 5, OxFrameW(b, 19) + fill, sideH, 0, white);
        b->DrawStretch(20, xl + w - 2, yt + 5, OxFrameW(b, 20), sideH, 0, white);
        b->DrawStretch(16, xl + 2, yt - 4, OxFrameW(b, 16) + fill, OxFrameH(b, 16), 0, white);
        b->DrawStretch(23, xl + 2, y0 + 13, OxFrameW(b, 8) + fill, OxFrameH(b, 23), 0, white);
        b->Draw(15, xl - 7, yt - 4);
        b->Draw(17, xl + w - 2, yt - 4);
        b->Draw(21, xl - 7, y0 + 13);
        b->Draw(24, xl + w - 2, y0 + 13);
        // Placed by the shift alone, so it does not move with the width of the text.
        b->Draw(22, 515 + d, y0 + 12);
    }
    fm->DrawTextEx(xl, yt + 3, static_cast<float>(w), 13.0f, text.c_str(), 0, 1.0f, 0xFF010101u, false, false, false);
    fm->Flush();
}

void COXQuiz::AddConfetti() {
    if (m_pConfetti) AddHallConfetti(*m_pConfetti);
}

// Returns a new object that the caller has to keep; the sprite and motion stay with the slot
// arrays. Null comes back for a missing record, a slot outside 0 to 3 or a motion that fails to
// load.
jObject* COXQuiz::CreateFigure(const ObjectDefinitionRecord* record, double x, double y, int slot) {
    if (!record || slot < 0 || slot > 3) return nullptr;
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    const std::u16string sprPath = u"." + std::u16string(record->szSpriteName.c_str());
    const std::u16string motPath = u"." + std::u16string(record->szMotionName.c_str());
    // A sprite that fails is left out; without a motion there is no figure.
    LoadSprite(sprite, sprPath.c_str());
    if (!LoadMotion(motion, motPath.c_str())) {
        delete sprite;
        return nullptr;
    }
    auto* o = new jObject;
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->SetAction(0);
    o->SetFrame(0);
    o->m_nKind = record->nId;
    o->m_bFlag = true;
    // Starts hidden; Render skips the figure until m_bShow is set.
    o->m_bShow = false;
    o->SetLoop(true);
    o->SetPos(x, y);
    // Slot 0 gets 9, slots 1, 2 and 3 get 5, 4 and 3.
    o->m_fSpeed = slot == 0 ? 9.0f : 6.0f - static_cast<float>(slot);
    // The slot's previous pair is freed only after the new motion has loaded, so a failed call
    // leaves the slot untouched. An earlier figure of this slot must be out of use by now.
    delete m_apFigureSprite[slot];
    delete m_apFigureMotion[slot];
    m_apFigureSprite[slot] = sprite;
    m_apFigureMotion[slot] = motion;
    return o;
}
