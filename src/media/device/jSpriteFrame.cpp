/*
 * Parses one frame, works out where its boxes lie for a scale and direction, and turns draw
 * requests into calls on the frame's image. Read fills the value, both box lists and, when a flag
 * byte is set, the image; the other methods work from that state. A frame may have no image:
 * drawing then does nothing and body boxes get no offset. The draw variants differ in how they
 * prepare position, size and pivot before the image takes over.
 */
#include "media/device/jSpriteFrame.h"

#include <cmath>

#include "core/AccountGrade.h"
#include "platform/MessageBox.h"
#include "media/device/MediaFile.h"
#include "media/device/jDib16.h"

namespace {
// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2. Mirrored boxes therefore have the same size
// as unmirrored ones.
inline int TruncFrame(float v) { return static_cast<int>(v); }

// Reads a box count and its boxes; a count outside 0..10 keeps none and moves nothing.
void ReadBoxes(MediaFile& file, std::vector<jBox>& boxes, int32_t& count) {
    auto& r = file.Reader();
    int32_t n = r.I32();
    if (n > jSpriteFrame::kMaxBoxes || n < 0) {
        // Grades 1 to 3 are told about the bad count; for other grades the boxes are dropped
        // silently.
        if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3) {
            plat::dialog::MessageBox(file.Path(), u"...");
            plat::dialog::MessageBox(u"GM_Too many CollisionBox", u"...");
        }
        n = 0;
    }
    boxes.clear();
    for (int i = 0; i < n; ++i) {
        // The file stores left, top, right, bottom, while jBox declares left, right, top, bottom.
        // Reading field by field keeps the two orders apart; a block read into the struct would
        // swap right and top.
        jBox b;
        b.left = r.I32();
        b.top = r.I32();
        b.right = r.I32();
        b.bottom = r.I32();
        boxes.push_back(b);
    }
    count = n;
}

// The pivot turned by the angle, exact conversion.
void RotatePivot(float angle, float& px, float& py) {
    // Degrees to radians. A pivot of (10, 0) turned by 90 degrees becomes about (0, 10).
    const double a = static_cast<double>(angle) * 0.017453292519943278;
    const double c = std::cos(a), s = std::sin(a);
    // Both results are computed before either is stored, since the second formula still needs the
    // unturned px.
    const float nx = static_cast<float>(px * c - py * s), ny = static_cast<float>(px * s + py * c);
    px = nx;
    py = ny;
}

// Prepares the pivot for the image. No rotation means a zero pivot, whatever was passed in.
// Otherwise the pivot is turned, unless either coordinate is 10000 or more, in which case both go
// on unchanged. The zero test comes first, so a pivot of 10000 with angle 0 also becomes 0.
void PivotFor(float angle, float& px, float& py) {
    if (angle == 0.0f) {
        px = py = 0.0f;
    } else if (px < 10000.0f && py < 10000.0f) {
        RotatePivot(angle, px, py);
    }
}
}  // namespace

// These are defined here, not in the header, because unique_ptr needs the complete jDib16 type to
// destroy the image.
jSpriteFrame::jSpriteFrame() = default;
jSpriteFrame::~jSpriteFrame() = default;
jSpriteFrame::jSpriteFrame(jSpriteFrame&&) noexcept = default;
jSpriteFrame& jSpriteFrame::operator=(jSpriteFrame&&) noexcept = default;

// The order is value, body boxes, attack boxes, flag byte, then the image if the flag is not 0.
// With no boxes and no image that makes 4 + 4 + 4 + 1 = 13 bytes, the minimum jSprite::Read counts
// with.
bool jSpriteFrame::Read(MediaFile& file, bool load) {
    m_BodyBoxes.clear();
    m_AttackBoxes.clear();
    m_nBodyBoxCount = m_nAttackBoxCount = 0;
    auto& r = file.Reader();
    m_nValue = r.I32();
    ReadBoxes(file, m_BodyBoxes, m_nBodyBoxCount);
    ReadBoxes(file, m_AttackBoxes, m_nAttackBoxCount);
    const uint8_t flag = r.U8();
    // Checked before the flag is trusted, so a file that ends inside the boxes does not start an
    // image.
    if (!r.Ok()) return false;
    if (flag == 0) return true;
    m_pImage = std::make_unique<jDib16>();
    m_pImage->Read(file, load);
    return true;
}

bool jSpriteFrame::GetSizeRect(RECT* out) const {
    // On false, out is left untouched.
    if (!m_pImage || !out) return false;
    *out = {0, 0, m_pImage->m_nWidth, m_pImage->m_nHeight};
    return true;
}

// Gives a body box relative to the draw position, with the image offset added before scaling. An
// index outside the list gives a box of zeros.
jBox jSpriteFrame::GetBox(int index, float scale, int8_t direction) const {
    if (index < 0 || index >= static_cast<int>(m_BodyBoxes.size())) return {0, 0, 0, 0};
    const jBox& b = m_BodyBoxes[index];
    const int ox = m_pImage ? m_pImage->m_nOffsetX : 0, oy = m_pImage ? m_pImage->m_nOffsetY : 0;
    jBox o;
    if (direction == -1) {
        // Mirroring negates both edges and swaps them so that left stays the smaller one. With
        // offset 5, a box from 10 to 30 and scale 1, direction -1 gives -35 to -15, and other
        // directions give 15 to 35.
        o.left = -TruncFrame(scale * static_cast<float>(ox + b.right));
        o.right = -TruncFrame(scale * static_cast<float>(ox + b.left));
    } else {
        o.left = TruncFrame(scale * static_cast<float>(ox + b.left));
        o.right = TruncFrame(scale * static_cast<float>(ox + b.right));
    }
    o.top = TruncFrame(scale * static_cast<float>(b.top + oy));
    o.bottom = TruncFrame(scale * static_cast<float>(b.bottom + oy));
    return o;
}

// Works like GetBox but without the image offset: a box from 10 to 30 at scale 2 gives 20 to 60,
// or -60 to -20 when mirrored.
jBox jSpriteFrame::GetAttackBox(int index, float scale, int8_t direction) const {
    if (index < 0 || index >= static_cast<int>(m_AttackBoxes.size())) return {0, 0, 0, 0};
    const jBox& b = m_AttackBoxes[index];
    jBox o;
    if (direction == -1) {
        o.left = -TruncFrame(scale * static_cast<float>(b.right));
        o.right = -TruncFrame(scale * static_cast<float>(b.left));
    } else {
        o.left = TruncFrame(scale * static_cast<float>(b.left));
        o.right = TruncFrame(scale * static_cast<float>(b.right));
    }
    o.top = TruncFrame(scale * static_cast<float>(b.top));
    o.bottom = TruncFrame(scale * static_cast<float>(b.bottom));
    return o;
}

void jSpriteFrame::Draw(int x, int y) {
    if (m_pImage) m_pImage->DrawEx(x, y, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
}

void jSpriteFrame::DrawCenter(int x, int y) {
    // Integer halves: a draw width of 65 moves the image 32 pixels to the left.
    if (m_pImage) m_pImage->DrawEx(x - m_pImage->m_nDrawWidth / 2, y - m_pImage->m_nDrawHeight / 2, 1, 1.0f, 0.0f,
                                   0xFFFFFFFF, 0, 0);
}

void jSpriteFrame::DrawEx(int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px,
                          float py) {
    if (!m_pImage) return;
    PivotFor(angle, px, py);
    m_pImage->DrawEx(x, y, direction, scale, angle, colour, px, py);
}

void jSpriteFrame::DrawExXY(int x, int y, int8_t direction, float scaleX, float scaleY, float angle, uint32_t colour,
                            float px, float py) {
    if (!m_pImage) return;
    PivotFor(angle, px, py);
    m_pImage->DrawExXY(x, y, direction, scaleX, scaleY, angle, colour, px, py);
}

void jSpriteFrame::DrawExGrow(int x, int y, int8_t direction, float addW, float addH, float angle, uint32_t colour,
                              float px, float py) {
    if (!m_pImage) return;
    PivotFor(angle, px, py);
    m_pImage->DrawExGrow(x, y, direction, addW, addH, angle, colour, px, py);
}

void jSpriteFrame::DrawCenterEx(int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px,
                                float py) {
    if (!m_pImage) return;
    // The size is halved as an integer before scaling: width 65 at scale 1.5 gives 32 * 1.5 = 48,
    // so x = 100 becomes 52.
    const int cx = x - TruncFrame(static_cast<float>(m_pImage->m_nDrawWidth >> 1) * scale);
    const int cy = y - TruncFrame(static_cast<float>(m_pImage->m_nDrawHeight >> 1) * scale);
    // Does not use PivotFor: here pivots of 10000 and above are turned too.
    if (angle == 0.0f)
        px = py = 0.0f;
    else
        RotatePivot(angle, px, py);
    m_pImage->DrawEx(cx, cy, direction, scale, angle, colour, px, py);
}

void jSpriteFrame::DrawPercent(int x, int y, float left, float top, float right, float bottom, uint32_t colour) {
    if (!m_pImage) return;
    const float W2 = m_pImage->m_nDrawWidth, H2 = m_pImage->m_nDrawHeight;
    // Percentages of the draw size become pixels: with a draw width of 200, left 25 and right 75
    // pass on 50 and 150. Values outside 0 to 100 are not clamped here.
    m_pImage->DrawRect(x, y, TruncFrame(W2 * (left / 100.0f)), TruncFrame(H2 * (top / 100.0f)), TruncFrame(W2 * (right / 100.0f)),
                       TruncFrame(H2 * (bottom / 100.0f)), colour);
}

void jSpriteFrame::DrawRectCenter(int x, int y, int left, int top, int right, int bottom, uint32_t colour) {
    if (!m_pImage) return;
    // The shift is half the whole image's draw size, whatever the size of the rectangle passed in.
    m_pImage->DrawRect(x - m_pImage->m_nDrawWidth / 2, y - m_pImage->m_nDrawHeight / 2, left, top, right, bottom,
                       colour);
}

void jSpriteFrame::DrawStretch(int x, int y, int w, int h, int8_t direction, uint32_t colour) {
    if (!m_pImage) return;
    // The draw sizes are tested for zero because both serve as divisors below.
    if ((m_pImage->m_nOffsetX > 0 || m_pImage->m_nOffsetY > 0) && m_pImage->m_nDrawWidth && m_pImage->m_nDrawHeight) {
        w = TruncFrame(static_cast<float>(w) * (static_cast<float>(w) / m_pImage->m_nDrawWidth));
        h = TruncFrame(static_cast<float>(h) * (static_cast<float>(h) / m_pImage->m_nDrawHeight));
    }
    m_pImage->DrawStretch(x, y, w, h, direction, colour);
}

void jSpriteFrame::DrawStretchCenter(int x, int y, int w, int h, int8_t direction, uint32_t colour) {
    // Centres on the requested size and calls the image directly, so w and h reach it as given.
    if (m_pImage) m_pImage->DrawStretch(x - w / 2, y - h / 2, w, h, direction, colour);
}
