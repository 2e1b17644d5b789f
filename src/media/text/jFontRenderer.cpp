/*
 * Turns strings into textured quads. GetTextItem finds an item by font and text or has
 * RasterizeItem write its glyphs into m_Staging, a one-byte-per-pixel copy of the current page.
 * Those pixels reach the page's texture through UploadRows, when a page fills or at EndFrame, so
 * drawing new text needs that upload first. DrawItem then walks the item row by row with the same
 * wrapping rules that placed it, and the two must stay in step.
 */
#include "media/text/jFontRenderer.h"

#include <algorithm>
#include <cstring>

#include "media/device/jD3DDevice.h"
#include "media/text/jFont.h"
#include "platform/HeadlessHooks.h"

namespace {

// Coverage level -> grey value, as three-byte palette entries (v, v, v). Both ramps have
// 16 entries so a band holding rows of a font of the other depth never reads past them.
struct Ramp {
    uint8_t rgb[16 * 3];
};

Ramp MakeRamp(const uint8_t* v, int n) {
    Ramp r{};
    for (int i = 0; i < 16; ++i) {
        uint8_t g = i < n ? v[i] : 0xFF;
        r.rgb[i * 3] = r.rgb[i * 3 + 1] = r.rgb[i * 3 + 2] = g;
    }
    return r;
}

// Depth 4 maps level 2 to 0xC4, for instance. Other depths get the sixteen-level ramp, but
// UploadRows lets only 4 and 16 through.
const Ramp& RampOfDepth(int depth) {
    static const uint8_t k4[4] = {0x00, 0x80, 0xC4, 0xFF};
    static const uint8_t k16[16] = {0x00, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90,
                                    0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xFF, 0xFF, 0xFF};
    static const Ramp r4 = MakeRamp(k4, 4), r16 = MakeRamp(k16, 16);
    return depth == 4 ? r4 : r16;
}

}  // namespace

jFontRenderer::jFontRenderer(jD3DDevice* device)
    : m_pDevice(device), m_Staging(static_cast<size_t>(kPage) * kPage, 0) {
    m_pCurrentPage = new jTextPage;
    // A lone page links to itself, so ring walks end, and the first page turn meets the
    // generation's start page and adds a page.
    m_pCurrentPage->m_pNext = m_pCurrentPage;
    m_pGenerationStartPage = m_pCurrentPage;
}

jFontRenderer::~jFontRenderer() {
    jTextPage* p = m_pCurrentPage;
    do {
        jTextPage* next = p->m_pNext;
        if (p->m_nTexture && m_pDevice) m_pDevice->ReleasePoolTexture(p->m_nTexture);
        delete p;
        p = next;
    } while (p != m_pCurrentPage);
    // The keys are views into the items' own text, so the index is emptied before that text is
    // freed.
    m_Index.clear();
    while (m_pItemHead) {
        jTextItem* next = m_pItemHead->m_pNext;
        delete m_pItemHead;
        m_pItemHead = next;
    }
}

int jFontRenderer::GetPageCount() const {
    int n = 0;
    const jTextPage* p = m_pCurrentPage;
    do {
        ++n;
        p = p->m_pNext;
    } while (p != m_pCurrentPage);
    return n;
}

int jFontRenderer::GetItemCount() const {
    int n = 0;
    for (const jTextItem* i = m_pItemHead; i; i = i->m_pNext) ++n;
    return n;
}

void jFontRenderer::Link(jTextItem* item) {
    // The key views the item's m_strText, not the caller's buffer, so the text must not change
    // while the item is linked.
    m_Index[ItemKey{item->m_pFont, item->m_strText}] = item;
    item->m_pPrev = nullptr;
    item->m_pNext = m_pItemHead;
    if (m_pItemHead) m_pItemHead->m_pPrev = item;
    m_pItemHead = item;
}

void jFontRenderer::Unlink(jTextItem* item) {
    // Needs the text still intact, so an item is unlinked before it is deleted.
    m_Index.erase(ItemKey{item->m_pFont, item->m_strText});
    if (item->m_pPrev) item->m_pPrev->m_pNext = item->m_pNext;
    else m_pItemHead = item->m_pNext;
    if (item->m_pNext) item->m_pNext->m_pPrev = item->m_pPrev;
    item->m_pPrev = item->m_pNext = nullptr;
}

jTextItem* jFontRenderer::GetTextItem(const char* text, jFont* font, int* widthOut) {
    if (!text) text = "";
    auto hit = m_Index.find(ItemKey{font, text});
    if (hit != m_Index.end()) {
        jTextItem* i = hit->second;
        // Marks the item as used in this generation, so EvictPage keeps it if its page is
        // recycled.
        i->m_dwGeneration = m_dwGeneration;
        if (widthOut) *widthOut = i->m_nWidth;
        return i;
    }
    auto* item = new jTextItem;
    item->m_strText = text;
    item->m_pFont = font;
    Link(item);
    RasterizeItem(item);
    item->m_dwGeneration = m_dwGeneration;
    if (widthOut) *widthOut = item->m_nWidth;
    return item;
}

// Places the glyphs at the pen shared by all items and records where the text starts and where it
// wraps. Without a font the item keeps no page, and DrawItem skips it.
void jFontRenderer::RasterizeItem(jTextItem* item) {
    jFont* font = item->m_pFont;
    if (!font) return;
    ++m_nRasterized;
    m_nRowHeight = std::max(m_nRowHeight, font->GetHeight());
    item->m_pPage = m_pCurrentPage;
    item->m_nX = m_nPenX;
    item->m_nY = m_nRowY;
    item->m_nHeight = font->GetHeight();
    item->m_nFirstRowHeight = m_nRowHeight;
    item->m_nWidth = 0;
    item->m_nBreaks = 0;
    std::vector<jTextItem*> evicted;
    const std::string& t = item->m_strText;
    for (size_t i = 0; i < t.size();) {
        int bytes = 1;
        uint16_t code = MbCharCode(t.data(), t.size(), i, &bytes);
        // A font without glyphs measures -1: it draws nothing and must not move the pen back.
        int w = std::max(font->GetGlyphWidth(code), 0);
        // A GDI font may have grown with this glyph: the row is as tall as its tallest glyph.
        m_nRowHeight = std::max(m_nRowHeight, font->GetHeight());
        bool newRow = false;
        // A glyph may end exactly at the page edge: pen 496 plus width 16 is 512 and fits, pen 500
        // gives 516 and wraps. Downwards a row must end below 512, so row 495 with height 16 fits
        // and row 496 does not.
        if (m_nPenX + w > kPage || m_nRowY + m_nRowHeight >= kPage) {
            newRow = true;
            m_nRowY += m_nRowHeight + 1;
            m_nPenX = 0;
            m_nRowHeight = font->GetHeight();
            if (m_nRowY + font->GetHeight() >= kPage) {
                // The staging buffer holds one page only, so the pending rows must be uploaded
                // before it is cleared for the next page.
                UploadRows(font, m_pCurrentPage, m_nBandStart, m_nRowY);
                jTextPage* next = m_pCurrentPage->m_pNext;
                // Reaching the generation's start page means that the whole ring has been used
                // since the last EndFrame. A new page is then linked in; otherwise the next page
                // is recycled.
                if (next == m_pGenerationStartPage) {
                    auto* page = new jTextPage;
                    page->m_pNext = next;
                    m_pCurrentPage->m_pNext = page;
                } else {
                    std::vector<jTextItem*> out = EvictPage(next);
                    evicted.insert(evicted.end(), out.begin(), out.end());
                }
                m_pCurrentPage = m_pCurrentPage->m_pNext;
                m_nPenX = m_nRowY = m_nBandStart = m_nBandEnd = 0;
                std::fill(m_Staging.begin(), m_Staging.end(), 0);
            }
        }
        if (newRow) {
            // Before the first glyph nothing has been placed, so the item's start moves instead of
            // a break being recorded. Later wraps store the byte index and the width so far: from
            // pen 480 with 10-pixel single-byte glyphs, the fourth wraps and gives {3, 30}. Only
            // three breaks are kept; DrawItem measures the later ones again.
            if (i == 0) {
                item->m_nX = m_nPenX;
                item->m_nY = m_nRowY;
                item->m_pPage = m_pCurrentPage;
                item->m_nFirstRowHeight = m_nRowHeight;
            } else if (item->m_nBreaks < 3) {
                item->m_Breaks[item->m_nBreaks++] = {static_cast<int>(i), item->m_nWidth};
            }
        }
        // Skips the pixels of a glyph that would run below the staging buffer; its width still
        // counts.
        if (w > 0 && m_nRowY + font->GetHeight() <= kPage)
            font->UnpackGlyph(m_Staging.data() + static_cast<size_t>(m_nRowY) * kPage + m_nPenX, kPage, code);
        m_nPenX += w;
        item->m_nWidth += w;
        i += static_cast<size_t>(bytes);
    }
    m_nBandEnd = std::max(m_nBandEnd, m_nRowY + font->GetHeight() + 1);
    // Evicted items wait until this text is complete, since placing them moves the shared pen. The
    // same objects are linked again, so pointers to them stay valid while their page and position
    // change.
    for (jTextItem* e : evicted) {
        Link(e);
        RasterizeItem(e);
    }
    item->m_nHeight = font->GetHeight();
}

// Unlinks the items that start on the page. Those used in this generation are returned for
// rasterising again; the others are deleted and counted, which tells holders of item pointers to
// drop them.
std::vector<jTextItem*> jFontRenderer::EvictPage(jTextPage* page) {
    std::vector<jTextItem*> keep;
    for (jTextItem* i = m_pItemHead; i;) {
        jTextItem* next = i->m_pNext;
        if (i->m_pPage == page) {
            Unlink(i);
            if (i->m_dwGeneration == m_dwGeneration) {
                // The list runs newest first, so inserting at the front returns the items oldest
                // first.
                keep.insert(keep.begin(), i);
            } else {
                delete i;
                ++m_nItemsFreed;
            }
        }
        i = next;
    }
    return keep;
}

void jFontRenderer::UploadRows(jFont* font, jTextPage* page, int firstRow, int lastRow) {
    if (!font || (font->GetDepth() != 4 && font->GetDepth() != 16)) return;
    if (firstRow >= lastRow || !m_pDevice) return;
    if (!page->m_nTexture) page->m_nTexture = m_pDevice->CreatePoolTexture(kPage, kPage);
    if (!page->m_nTexture) return;
    // From here lastRow is inclusive, hence the + 1 in the row count and the limit of 511.
    lastRow = std::min(lastRow, kPage - 1);
    m_pDevice->WritePoolPixels(page->m_nTexture, m_Staging.data() + static_cast<size_t>(firstRow) * kPage, 0,
                               firstRow, kPage, lastRow - firstRow + 1, kPage, RampOfDepth(font->GetDepth()).rgb);
}

void jFontRenderer::EndFrame(jFont* font) {
    UploadRows(font, m_pCurrentPage, m_nBandStart, m_nBandEnd);
    ++m_dwGeneration;
    // The pen stays in its row, so the next band starts at that row's top and uploads it again
    // with whatever is added. Equal ends mean an empty band, which UploadRows ignores.
    m_nBandStart = m_nBandEnd = m_nRowY;
    m_pGenerationStartPage = m_pCurrentPage;
}

void jFontRenderer::DrawQuad(int slot, float x, float y, float w, float h, float u, float v, float du, float dv,
                             uint32_t mode, uint32_t colour) {
    jTextQuad q{slot,
                {
                    {x - 0.5f, y - 0.5f, m_fZ, 1.0f, u, v},
                    {x + w - 0.5f, y - 0.5f, m_fZ, 1.0f, u + du, v},
                    {x + w - 0.5f, y + h - 0.5f, m_fZ, 1.0f, u + du, v + dv},
                    {x - 0.5f, y + h - 0.5f, m_fZ, 1.0f, u, v + dv},
                },
                mode | 0x10,
                colour};
    if (m_QuadObserver) m_QuadObserver(q);
    // BeginBatch resets the remembered slot to -1, so a batch's first quad sets its texture and
    // later ones only on a change.
    if (!m_bBatch || slot != m_nBatchSlot) {
        m_pDevice->SetPoolTexture(slot);
        m_nBatchSlot = slot;
    }
    m_pDevice->DrawPolygon(q.v, 4, static_cast<int>(q.mode), colour);
}

void jFontRenderer::DrawItem(float x, float y, float scale, uint32_t mode, uint32_t colour, const jTextItem* item) {
    if (!item || !m_pDevice || !item->m_pPage) return;
    plat::win::headless::NoteDrawnText(item->m_strText);
    const jTextPage* page = item->m_pPage;
    int v = item->m_nY, u0 = item->m_nX, remaining = item->m_nWidth, carry = 0;
    size_t k = 0;
    const std::string& t = item->m_strText;
    for (int s = 0; remaining > 0; ++s) {
        int end;
        // A segment's end comes from the remaining width if it fits in the row, else from a
        // recorded break, else from measuring glyphs. With the item at x 480, width 50 and break
        // {3, 30}, the quads are 30 and 20 pixels wide.
        if (u0 + remaining <= kPage) {
            end = u0 + remaining;
        } else if (s < 3 && s < item->m_nBreaks) {
            k = static_cast<size_t>(item->m_Breaks[s].index);
            end = s == 0 ? u0 + item->m_Breaks[0].offset
                         : u0 + item->m_Breaks[s].offset - item->m_Breaks[s - 1].offset;
        } else {
            // The glyph that overflowed the previous row was already passed by k, so its width
            // opens this one. With 10-pixel glyphs a row ends at 510 and carries 10.
            end = carry;
            carry = 0;
            while (k < t.size()) {
                int bytes = 1;
                uint16_t code = MbCharCode(t.data(), t.size(), k, &bytes);
                k += static_cast<size_t>(bytes);
                int w = item->m_pFont ? std::max(item->m_pFont->GetGlyphWidth(code), 0) : 0;
                if (end + w > kPage) {
                    carry = w;
                    break;
                }
                end += w;
            }
        }
        int seg = end - u0;
        if (seg <= 0 && k >= t.size() && carry == 0) break;  // nothing left to find: never loop
        DrawQuad(page->m_nTexture, x, y, seg * scale, item->m_nHeight * scale, u0 / float(kPage), v / float(kPage),
                 seg / float(kPage), item->m_nHeight / float(kPage), mode, colour);
        remaining -= seg;
        if (remaining <= 0) break;
        x += seg * scale;
        // The first row may be shared with taller text of another font, so its own recorded height
        // gives the step to the second.
        v += (s == 0 ? item->m_nFirstRowHeight : item->m_nHeight) + 1;
        u0 = 0;
        if (s < 3 && s < item->m_nBreaks) carry = 0;
        // The same test as the page turn in RasterizeItem: v + height + 1 > 512 equals v + height
        // >= 512.
        if (v + item->m_nHeight + 1 > kPage) {
            page = page->m_pNext;
            v = 0;
        }
    }
}
