/*
 * Hangs a kite on a wire beside its owner and sways it with the wind. Init clears the old state,
 * picks a side and loads both sprites; UpdatePosition then derives the anchor from the owner's
 * point, and Wind and Settle change an offset from that anchor. The anchor is zero after Init, so
 * UpdatePosition has to run before the wind steps give a meaningful position.
 */
#include "objects/jKite.h"

#include <cstdlib>

#include "core/ScreenSize.h"
#include "gui/UILoaders.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "tables/TblClasses.h"

namespace {
constexpr int kSideReach = 220;   // the kite hangs this far beside the owner
constexpr int kRightWireX = 24;   // the wire of a kite on the right starts here
constexpr int kHeight = 307;      // and this far above the owner's point

const char16_t* KiteFile(int kind) {
    switch (kind) {
    case 2: return u"Shield_kite_2.spr";
    case 3: return u"Shield_kite_3.spr";
    default: return u"Shield_kite_1.spr";
    }
}
}  // namespace

bool jKite::Init(int x, int y, int facing, int kind) {
    Release();
    Place(x, y, facing);
    return Load(kind);
}

// Facing decides only when both sides have room. On a screen 800 wide, an owner at x 100 gets the
// kite on the right even when facing left, with the wire drawn from 124.
void jKite::Place(int x, int y, int facing) {
    const int w = GetScreenWidth();
    const bool roomLeft = x - kSideReach > 0, roomRight = x + kSideReach < w;
    if (roomLeft && roomRight) {
        m_bLeft = facing == -1;
    } else if (roomLeft || roomRight) {
        m_bLeft = roomLeft;
    } else {
        m_bLeft = false;
        m_nY = y - kHeight;
        return;  // no room on either side: the drawing x stays
    }
    m_nX = m_bLeft ? x - kSideReach : x + kRightWireX;
    m_nY = y - kHeight;
}

bool jKite::Load(int kind) {
    if (!LoadSpriteByName(m_pWireSprite, u"kite_wire.spr")) return false;
    delete m_pKiteSprite;
    m_pKiteSprite = new jSprite;
    char16_t path[260] = {};
    const char16_t* file = KiteFile(kind);
    if (g_pResourcePathTbl) g_pResourcePathTbl->GetPath(path, file, 260);
    if (m_pKiteSprite->Load(path[0] ? path : file)) return true;
    Release();
    return false;
}

void jKite::FollowWind() {
    // A wire on the right keeps its x at the owner's side; sideways wind shows there only as
    // stretch.
    if (m_bLeft) m_nX = m_nAnchorX + m_nWindX;
    m_nY = m_nAnchorY + m_nWindY;
}

void jKite::UpdatePosition(int x, int y) {
    if (m_bLeft) {
        m_nAnchorX = x - kSideReach;
        m_nX = m_nAnchorX + m_nWindX;
    } else {
        m_nAnchorX = x + kSideReach;
        m_nX = x + kRightWireX;
    }
    m_nAnchorY = y - kHeight;
    m_nY = m_nAnchorY + m_nWindY;
    if (!m_pWireSprite || m_pWireSprite->GetFrameCount() < 1 || m_pWireSprite->m_Frames.empty()) return;
    const jDib16* img = m_pWireSprite->m_Frames[0].m_pImage.get();
    // A wire frame without an image, or one 0 wide or high, cannot give a stretch.
    if (!img || img->m_nWidth == 0 || img->m_nHeight == 0) return;
    // The offset becomes a share of the image size: with a wire image 200 wide, a wind of 50
    // scales a right wire to 1.25 and a left one to 0.75.
    const float g = static_cast<float>(std::abs(m_nWindX)) / static_cast<float>(img->m_nWidth);
    const float k = static_cast<float>(std::abs(m_nWindY)) / static_cast<float>(img->m_nHeight);
    const float grow = m_bLeft ? -g : g;  // a push to the right shortens a left wire
    m_fScaleX = m_nWindX > 0 ? 1.0f + grow : (m_nWindX < 0 ? 1.0f - grow : 1.0f);
    m_fScaleY = m_nWindY > 0 ? 0.9f - k : (m_nWindY < 0 ? 0.9f + k : 0.9f);
}

void jKite::Wind(int dx, int dy) {
    const int at = m_nAnchorX + m_nWindX;
    if (at < 0 || at > GetScreenWidth()) return;
    // The limit is tested before adding, so a push may overshoot it: 98 plus 5 gives 103, and
    // further pushes are then ignored until Settle brings it back.
    if (std::abs(m_nWindX) < 100) m_nWindX += dx;
    if (std::abs(m_nWindY) < 200) m_nWindY += dy;
    FollowWind();
}

void jKite::Settle() {
    for (int32_t* v : {&m_nWindX, &m_nWindY}) {
        if (*v > 0) *v -= 2;
        if (*v < 0) *v += 2;
    }
    FollowWind();
}

void jKite::Release() {
    delete m_pWireSprite;
    delete m_pKiteSprite;
    m_pWireSprite = m_pKiteSprite = nullptr;
    m_bActive = m_bLeft = false;
    m_fScaleX = 1.0f;
    m_fScaleY = 0.8f;
    m_nWindX = m_nWindY = 0;
    m_nSpare1 = m_nSpare2 = 0;
    m_nAnchorX = m_nAnchorY = 0;
    m_nX = m_nY = 0;
}
