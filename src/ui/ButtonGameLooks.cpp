// The looks particular windows give particular buttons (one routine per row of the table).
#include "ui/ButtonGameRules.h"

#include <iterator>
#include <string>

#include "core/FrameCounter.h"
#include "media/text/FontSlots.h"
#include "core/jWinApp.h"
#include "core/LoadingOverlay.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/ButtonRules.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIScrollBar.h"
#include "ui/ChatLine.h"
#include "gui/GUISprites.h"
#include "ui/QuestRecords.h"
#include "gui/GuiIdSets.h"
#include "ui/GuiUtilities.h"
#include "media/FillSprite.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "protocol/FieldStates.h"
#include "protocol/PartyTable.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "core/ItemRef.h"
#include "ui/GuiEventWindows.h"
#include "ui/events/features/IndunEntry.h"

namespace {
constexpr uint32_t kCaptionYellow = 0xFFFFFF00u;
constexpr uint32_t kCaptionGreen = 0xFF32FF00u;
constexpr uint32_t kCaptionGrey = 0xFFB4B4B4u;
constexpr int kLineHeightButtonGameLooks = 15;

// A dialog that does not exist counts as hidden.
bool VisibleButtonGameLooks(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}
// Pressed 2, hovered 1, otherwise the given frame.
int LookOr(const CGUIButton& b, int otherwise) { return b.m_bPressed ? 2 : (b.m_bMouseOver ? 1 : otherwise); }
// The blinking look: the given frames alternate every 20 frames of the 40-frame period.
int BlinkButtonGameLooks(int first, int second) { return g_nFrameCount % 40 < 20 ? first : second; }

// Rows that call this do so after drawing, so new rectangles take effect from the next use, not
// for the frame just drawn.
void Layout(CGUIButton& b) {
    if (b.m_pDialog) b.m_pDialog->UpdateRects();
}

// Puts the number in place of the first %d by search, not by printf, so other percent signs in the
// text do no harm. "Wait %d" with 12 gives "Wait 12"; a text without %d stays as it is, and a
// missing text gives an empty one.
std::u16string FormattedButtonGameLooks(int textId, int number) {
    const char16_t* t = GetStringText(textId);
    std::u16string s = t ? t : u"";
    const size_t at = s.find(u"%d");
    std::u16string n;
    for (char c : std::to_string(number)) n.push_back(static_cast<char16_t>(c));
    if (at != std::u16string::npos) s.replace(at, 2, n);
    return s;
}

// A hint box in font slot 7 at (x, y), the standard font again after it.
void HintBox(const std::u16string& text, uint32_t colour, int x, int y) {
    if (!g_pFontManager) return;
    // The slot is chosen before the text is queued and slot 1 is put back at the end, so the font
    // does not leak into later drawing.
    SelectGuiFontSlot(7);
    g_pFontManager->ClearQueueAndAddBoxText(text.c_str(), 0, 1.0f, colour);
    g_pFontManager->DrawTextBox(x, y, false, false, false);
    SelectGuiFontSlot(1);
}


// Having no points to spend looks the same as being pressed, frame 2, and wins over hovering.
void StatRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(g_MyInfoState.m_wStatPoint == 0 || b.m_bPressed ? 2 : (b.m_bMouseOver ? 1 : 0), sx, sy);
}
// Takes four points at once: with 3 left it shows frame 2, with 4 it reacts to the mouse.
void Stat4Row(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(g_MyInfoState.m_wStatPoint < 4 || b.m_bPressed ? 2 : (b.m_bMouseOver ? 1 : 0), sx, sy);
}
void SkillPointRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(g_MyInfoState.m_wSkillPoint == 0 || b.m_bPressed ? 2 : (b.m_bMouseOver ? 1 : 0), sx, sy);
}
void LookLayoutRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(b.Look(), sx, sy);
    Layout(b);
}
void FrameZeroLayoutRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(0, sx, sy);
    Layout(b);
}
void VisibleLookRow(CGUIButton& b, int sx, int sy) {
    if (b.m_bVisible) b.DrawFrame(b.Look(), sx, sy);
}
// Shows frame 4 while the frame count modulo 40 is 0 to 19 and frame 3 for 20 to 39; hovering or
// pressing stops the blinking.
void Blink43Row(CGUIButton& b, int sx, int sy) {
    if (b.m_bVisible) b.DrawFrame(LookOr(b, BlinkButtonGameLooks(4, 3)), sx, sy);
}
void Blink03Row(CGUIButton& b, int sx, int sy) {
    if (b.m_bVisible) b.DrawFrame(LookOr(b, BlinkButtonGameLooks(0, 3)), sx, sy);
}
void Offset12x9Row(CGUIButton& b, int sx, int sy) {
    if (b.m_bVisible) b.DrawFrame(b.Look(), sx - 12, sy - 9);
}
void Blink46Row(CGUIButton& b, int sx, int sy) {
    if (b.m_bVisible) b.DrawFrame(LookOr(b, BlinkButtonGameLooks(0, 3)), sx - 46, sy - 9);
}
// The title is placed from the dialog's corner, not the button's, so moving the button inside its
// dialog leaves the title where it is.
void TitledRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(b.Look(), sx, sy);
    if (!g_pFontManager || !b.m_pDialog) return;
    SelectGuiFontSlot(1);
    const char16_t* t = GetStringText(1032009);
    g_pFontManager->DrawText(b.m_pDialog->m_x + 110, b.m_pDialog->m_y + 5, t ? t : u"", 0x11001, 1.0f, 0xFFFFFFFFu,
                             255, 0xFF000000u);
}
// Frame 3 is drawn first as a backing, its x taken from the dialog, so that the button's own look
// lies on top.
void Frame3Then(CGUIButton& b, int sx, int sy) {
    if (b.m_pDialog) b.DrawFrame(3, b.m_pDialog->m_x + 15, sy - 6);
    b.DrawFrame(b.Look(), sx, sy);
}
void Quest29109Row(CGUIButton& b, int sx, int sy) {
    int frame = b.Look();
    // Unread quests override even the pressed and hovered looks. Each frame lasts 40 counts: 100 %
    // 80 = 20 gives frame 2, 130 % 80 = 50 gives frame 1.
    if (g_nUnreadQuestCount > 0) frame = g_nFrameCount % 80 < 40 ? 2 : 1;
    b.DrawFrame(frame, sx, sy);
}
// While the login waits, the button keeps its pressed look whatever the mouse does.
void LoginWaitRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(g_MyLogin.m_bWait || b.m_bPressed ? 2 : (b.m_bMouseOver ? 1 : 0), sx, sy);
}
void Auction70690Row(CGUIButton& b, int sx, int sy) { b.DrawFrame(VisibleButtonGameLooks(70712) ? 1 : 0, sx, sy); }
void Auction70691Row(CGUIButton& b, int sx, int sy) { b.DrawFrame(VisibleButtonGameLooks(70692) ? 1 : 0, sx, sy); }
void WindowModeRow(CGUIButton& b, int sx, int sy) {
    static constexpr int kModes[] = {500009, 500013, 500012, 500010, 500011};
    // The index fits only because the table at the end sends ids 70892 to 70896 here; 70894 takes
    // entry 2, mode 500012. Widening that range needs more entries.
    const int mode = kModes[b.m_nID - 70892];
    b.DrawFrame(GetActiveWindowMode() == mode ? 1 : b.Look(), sx, sy);
}
void SwitchRow(CGUIButton& b, int sx, int sy) { b.DrawFrame(b.m_bPressed ? 2 : 0, sx - 1, sy); }
// Besides drawing, this routine runs the button's countdown, one step per call, so the countdown
// advances only when the button is drawn.
void Cooldown71020Row(CGUIButton& b, int sx, int sy) {
    int frame = 0;
    if (b.m_bPressed) {
        // During the countdown a press has no visible effect.
        frame = b.m_nCountdown == 0 ? 2 : 0;
    } else if (b.m_bMouseOver) {
        frame = 1;
        if (b.m_bCountdown && b.m_nCountdown < CGUIButton::kRequestCooldownFrames) {
            frame = 0;
            // Whole division: 100 remaining counts show 2, and fewer than 40 show 0.
            HintBox(FormattedButtonGameLooks(100070, b.m_nCountdown / 40), 0xFFFFFF32u, sx + 29, sy - 30 - 3);
        }
    }
    b.DrawFrame(frame, sx - 1, sy);
    // Counted after drawing, so the frame above still used the old value. At zero the flag is
    // cleared too, which ends both the counting and the hint.
    if (b.m_bCountdown && --b.m_nCountdown <= 0) {
        b.m_nCountdown = 0;
        b.m_bCountdown = false;
    }
}
// Draws in window 71300 only; in another dialog a button with one of these ids stays undrawn.
void Radio71300Row(CGUIButton& b, int sx, int sy) {
    if (b.m_bVisible && b.m_pDialog && b.m_pDialog->m_nID == 71300) b.DrawFrame(0, sx, sy);
}
void Counts71468Row(CGUIButton& b, int sx, int sy) {
    CGUIDialog* w = FindGameDialog(71300);
    CGUIControl* list = w ? w->FindControl(71455) : nullptr;
    if (!list || !list->m_bVisible) return;
    // The row under the button is the list's scroll position plus the button's place; its count
    // is the second value of that entry of messenger message 3803.
    const CGUIScrollBar* bar = list->GetScrollBar();
    // With the list scrolled to 5, button 71470 stands for row 5 + 2 = 7. Without a scroll bar the
    // list counts as unscrolled.
    const int row = (bar ? bar->GetTrackPos() : 0) + b.m_nID - 71468;
    const int32_t* counts = g_MyInfoState.m_SetInfo.anValueB;
    // The range tests must stay in front of the array read, since scrolling can carry the row past
    // the last entry.
    if (row < 0 || row >= MyInfoState::kSetEntries || counts[row] < 1) {
        // Visibility is set both ways in this routine, so it has to be called for a hidden button
        // too if the button is to return when its row gets a count.
        b.m_bVisible = false;
        return;
    }
    b.m_bVisible = true;
    b.DrawFrame(b.Look(), sx, sy);
}
// Where the picture is translucent, the second pass makes it denser.
void TwiceRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(0, sx, sy);
    b.DrawFrame(0, sx, sy);
}
// Lights up for background frames 0 and 1, while the next routine does so for 2; a button without
// a dialog gets -1 and stays unlit.
void Frame71625Row(CGUIButton& b, int sx, int sy) {
    const int f = b.m_pDialog ? b.m_pDialog->m_nBackgroundFrame : -1;
    b.DrawFrame(f == 0 || f == 1 ? 1 : 0, sx, sy);
}
void Frame71626Row(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(b.m_pDialog && b.m_pDialog->m_nBackgroundFrame == 2 ? 1 : 0, sx, sy);
}
void Shift2LayoutRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(0, sx - 2, sy);
    Layout(b);
}
// The two lists belong together by position, and the second is not in rising order: 73008 goes
// with 73906, 73014 with 73904. Add or move entries in both at once.
void Linked73000Row(CGUIButton& b, int sx, int sy) {
    static constexpr int kButtons[] = {73003, 73004, 73005, 73008, 73012, 73014, 73015};
    static constexpr int kStatics[] = {73901, 73902, 73903, 73906, 73905, 73904, 73907};
    int linked = 0;
    for (int i = 0; i < 7; ++i)
        if (kButtons[i] == b.m_nID) linked = kStatics[i];
    // Reached by an id that the table sends here without a partner in the lists; it is drawn as a
    // plain button.
    if (!linked) {
        b.RenderPlain(sx, sy, b.Look(), true);
        return;
    }
    CGUIControl* s = b.m_pDialog ? b.m_pDialog->FindControl(linked) : nullptr;
    b.DrawFrame(0, sx, sy);
    // The lit frame goes over frame 0, and it also stays on while the linked control is visible.
    b.DrawFrame(b.m_bPressed || b.m_bMouseOver || (s && s->m_bVisible) ? 1 : 0, sx, sy);
}
void HellSelectRow(CGUIButton& b, int sx, int sy) {
    // These two ids fall inside the table's range 38100 to 38131 but are drawn as plain buttons.
    if (b.m_nID == 38107 || b.m_nID == 38124) {
        b.RenderPlain(sx, sy, b.Look(), true);
        return;
    }
    // An entry of 0 or less means nothing is selected. Otherwise the selected button keeps the
    // hover frame, unless it is pressed.
    const bool selected = g_nIndunSelectedEntry > 0 && g_nIndunSelectedEntry == b.m_nID;
    const int frame = b.m_bPressed ? 2 : (b.m_bMouseOver || selected ? 1 : 0);
    if (b.m_nID <= 38104) b.DrawFrame(frame, sx + 1, sy - 1);
    else b.DrawFrame(frame, sx, sy);
    // Drawn last so that the marking lies over the button, starting 6 to the left and 10 above it.
    if (selected)
        if (jSprite* box = GetGUISprite(762)) box->Draw(0, sx - 6, sy - 10);
}
void ChatModeRow(CGUIButton& b, int sx, int sy) {
    static constexpr int kSlots[] = {16, 13, 14, 15, 17, 112, 454};
    const int mode = g_nChatMode;
    // The mode is checked before it indexes the list. The sprite stays set on the button, so a
    // mode outside 0 to 6 or a missing sprite keeps the one used before.
    if (mode >= 0 && mode < 7)
        if (jSprite* s = GetGUISprite(kSlots[mode])) b.m_pSprite = s;
    b.DrawFrame(b.Look(), sx, sy);
}
void NoCaptionRow(CGUIButton& b, int sx, int sy) { b.DrawFrame(b.Look(), sx, sy); }

// A titled hint box: title in font slot 6 at scale 0.8, text in slot 7, the standard font after.
void TitledHint(int title, uint32_t titleColour, int text, uint32_t textColour, int x, int y, int width) {
    if (!g_pFontManager) return;
    const char16_t* t = GetStringText(title);
    const char16_t* body = GetStringText(text);
    // A width of 0 leaves the box width as it is.
    if (width > 0) g_pFontManager->SetBoxWidth(width);
    SelectGuiFontSlot(6);
    // The empty text is there to clear the queue, so that the title becomes the first thing shown
    // in the box.
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    g_pFontManager->AddBoxTitle(t ? t : u"", 0, 0.8f, titleColour);
    SelectGuiFontSlot(7);
    g_pFontManager->AddBoxText(body ? body : u"", 0, 1.0f, textColour, false);
    g_pFontManager->DrawTextBox(x, y, false, false, false);
    SelectGuiFontSlot(1);
}
void Hint11036Row(CGUIButton& b, int sx, int sy) {
    if (b.m_bPressed || b.m_bMouseOver) b.DrawFrame(1, sx + 1, sy - 7);
    else b.DrawFrame(0, sx + 2, sy - 5);
    // An item held on the mouse suppresses the hint, which would otherwise appear beside it.
    if (b.m_bMouseOver && g_HeldItem.nItemID <= 0)
        TitledHint(110004, 0xFFA5FB29u, 110005, 0xFF43CEFFu, sx + 29, sy + 28, 170);
}
void Hint15334Row(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(b.Look(), sx, sy);
    if (b.m_bMouseOver && g_HeldItem.nItemID <= 0)
        TitledHint(1045022, 0xFFA5FB29u, 160500, 0xFF39CEFFu, sx + 30, sy + 30, 0);
}
void BuffInfoRow(CGUIButton& b, int sx, int sy) {
    if (b.m_pDialog) b.DrawFrame(3, b.m_pDialog->m_x + 15, sy - 6);
    b.DrawFrame(b.m_bMouseOver ? 1 : 0, sx, sy);
}
// Whether inventory page 3 holds an item whose record has that kind and sub-kind (its first two
// 32-bit fields after the sex byte).
bool ButtonGameLooksPage3Holds(int kind, int subKind) {
    // Pages are numbered from 1 and the array from 0, hence index 2 for page 3.
    for (const _ITEM_INFO& it : g_MyInfoState.m_aInven[2]) {
        // Empty places have no positive id and skip the record lookup.
        const ItemRec8800000* rec = it.nItemID > 0 ? g_ItemManager.FindItem8800000(it.nItemID) : nullptr;
        if (rec && static_cast<int32_t>(rec->d1) == kind && rec->baseValue == subKind) return true;
    }
    return false;
}
void UnlockItemRow(CGUIButton& b, int sx, int sy) {
    // Ids 10101 to 10104 give sub-kinds 1 to 4. Sub-kind 5 is accepted for all four buttons; with
    // neither item present the button shows frame 2.
    const int sub = b.m_nID - 10100;
    const bool have = ButtonGameLooksPage3Holds(18, sub) || ButtonGameLooksPage3Holds(18, 5);
    b.DrawFrame(have ? b.Look() : 2, sx, sy);
}
void SealRow(CGUIButton& b, int sx, int sy) {
    int frame = b.Look();
    // State 2 swaps in frame 4, except where the look is already 2.
    if (g_nSealButtonState == 2 && frame != 2) frame = 4;
    b.DrawFrame(frame, sx, sy);
}
void GrowthUnlockRow(CGUIButton& b, int sx, int sy) { b.DrawFrame(2, sx, sy); }  // no unlocking item yet
void SecondTabSkillRow(CGUIButton&, int, int) {}  // drawn only on the skill window's second tab
void PetModeRow(CGUIButton&, int, int) {}          // drawn only while the local pet exists
// Draws the button and also opens and closes the menu of controls 18410 to 18413 in window 18400.
// The visibility of 18410 serves as the open or closed state, so all four must be switched
// together.
void PetMenuRow(CGUIButton& b, int sx, int sy) {
    // In state 1 the button is drawn tinted and the routine leaves early, so hovering cannot open
    // the menu.
    if (g_nPetFeatureState == 1) {
        if (b.m_pSprite) b.m_pSprite->DrawEx(1, sx, sy, 1, 1.0f, 0.0f, 0xC8959595u, 0, 0);
        return;
    }
    b.DrawFrame(1, sx, sy);
    CGUIDialog* w = b.m_pDialog;
    if (!w || w->m_nID != 18400) return;
    CGUIControl* first = w->FindControl(18410);
    const bool shown = first && first->m_bVisible;
    // Theme 102 only prevents opening; a menu that is already open still closes by the code below.
    if (b.m_bMouseOver && !shown && g_nTheme != 102) {
        // The window grows before its rectangles are updated, so that they are worked out from the
        // new size.
        w->SetSize(193, 99);
        for (int id = 18410; id <= 18413; ++id)
            if (CGUIControl* c = w->FindControl(id)) c->m_bVisible = true;
        w->UpdateRects();
        return;
    }
    if (!shown || !g_pWinApp) return;
    const int mx = g_pWinApp->m_nMouseX, my = g_pWinApp->m_nMouseY;
    const RECT& r = b.m_rcBoundingBox;
    // Two areas keep the menu open. With the button's corner at (100, 200), the first is as wide
    // as the button and covers y 200 to 279; the second covers x 100 to 250 and y 250 to 287.
    // Their overlap lets the pointer pass from the button to the menu without closing it.
    const bool inA = mx >= r.left && mx < r.right && my >= r.top && my < r.top + 80;
    const bool inB = mx >= r.left && mx < r.left + 151 && my >= r.top + 50 && my < r.top + 88;
    if (inA || inB) return;
    // The window goes back to the size of its background picture. If there is no such picture the
    // size stays, but the controls are hidden all the same.
    if (w->m_pBackgroundSprite)
        if (jSpriteFrame* f = w->m_pBackgroundSprite->GetFrame(w->m_nBackgroundFrame); f && f->m_pImage)
            w->SetSize(f->m_pImage->m_nWidth, f->m_pImage->m_nHeight);
    for (int id = 18410; id <= 18413; ++id)
        if (CGUIControl* c = w->FindControl(id)) c->m_bVisible = false;
    w->UpdateRects();
}
// Kept between calls, because the fading adds a step to the previous value each time.
int g_nChatHandleAlpha = 180;
void ChatHandleRow(CGUIButton& b, int sx, int sy) {
    if (g_bChatShow) g_nChatHandleAlpha = 180;
    else {
        g_nChatHandleAlpha += CChatWindow::FadeStep(g_nChatHandleAlpha, 180);
        // The limit keeps the value in one byte; a negative one would spoil the shift into the
        // colour's top byte below.
        g_nChatHandleAlpha = g_nChatHandleAlpha < 0 ? 0 : (g_nChatHandleAlpha > 180 ? 180 : g_nChatHandleAlpha);
    }
    if (!b.m_pSprite || !b.m_pDialog) return;
    const uint32_t colour = (static_cast<uint32_t>(g_nChatHandleAlpha) << 24) | 0xFFFFFFu;
    b.m_pSprite->DrawEx(1, sx, sy, 1, 1.0f, 0.0f, colour, 0, 0);
    jSpriteFrame* f2 = b.m_pSprite->GetFrame(2);
    // A missing frame or picture counts as width 0, which only moves the right part.
    const int w2 = f2 && f2->m_pImage ? f2->m_pImage->m_nWidth : 0;
    // Placed from the right edge: with a dialog at 10, 300 wide, a button x of 0 and a picture 20
    // wide, it stands at 10 + 300 - 20 - 5 = 285.
    b.m_pSprite->DrawEx(2, b.m_pDialog->m_x + b.m_pDialog->m_width + b.m_x - w2 - 5, sy + 10, 1, 1.0f, 0.0f, colour,
                        0, 0);
}
void QuickButtonRow(CGUIButton& b, int sx, int sy) {
    const int countdown = g_MyStage.m_nQuickButtonCountdown;
    b.DrawFrame(countdown > 0 ? 0 : b.Look(), sx, sy);
    // No hint while the loading overlay exists.
    if (!b.m_bMouseOver || g_pLoadingOverlay || !g_pFontManager) return;
    SelectGuiFontSlot(7);
    if (countdown > 0) {
        // One is added so that the last 39 counts show 1 and not 0; 80 counts show 3.
        g_pFontManager->ClearQueueAndAddBoxText(FormattedButtonGameLooks(100070, countdown / 40 + 1).c_str(), 0, 1.0f, 0xFFFFFF32u);
    } else {
        g_pFontManager->ClearQueueAndAddBoxText(FormattedButtonGameLooks(190101, g_nHint29001Number).c_str(), 0, 1.0f, 0xFFFFFF32u);
        const char16_t* a = GetStringText(190100);
        const char16_t* c = GetStringText(1130014);
        g_pFontManager->AddBoxText(a ? a : u"", 0, 1.0f, 0xFFFFFFFFu, false);
        g_pFontManager->AddBoxText(c ? c : u"", 0, 1.0f, 0xFFFF3232u, false);
    }
    const int mx = g_pWinApp ? g_pWinApp->m_nMouseX : sx;
    // The height is asked for only now, once all texts are queued, so that the box ends 20 above
    // the button whatever its number of lines.
    g_pFontManager->DrawTextBox(mx, sy - g_pFontManager->GetBoxHeight() - 20, false, false, false);
    SelectGuiFontSlot(1);
}
void ShortcutRow(CGUIButton& b, int sx, int sy) {
    b.DrawFrame(0, sx, sy);
    DrawMenuKeyCap(b, sx, sy);
    Layout(b);
}
void GuideButtonRow(CGUIButton& b, int, int) {
    if (b.m_bVisible) b.DrawFrame(b.Look(), b.m_x, b.m_y);  // follows the guide object, without the dialog offset
}
// The party's switches show their first frame to its leader.
void MemberListRow(CGUIButton& b, int sx, int sy) { b.DrawFrame(g_PartyTable.LeaderIsMe() ? 0 : 1, sx, sy); }

// Each row has a first id, a last id that is included, and a routine. Some routines compute with
// the id (10100, 70892, 71468), so changing their ranges means changing them too.
const ButtonDrawRule kRenderRows[] = {
    {10063, 10063, BuffInfoRow},     {10101, 10104, UnlockItemRow},    {11036, 11036, Hint11036Row},
    {11085, 11088, SealRow},         {12105, 12111, GrowthUnlockRow},  {12112, 12118, SecondTabSkillRow},
    {12120, 12126, SecondTabSkillRow}, {18402, 18402, PetMenuRow},     {18410, 18413, PetModeRow},
    {18513, 18516, PetModeRow},      {20012, 20012, ChatHandleRow},    {29001, 29001, QuickButtonRow},
    {29058, 29075, ShortcutRow},     {29527, 29527, GuideButtonRow},   {50401, 50406, MemberListRow},
    {10001, 10004, StatRow},         {10052, 10055, StatRow},          {10106, 10106, Stat4Row},
    {11048, 11048, Frame3Then},      {12005, 12011, SkillPointRow},    {15334, 15334, Hint15334Row},
    {15349, 15350, VisibleLookRow},  {15351, 15351, Blink43Row},       {16014, 16014, Blink03Row},
    {16036, 16036, Blink03Row},      {16038, 16038, Blink03Row},       {17052, 17052, Blink03Row},
    {16050, 16051, Offset12x9Row},   {16052, 16052, Blink46Row},       {16054, 16055, TitledRow},
    {22001, 22001, ChatModeRow},     {29109, 29109, Quest29109Row},    {30001, 30001, LoginWaitRow},
    {30003, 30003, LoginWaitRow},    {38100, 38131, HellSelectRow},    {70035, 70036, FrameZeroLayoutRow},
    {70690, 70690, Auction70690Row}, {70691, 70691, Auction70691Row},  {70708, 70709, NoCaptionRow},
    {70711, 70711, NoCaptionRow},    {70740, 70741, NoCaptionRow},     {800028, 800030, NoCaptionRow},
    {70892, 70896, WindowModeRow},   {70979, 70979, SwitchRow},        {71019, 71019, SwitchRow},
    {71020, 71020, Cooldown71020Row}, {71071, 71071, LookLayoutRow},   {71613, 71615, LookLayoutRow},
    {71643, 71645, LookLayoutRow},   {71314, 71315, Radio71300Row},    {71320, 71321, Radio71300Row},
    {71468, 71474, Counts71468Row},  {71524, 71534, TwiceRow},         {71625, 71625, Frame71625Row},
    {71626, 71626, Frame71626Row},   {71739, 71751, FrameZeroLayoutRow}, {71928, 71939, FrameZeroLayoutRow},
    {71940, 71964, Shift2LayoutRow}, {73003, 73005, Linked73000Row},   {73008, 73008, Linked73000Row},
    {73012, 73012, Linked73000Row},  {73014, 73015, Linked73000Row},
};
}  // namespace

// The table has static storage, so the pointer handed over stays valid for the whole run; the
// count comes from the array itself and follows added rows.
void RegisterButtonGameLooks() { SetButtonDrawRules(kRenderRows, std::size(kRenderRows)); }
