// The helpers of the world's per-kind draw routines.
#include "world/WorldDraw.h"

#include <vector>

#include "media/text/FontSlots.h"
#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "media/FillSprite.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/CharWidths.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "objects/jKite.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace worlddraw {

RECT ViewOf(jProject& p) { return p.GetMap() ? p.GetMap()->ViewRect() : RECT{0, 0, 0, 0}; }

void ScreenPos(jObject& o, const RECT& view, int& x, int& y) {
    x = y = 0;
    // A failed lookup may have written part of its output, so both values are set back to 0;
    // callers can use them without a check.
    if (!o.GetScreenPos(view, &x, &y)) x = y = 0;
}

namespace {
// Any missing link, be it sprite, frame or image, ends in null, which leaves FrameW and FrameH a
// single test. The frame keeps ownership of the image.
const jDib16* Image(jSprite* s, int frame) {
    if (!s) return nullptr;
    jSpriteFrame* f = s->GetFrame(frame);
    return f ? f->m_pImage.get() : nullptr;
}
}  // namespace

int FrameW(jSprite* s, int frame) {
    const jDib16* d = Image(s, frame);
    return d ? d->m_nWidth : 0;
}
int FrameH(jSprite* s, int frame) {
    const jDib16* d = Image(s, frame);
    return d ? d->m_nHeight : 0;
}

void SelectFont(int slot) { SelectGuiFontSlot(slot); }

// The limit counts UTF-16 units, and the index is tested before the character, so nothing past the
// 255th unit is read. Null gives an empty string.
std::u16string BalloonCopy(const char16_t* text) {
    std::u16string out;
    if (!text) return out;
    for (size_t i = 0; i < kBalloonChars && text[i]; ++i) out.push_back(text[i]);
    return out;
}

// With font height 12, wrap 30 and five characters 10 wide, the third reaches 30 and starts a new
// line at width 10, then the fifth does the same: the result is 24, and the line holding the fifth
// adds nothing.
int BalloonTextHeight(const std::u16string& text, int wrap) {
    if (!g_pFontManager) return 0;
    const int lineH = g_pFontManager->GetFontHeight();
    int h = 0;
    // A line's width is the sum of its characters' shares where the text allows it; a text with
    // tags is measured line by line.
    std::vector<int> widths;
    const bool summed = GetCharWidths(*g_pFontManager, text, widths);
    std::u16string line;
    int lineW = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        line.push_back(text[i]);
        lineW = summed ? lineW + widths[i] : g_pFontManager->GetTextWidth(line.c_str());
        // The size test keeps a single character wider than the wrap from ending an empty line and
        // adding height for it.
        if (line.size() > 1 && lineW >= wrap) {
            h += lineH;
            line.assign(1, text[i]);
            // Without summed widths 0 will do, because the next character measures the whole line
            // again.
            lineW = summed ? widths[i] : 0;
        }
    }
    return h;
}

int DrawNamePlate(const char16_t* text, int x, int y, int textDy, int plateDy) {
    if (!g_pFontManager) return 0;
    // The text is drawn first because its returned width sizes the box. Flushing only after the
    // box lets the queued text land on top of it.
    const int w = g_pFontManager->DrawText(x, y + textDy, text, 0x1001, 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
    if (plateDy >= 0)
        g_sprFill.DrawStretchCenter(0, x, y + plateDy, w + 4, g_pFontManager->GetFontHeight() + 3, 1, 0xC8323232);
    g_pFontManager->Flush();
    return w;
}

// The trail goes one pixel behind the object, against its facing: at x 100 it is drawn at 99 for
// direction 1 and at 101 for -1. It comes first so that the object covers it.
void DrawHeld(jObject* held, const RECT& view, int8_t dir, uint32_t colour) {
    if (!held) return;
    if (held->m_nKind >= 6000000 && held->m_nKind <= 6999999 && g_pEBalloonSprite &&
        g_pEBalloonSprite->GetFrameCount() > 0) {
        int hx, hy;
        ScreenPos(*held, view, hx, hy);
        g_pEBalloonSprite->DrawCenterEx(0, hx - dir, hy, dir, held->GetScale(), 0.0f, 0x7DFFFFFF, 0, 0);
    }
    held->Draw(view, colour);
}

bool HiddenByWatch(const jObject* owner) {
    if (!g_MyStage.m_bWatchMarkedOnly) return false;
    // The cast of a null owner gives null, so in watch mode an object without an owner is hidden,
    // as is one whose owner is no player.
    const auto* p = dynamic_cast<const jObject_Player*>(owner);
    return !p || !p->m_byMarked;
}

bool OnDuelField() { return g_nTheme == 102 && g_nStage >= 1 && g_nStage <= 32; }

void DrawTitleSign(const TitleSign& sign, jSprite* sprite, int sx, int sy, const char16_t* text) {
    // The range test is what lets a table use frame -1 for "draw nothing"; it also skips frames
    // the loaded sprite lacks.
    const auto frame = [sprite](const SignPiece& p, int x, int y) {
        if (sprite && p.frame >= 0 && p.frame < sprite->GetFrameCount()) sprite->Draw(p.frame, x + p.dx, y + p.dy);
    };
    frame(sign.board, sx, sy);
    const int c = g_nFrameCount;
    const SignPiece* extra = nullptr;
    // A negative count has a negative remainder, which fails the lower test and shows no extra
    // frame.
    if (sign.anim == SignAnim::Blink && c % 10 >= 0 && c % 10 <= 4) extra = &sign.extra[0];
    // Count 57 leaves 17 of 40 and so picks extra[1]. The test for 0 or more keeps the index
    // within the four entries.
    if (sign.anim == SignAnim::Phases && c % 40 >= 0) extra = &sign.extra[(c % 40) / 10];
    if (extra) frame(*extra, sx, sy);
    if (!g_pFontManager) return;
    // The line height follows the 0.75 text scale: font height 16 gives 12, or 10 for kind 14.
    float line = g_pFontManager->GetFontHeight() * 0.75f;
    if (sign.kind == 14) line -= 2.0f;
    g_pFontManager->DrawTextEx(sx + sign.tx, sy + sign.ty, static_cast<float>(sign.width), line, text, 0x1001, 0.75f,
                               sign.colour, true, false, false);
}

// The first matching row wins. The result points into the caller's table and lives only as long as
// that does.
const TitleSign* FindTitleSign(const TitleSign* table, int count, int kind) {
    for (int i = 0; i < count; ++i)
        if (table[i].kind == kind) return &table[i];
    return nullptr;
}

void DrawSignBoard(jSprite* board, int sx, int sy, const char16_t* title, int wordText, uint32_t wordColour,
                   int headText) {
    // Without a font manager the board picture is left out too, not just the texts.
    if (!g_pFontManager) return;
    SelectFont(kSecondFont);
    if (board && board->GetFrameCount() > 0) board->DrawCenter(0, sx, sy - 120);
    const float line = static_cast<float>(static_cast<int>(g_pFontManager->GetFontHeight() * 0.75f));
    g_pFontManager->DrawTextEx(sx, sy - 134, 100.0f, line, title, 0x1001, 0.75f, 0xFF311000, true, false, false);
    if (wordText)
        g_pFontManager->DrawText(sx, sy - 102, GetStringText(wordText), 0x1001, 0.75f, wordColour, 255, 0xFF000000);
    // Text queued in the second font goes out before the slot changes for the heading. The normal
    // font stays selected on return.
    g_pFontManager->Flush();
    SelectFont(kNormalFont);
    g_pFontManager->DrawText(sx - 3, sy - 156, GetStringText(headText), 0x1001, 1.0f, 0xFF010101, 255, 0xFF000000);
    g_pFontManager->Flush();
}

// The x offsets are mirrored by the direction, while the y offsets and the frame offset are not.
// For kind 2 in the first style, facing -1 with draw x 100 and no frame offset, frame 2 goes to x
// 120 and frame 5 to x 70.
void DrawHeldMarks(jObject& o, jSprite* s, const RECT& view, bool firstStyle, int kind) {
    if (kind < 1 || kind > 3 || !s) return;
    struct Place {
        int backDx, backDy, frontDx, frontDy;
    };
    static constexpr Place kFirst[3] = {{-20, -17, 30, -15}, {-20, -8, 30, -14}, {-20, -19, 30, -16}};
    static constexpr Place kOther[3] = {{0, -17, 45, -15}, {0, -8, 45, -14}, {-5, -19, 40, -16}};
    const Place& at = (firstStyle ? kFirst : kOther)[kind - 1];
    int dx, dy, fx = 0, fy = 0;
    if (!o.GetDrawPos(view, &dx, &dy)) return;
    o.GetFrameOffset(&fx, &fy);
    const int8_t d = o.GetDirection();
    s->DrawCenterEx(kind, dx + at.backDx * d - fx, dy - fy + at.backDy, d, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
    s->DrawCenterEx(kind + 3, dx + at.frontDx * d - fx, dy - fy + at.frontDy, d, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
}

// The wire is drawn before the kite's frames are looked at, so it shows even in the counts where
// the kite itself does not.
void DrawKite(jKite& k, uint8_t flying) {
    if (flying != 1 || !k.m_pWireSprite || !k.m_pKiteSprite) return;
    const int8_t d = k.m_bLeft ? -1 : 1;
    if (k.m_pWireSprite->GetFrameCount() > 0)
        k.m_pWireSprite->DrawExXY(0, k.m_nX, k.m_nY, d, k.m_fScaleX, k.m_fScaleY, 0.0f, 0xFFFFFFFF, 0, 0);
    // A kite sprite without frames would divide by zero: nothing is drawn for it.
    const int frames = k.m_pKiteSprite->GetFrameCount();
    if (frames <= 0) return;
    // The cycle is 10 counts per frame, but only its first 40 draw. With 6 frames, count 85 gives
    // phase 25 and frame 2, while phases 40 to 59 show no kite; with 2 frames the cycle ends at 20
    // and there is no gap.
    const int phase = g_nFrameCount % (frames * 10);
    if (phase < 0 || phase >= 40) return;
    const int frame = phase / 10;
    if (frame < frames)
        k.m_pKiteSprite->DrawCenterEx(frame, k.m_nAnchorX + k.m_nWindX, k.m_nAnchorY + k.m_nWindY + 24, d, 1.0f, 0.0f,
                                      0xFFFFFFFF, 0, 0);
}

// The position is given in screen pixels, hence the zero view, which has no camera origin to take
// off. The object keeps this position afterwards.
void PlaceAndDraw(jObject* o, int x, int y) {
    if (!o) return;
    o->SetPos(x, y);
    o->Draw(RECT{0, 0, 0, 0}, 0xFFFFFFFF);
}

void DrawOverhead(jObject* o, int sx, int sy, bool riding, bool marker, int textDy, const char16_t* text,
                  uint32_t colour) {
    // One lift moves object and caption together, so their distance stays the same. Riding without
    // the marker, sy 200 and textDy -10 put the object at 170 and the caption at 160.
    const int lift = riding ? (marker ? 70 : 30) : (marker ? 20 : 0);
    PlaceAndDraw(o, sx, sy - lift);
    if (!g_pFontManager) return;
    g_pFontManager->DrawTextEx(sx, sy + textDy - lift, 100.0f, 12.0f, text, 0x1001, 1.0f, colour, true, false, false);
    g_pFontManager->Flush();
}

}  // namespace worlddraw
