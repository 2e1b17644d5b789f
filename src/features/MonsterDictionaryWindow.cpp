// The dictionary's book window: the tabs, the spreads of two monsters, their grey pictures and
// the registered pieces drawn in colour over them.
#include <algorithm>
#include <string>

#include "core/AccountGrade.h"
#include "features/MonsterDictionary.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "media/text/jFontManager.h"
#include "platform/GfxSurface.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"

namespace {

constexpr uint32_t kTextColour = 0xFF19130Cu;

// Nulls the caller's pointer after the delete, so a second call deletes null, which does nothing.
void FreeSprite(jSprite*& s) {
    delete s;
    s = nullptr;
}

bool GmGrade() { return g_nAccountGrade == 1 || g_nAccountGrade == 2; }

// Yields a texture only when it holds two bytes per pixel, because the callers read and write its
// pixels as uint16_t through Row16. A missing sprite, frame, image or texture gives null as well.
plat::gfx::Texture* FrameTexture(jSprite* s, int frame) {
    if (!s || frame < 0 || frame >= static_cast<int>(s->m_Frames.size())) return nullptr;
    jDib16* image = s->m_Frames[static_cast<size_t>(frame)].m_pImage.get();
    if (!image || !image->m_pTexture || image->m_pTexture->Bpp() != 2) return nullptr;
    return image->m_pTexture.get();
}

// The pitch counts bytes, so the row offset is added before the cast to 16-bit pixels.
uint16_t* Row16(const plat::gfx::Locked& l, int y) {
    return reinterpret_cast<uint16_t*>(l.bits + static_cast<size_t>(y) * static_cast<size_t>(l.pitch));
}

// Both ends of a range belong to it: group 30 lies under radio 50203, group 31 under 50204.
struct TabRange {
    int radio, low, high;
};
constexpr TabRange kTabs[] = {{50203, 1, 30},    {50204, 31, 60},   {50205, 61, 90},   {50206, 91, 120},
                              {50207, 121, 150}, {50208, 151, 180}, {50209, 181, 200}, {50215, 700, 999}};

void DrawLine(int x, int y, const char16_t* text) {
    if (g_pFontManager && text && *text)
        g_pFontManager->DrawText(x, y, text, 0x1001, 1.0f, kTextColour, 255, 0xFF000000u);
}

}  // namespace

// Works on 1-5-5-5 pixels. A clear top bit means transparent and gives 0; otherwise the three
// 5-bit channels are averaged and darkened by 2, unless the average is 2 or less. White 0xFFFF
// averages 31, becomes 29 in each channel and returns 0xF7BD.
uint16_t MonsterDictionary::GrayPixel(uint16_t s) {
    if (!(s & 0x8000)) return 0;
    int n = (((s >> 10) & 31) + ((s >> 5) & 31) + (s & 31)) / 3;
    if (n > 2) n -= 2;
    return static_cast<uint16_t>(0x8000 + n * 1024 + n * 32 + n);
}

bool MonsterDictionary::DialogVisible() const { return g_Dialog50201.IsVisible(); }

void MonsterDictionary::ShowPageButtons(bool prev, bool next) {
    if (CGUIControl* c = g_Dialog50201.FindControl(50212)) c->SetVisible(prev);
    if (CGUIControl* c = g_Dialog50201.FindControl(50213)) c->SetVisible(next);
}

// Only the colour pictures and the mask are loaded here. The left and right pictures stay empty
// sprites until BuildGrayPicture loads them for a spread. Any failure releases all four, so no
// half-loaded set remains.
bool MonsterDictionary::LoadImages() {
    ReleaseImages();
    m_pImageSprite = new jSprite();
    m_pLeftPicture = new jSprite();
    m_pRightPicture = new jSprite();
    m_pMaskTemplate = new jSprite();
    if (!LoadSpriteByName(m_pImageSprite, u"Mon_Dic_Image.spr")) {
        if (GmGrade()) ShowMessageBox(u"[GM]MonsterDictionary MonsterImage Loading Fail", 31102, false, 0, 0, 0, 0);
        ReleaseImages();
        return false;
    }
    if (!LoadSpriteByName(m_pMaskTemplate, u"Mon_Dic_Mask.spr")) {
        ReleaseImages();
        return false;
    }
    return true;
}

void MonsterDictionary::ReleaseImages() {
    FreeSprite(m_pImageSprite);
    FreeSprite(m_pLeftPicture);
    FreeSprite(m_pRightPicture);
    FreeSprite(m_pMaskTemplate);
    for (MonsterDictionaryRecord& r : m_aRecords) FreeSprite(r.m_pPieceSprite);
    FreeFullAnimation();
}

// FreePageMasks finds its sprites through m_nShown and the page list, so both are reset only after
// it has run.
int MonsterDictionary::Clear() {
    ReleaseImages();
    FreePageMasks();
    m_nShown = m_nFocusKind = m_nLastLow = m_nLastHigh = -1;
    m_nNoticedSpread = -1;
    for (int& e : m_anPage) e = -1;
    return -1;
}

// An entry of -1 ends the page list: the page turns and the drawing stop at it.
int MonsterDictionary::ResetPage() {
    g_nMonDicPageState = 0;
    ShowPageButtons(false, false);
    for (int& e : m_anPage) e = -1;
    return -1;
}

// Clears every tab first, then sends the change event and checks the tab whose range holds g;
// group 45 selects 50204. A group outside all ranges, such as 300, leaves no tab checked.
void MonsterDictionary::SelectTab(int g) {
    for (int id : {50202, 50203, 50204, 50205, 50206, 50207, 50208, 50209, 50215})
        if (auto* r = dynamic_cast<CGUIRadioButton*>(g_Dialog50201.FindControl(id))) r->SetChecked(false);
    for (const TabRange& t : kTabs) {
        if (g < t.low || g > t.high) continue;
        CGUIControl* c = g_Dialog50201.FindControl(t.radio);
        if (!c) return;
        g_Dialog50201.SendEvent(EVENT_RADIOBUTTON_CHANGED, true, c);
        if (auto* r = dynamic_cast<CGUIRadioButton*>(c)) r->SetChecked(true);
        return;
    }
}

// keepA and keepB are monster kinds, not page indexes. They protect pieces that the new spread has
// just built when the same monster also stood on the old one.
void MonsterDictionary::FreePiecesOfEntry(int index, int keepA, int keepB) {
    const int kind = PageEntry(index);
    if (kind == -1 || kind == keepA || kind == keepB) return;
    for (MonsterDictionaryRecord& r : m_aRecords)
        if (r.m_nKind == kind) FreeSprite(r.m_pPieceSprite);
}

// Rebuilds the page list from the records whose group lies in a to b, then shows a spread of it.
// The range 0, 0 empties the book. Does nothing while the dialog is hidden.
void MonsterDictionary::ShowRange(int a, int b) {
    if (!DialogVisible()) return;
    bool changed = false;
    if (a != m_nLastLow || b != m_nLastHigh) {
        // The old spread's pieces are looked up through m_anPage, so they must be freed before
        // ResetPage wipes that list.
        if (m_nShown != -1) {
            FreePiecesOfEntry(m_nShown);
            FreePiecesOfEntry(m_nShown + 1);
        }
        m_nShown = -1;
        changed = true;
    }
    ResetPage();
    if (a == 0 && b == 0) {
        m_nLastLow = m_nLastHigh = m_nCurrent = m_nShown = m_nRangeLow = m_nRangeHigh = -1;
        return;
    }
    if (a > 0 && b > 0 && a != m_nRangeLow && b != m_nRangeHigh) {
        m_nRangeLow = a, m_nRangeHigh = b;
        m_nCurrent = 0;
        m_nShown = -1;
    }
    int k = 0;
    for (const MonsterDictionaryRecord& r : m_aRecords)
        if (k < kPageEntries && r.m_nGroup >= a && r.m_nGroup <= b && TestPieces(r, 1)) m_anPage[k++] = r.m_nKind;
    // Selection sort by kind, so the pages run in ascending kind whatever the order of the
    // records.
    for (int i = 0; i < k; ++i) {
        int low = i;
        for (int j = i + 1; j < k; ++j)
            if (m_anPage[j] < m_anPage[low]) low = j;
        std::swap(m_anPage[i], m_anPage[low]);
    }
    if (k == 1) {
        g_nMonDicPageState = 2;
        ShowPageButtons(true, false);
        if (changed || m_nCurrent == -1) m_nCurrent = 0;
        ShowPage(false);
    } else if (k == 0) {
        g_nMonDicPageState = 0;
        ShowPageButtons(false, false);
        m_nShown = -1;
    } else {
        // Clearing the lowest bit turns the focused entry into the left page of its spread: entry
        // 5 opens the spread at 4. The focus serves one call and is reset below.
        if (m_nFocusKind > 0)
            for (int d = 0; d < k; ++d)
                if (m_anPage[d] == m_nFocusKind) m_nCurrent = d & ~1;
        // A spread left over from a longer list starts the book again.
        if (m_nCurrent < 0 || m_nCurrent >= k) m_nCurrent = 0;
        // False only when the left page holds the last entry of an odd list. With five entries the
        // spread at 2 has a right page, the one at 4 has none.
        const bool right = k != m_nCurrent + 1 || k % 2 == 0;
        g_nMonDicPageState = right ? 1 : 2;
        ShowPageButtons(true, right);
        ShowPage(right);
    }
    m_nFocusKind = -1;
    m_nLastLow = a, m_nLastHigh = b;
}

// The list has no gaps, so a spread before the current one has both its pages. That is why the
// right page is always built here and the next button comes back when state 2 had hidden it.
void MonsterDictionary::PrevPage() {
    if (m_nCurrent - 2 < 0 || m_nCurrent == -1 || PageEntry(m_nCurrent - 2) == -1) return;
    m_nCurrent -= 2;
    if (g_nMonDicPageState == 2) {
        g_nMonDicPageState = 1;
        if (CGUIControl* c = g_Dialog50201.FindControl(50213)) c->SetVisible(true);
    }
    ShowPage(true);
    PlayEffectSound(498, u"sound/ETC/encyclopedia_turn.wav", 0, 0);
}

// Entry m_nCurrent + 2 is the next left page; without it the book stays where it is. If that
// spread has no right page, the state becomes 2 and the next button is hidden.
void MonsterDictionary::NextPage() {
    if (m_nCurrent >= 78 || m_nCurrent == -1 || PageEntry(m_nCurrent + 2) == -1) return;
    m_nCurrent += 2;
    if (PageEntry(m_nCurrent + 1) == -1) {
        g_nMonDicPageState = 2;
        if (CGUIControl* c = g_Dialog50201.FindControl(50213)) c->SetVisible(false);
        ShowPage(false);
    } else {
        ShowPage(true);
    }
    PlayEffectSound(498, u"sound/ETC/encyclopedia_turn.wav", 0, 0);
}

// Builds one page: side 0 is the left, 1 the right. An empty entry counts as success, while a mask
// that does not load releases all images.
bool MonsterDictionary::BuildSide(int entry, int side) {
    const int kind = PageEntry(entry);
    if (kind == -1) return true;
    for (size_t i = 0; i < m_aRecords.size(); ++i) {
        MonsterDictionaryRecord& r = m_aRecords[i];
        if (r.m_nKind != kind) continue;
        if (m_nShown >= 0) FreeSprite(r.m_pPieceSprite);
        // The mask is loaded anew each time because BuildPiecePictures overwrites its white pixels
        // with picture colours, so a used sprite can no longer serve as a mask.
        if (!LoadSpriteByName(r.m_pPieceSprite, u"Mon_Dic_Mask.spr")) {
            ReleaseImages();
            return false;
        }
        BuildGrayPicture(static_cast<int>(i), side);
        if (!BuildPiecePictures(static_cast<int>(i))) return false;
    }
    return true;
}

// The new spread is built before the old one's pieces are freed, and m_nShown moves only when the
// build succeeded. Clearing m_nNoticedSpread lets DrawSpread give its missing-picture message once
// more.
void MonsterDictionary::ShowPage(bool right) {
    if (!DialogVisible() || m_nCurrent < 0) return;
    m_nNoticedSpread = -1;
    if (!BuildSide(m_nCurrent, 0)) return;
    if (right && !BuildSide(m_nCurrent + 1, 1)) return;
    if (m_nShown >= 0 && m_nShown != m_nCurrent) {
        const int left = PageEntry(m_nCurrent), other = right ? PageEntry(m_nCurrent + 1) : -1;
        FreePiecesOfEntry(m_nShown, left, other);
        FreePiecesOfEntry(m_nShown + 1, left, other);
    }
    m_nShown = m_nCurrent;
}

// Covers the current and the shown spread, which differ after a page turn whose build failed.
void MonsterDictionary::FreePageMasks() {
    if (m_nCurrent != -1 && PageEntry(m_nCurrent) > 0) FreePiecesOfEntry(m_nCurrent);
    if (m_nCurrent != -1) FreePiecesOfEntry(m_nCurrent + 1);
    if (m_nShown != -1) {
        FreePiecesOfEntry(m_nShown);
        FreePiecesOfEntry(m_nShown + 1);
    }
}

// Loads the grey sprite afresh and overwrites its frame 0 with the record's picture, pixel by
// pixel through GrayPixel. If either texture is missing or not 16-bit, the loaded sprite stays as
// it is.
void MonsterDictionary::BuildGrayPicture(int i, int side) {
    if (!m_pLeftPicture || !m_pRightPicture || (side != 0 && side != 1) || i < 0 ||
        i >= static_cast<int>(m_aRecords.size()))
        return;
    jSprite* picture = side == 0 ? m_pLeftPicture : m_pRightPicture;
    if (!picture->Load(UIPathByName(u"MonDic_Gray.spr"))) return;
    plat::gfx::Texture* src = FrameTexture(m_pImageSprite, m_aRecords[static_cast<size_t>(i)].m_nImageFrame);
    plat::gfx::Texture* dst = FrameTexture(picture, 0);
    if (!src || !dst) return;
    const plat::gfx::Locked s = src->Lock();
    const plat::gfx::Locked d = dst->Lock();
    // The smaller of the two frames: a grey frame smaller than the picture keeps its size.
    const int rows = std::min(src->H(), dst->H()), cols = std::min(src->W(), dst->W());
    if (s.bits && d.bits)
        for (int y = 0; y < rows; ++y) {
            const uint16_t* in = Row16(s, y);
            uint16_t* out = Row16(d, y);
            for (int x = 0; x < cols; ++x) out[x] = GrayPixel(in[x]);
        }
    dst->Unlock();
    src->Unlock();
}

// Turns the nine mask frames into nine coloured pieces in place. A white pixel (0xFFFF) takes the
// colour picture's pixel at the same x and y; any other becomes 0, as does one outside the
// picture. Every piece therefore keeps the picture's coordinates and can be drawn at the grey
// picture's origin.
bool MonsterDictionary::BuildPiecePictures(int i) {
    if (!m_pImageSprite || i < 0 || i >= static_cast<int>(m_aRecords.size())) return false;
    // Needs exactly one image frame per record; a differing count refuses every piece picture, and
    // only GM grades are told.
    if (m_pImageSprite->GetFrameCount() != static_cast<int>(m_aRecords.size())) {
        if (GmGrade())
            g_SystemMsg.AddGMMsg(u"Monster dictionary: the data row count and the image frame count differ.", 255,
                                 50, 50, 1000);
        return false;
    }
    MonsterDictionaryRecord& r = m_aRecords[static_cast<size_t>(i)];
    plat::gfx::Texture* colour = FrameTexture(m_pImageSprite, r.m_nImageFrame);
    if (!colour || !r.m_pPieceSprite) return false;
    const plat::gfx::Locked c = colour->Lock();
    bool ok = c.bits != nullptr;
    for (int k = 0; ok && k < 9; ++k) {
        plat::gfx::Texture* piece = FrameTexture(r.m_pPieceSprite, k);
        // Leaves by break instead of return, so that the colour texture is still unlocked below.
        if (!piece) {
            ok = false;
            break;
        }
        const plat::gfx::Locked p = piece->Lock();
        if (p.bits) {
            const int rows = piece->H(), cols = piece->W();
            for (int y = 0; y < rows; ++y) {
                uint16_t* out = Row16(p, y);
                const uint16_t* in = y < colour->H() ? Row16(c, y) : nullptr;
                for (int x = 0; x < cols; ++x)
                    out[x] = out[x] == 0xFFFF && in && x < colour->W() ? in[x] : 0;
            }
        }
        piece->Unlock();
    }
    colour->Unlock();
    return ok;
}

// Draws each page from the back: the grey picture, the registered pieces over it, then the text.
// The first empty entry, unknown kind or missing picture ends the drawing, so a failing left page
// drops the right one too.
void MonsterDictionary::DrawSpread() {
    if (m_nCurrent == -1 || !DialogVisible()) return;
    const int x = g_Dialog50201.m_x, y = g_Dialog50201.m_y;
    for (int side = 0; side < 2; ++side) {
        const int kind = PageEntry(m_nCurrent + side);
        if (kind == -1) return;
        const MonsterDictionaryRecord* r = FindRecord(kind);
        if (!r) return;
        jSprite* picture = side == 0 ? m_pLeftPicture : m_pRightPicture;
        if (!picture || picture->GetFrameCount() <= 0) {
            // Drawing repeats, so the spread is remembered and its message is added once, not on
            // every call.
            if (side == 0 && m_nNoticedSpread != m_nCurrent) {
                m_nNoticedSpread = m_nCurrent;
                const char16_t* t = g_pStringTbl ? g_pStringTbl->String(1160129) : nullptr;
                g_SystemMsg.AddMsg(t ? t : u"", 255, 255, 255, 1000);
            }
            return;
        }
        // The right page lies 236 pixels further right: 314 - 78.
        const int px = x + (side == 0 ? 78 : 314), dx = side == 0 ? 0 : 236;
        if (jSpriteFrame* f = picture->GetFrame(0)) f->Draw(px, y + 31);
        if (r->m_pPieceSprite)
            for (int k = 1; k <= 9; ++k)
                if (r->m_abPiece[k - 1] && k - 1 < r->m_pPieceSprite->GetFrameCount())
                    r->m_pPieceSprite->DrawEx(k - 1, px, y + 31, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
        if (TestPieces(*r, 1)) DrawLine(x + 188 + dx, y + 178, r->m_szName);
        // The name above needs TestPieces with 1; the group, both info lines and the description
        // also need it with 2.
        if (!TestPieces(*r, 2)) continue;
        std::u16string group;
        // Groups 900-999 show question marks and 700-899 are counted from 700, so 705 reads "5";
        // the rest show their own number, 45 as "45".
        if (r->m_nGroup >= 900 && r->m_nGroup <= 999)
            group = u"???";
        else
            for (char ch : std::to_string(r->m_nGroup >= 700 && r->m_nGroup <= 899 ? r->m_nGroup - 700 : r->m_nGroup))
                group.push_back(static_cast<char16_t>(ch));
        DrawLine(x + 128 + dx, y + 204, group.c_str());
        DrawLine(x + 232 + (side == 0 ? 0 : 238), y + 204, r->m_szInfo);
        DrawLine(x + 190 + (side == 0 ? 0 : 238), y + 230, r->m_szInfo2);
        // The description wraps in a box of kDescBox pixels from x 70 (310 on the right page); its
        // lines are centred, on the box's middle, so that they stay on their page: centred on the
        // box's left edge they ran half over the tabs and the other page.
        constexpr int kDescBox = 200;
        if (g_pFontManager && r->m_szDesc[0])
            g_pFontManager->DrawTextEx(x + (side == 0 ? 70 : 310) + kDescBox / 2, y + 264, static_cast<float>(kDescBox),
                                       15.0f, r->m_szDesc, 0x1001, 1.0f, kTextColour, false, false, false);
    }
}
