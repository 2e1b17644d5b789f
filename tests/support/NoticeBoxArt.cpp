/*
 * Resets the global notice box field by field and, on request, gives it freshly made solid
 * sprites.
 */
#include "support/NoticeBoxArt.h"

#include "features/CNoticeBox.h"
#include "media/device/jSprite.h"

namespace fixture {

std::vector<SolidFrame> NoticeBoxFrames() { return {{600, 60, kNoticeBoxRgb}, {800, 60, kNoticeBoxRgb}}; }
std::vector<SolidFrame> NoticeBackFrames() { return {{500, 24, kNoticeBackRgb}, {700, 24, kNoticeBackRgb}}; }

void ResetNoticeBox(bool withArt) {
    CNoticeBox& b = g_NoticeBox;
    b.ReleaseSprites();
    b.m_Notices.clear();
    b.m_bActive = b.m_bRising = 0;
    b.m_nCount = b.m_nIndex = b.m_nPasses = b.m_nTextLength = 0;
    b.m_nX = b.m_nY = b.m_nWidth = b.m_nHeight = b.m_nFrame = 0;
    b.m_dwTextColor = 0xFFFFFF14u;
    if (!withArt) return;
    // release() hands the sprite to the box as a raw pointer, which the ReleaseSprites call of the
    // next reset gives up; m_bLoaded needs both sprites.
    b.m_pBoxSprite = MakeSolidSprite(NoticeBoxFrames()).release();
    b.m_pBackSprite = MakeSolidSprite(NoticeBackFrames()).release();
    b.m_bLoaded = b.m_pBoxSprite && b.m_pBackSprite ? 1 : 0;
}

}  // namespace fixture
