// The icon row along the top right: each icon stands 46 pixels further left for every icon
// shown before it, so the row closes up when one goes; the alert icon with its seven counters;
// the movement value of the periodic movement report.
#include "core/MousePosition.h"
#include "game/MyInfoState.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "stage/MyStage.h"

int g_nHudIconRowRight = 980, g_nHudIconRowY = 80;

namespace {

constexpr uint32_t kWhiteIconRow = 0xFFFFFFFF;
// The learned-skill list whose records carry the movement value, and its length.
constexpr int kMovementList = 0, kMovementRecords = 10;

bool FrameSizeIconRow(jSprite* s, int frame, int& w, int& h) {
    jSpriteFrame* f = s ? s->GetFrame(frame) : nullptr;
    if (!f || !f->m_pImage) return false;
    w = f->m_pImage->m_nWidth, h = f->m_pImage->m_nHeight;
    return true;
}

void DrawIconFrame(jSprite* s, int frame, int x, int y, uint32_t colour = kWhiteIconRow) {
    if (s) s->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

}  // namespace

void MyStage::PlaceHudRowIcon(HudRowIcon& icon, int slot, jSprite* boxSprite) {
    icon.x = g_nHudIconRowRight - 46 * slot;
    icon.y = g_nHudIconRowY;
    int w = 0, h = 0;
    if (FrameSizeIconRow(boxSprite, 0, w, h)) icon.rc = RECT{icon.x - w / 3, icon.y - h / 3, icon.x + w / 3, icon.y + h / 3};
}

void MyStage::PlaceHudIcon5() {
    HudRowIcon& icon = m_aHudIcon[5];
    PlaceHudRowIcon(icon, CountIconSlots(1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0), icon.pSprite);
    if (m_bHudIcon5Suppressed || m_bHudIconLayerHidden) return;
    DrawIconFrame(icon.pSprite, 0, icon.x, icon.y, static_cast<uint32_t>(m_byHudIcon5Alpha) << 24 | 0xFFFFFF);
}

void MyStage::PlaceHudIcon6() {
    HudRowIcon& icon = m_aHudIcon[6];
    PlaceHudRowIcon(icon, CountIconSlots(1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0), icon.pSprite);
    DrawIconFrame(icon.pSprite, 0, icon.x, icon.y);
    // The second icon counts only the first kind before it and stands 10 pixels further right.
    HudRowIcon& second = m_HudIcon6Second;
    PlaceHudRowIcon(second, CountIconSlots(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), second.pSprite);
    second.x += 10;
    second.rc.left += 10, second.rc.right += 10;
    DrawIconFrame(second.pSprite, m_nHudIcon6SecondFrame, second.x, second.y);
}

void MyStage::PlaceHudIcon8() {
    HudRowIcon& icon = m_aHudIcon[8];
    PlaceHudRowIcon(icon, CountIconSlots(1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0), m_aHudIcon[6].pSprite);
    DrawIconFrame(icon.pSprite, 2, icon.x, icon.y);
}

void MyStage::SetHudPopupAnchor(int kind) {
    // The popup opens left of the anchor, further left while the alert icon takes the room.
    m_nHudPopupX = m_nHudAnchorX - (m_AlertIcon.bVisible ? 150 : 90);
    m_nHudPopupY = m_nHudAnchorY + 30;
    m_nHudActiveKind = kind;
}

void MyStage::PlaceHudIcon9() {
    SetHudPopupAnchor(9);
    HudRowIcon& icon = m_aHudIcon[9];
    PlaceHudRowIcon(icon, CountIconSlots(1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0), icon.pSprite);
    DrawIconFrame(icon.pSprite, 1, icon.x, icon.y);
}

void MyStage::PlaceHudIcon11() {
    HudRowIcon& icon = m_aHudIcon[11];
    PlaceHudRowIcon(icon, CountIconSlots(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0), icon.pSprite);
    DrawIconFrame(icon.pSprite, 0, icon.x, icon.y);
}

void MyStage::UpdateAlertIcon() {
    HudAlertIcon& a = m_AlertIcon;
    a.nPanelHeight = 60, a.nActive = 0, a.nBlinkAlpha = 255, a.nChosen = 0;
    for (int i = 0; i < HudAlertIcon::kCounters; ++i) {
        if (a.anCounter[i] <= 0) continue;
        a.nPanelHeight += 20;
        ++a.nActive;
        a.bVisible = 1;
        // Ties go to the later counter.
        if (a.anCounter[i] >= a.anCounter[a.nChosen]) a.nChosen = i;
    }
    const int chosen = a.anCounter[a.nChosen];
    if (a.nActive > 0 && chosen <= 200) a.nBlinkAlpha = (chosen / 20) % 2 != 0 ? 255 : 55;
    if (a.bVisible && m_chIconPosition == -1) {
        HudRowIcon place;
        PlaceHudRowIcon(place, CountIconSlots(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0), nullptr);
        a.x = place.x, a.y = place.y;
    }
    StepHudIconScale(a.fHoverAlpha, a.bHover != 0, 0.5f, 1.0f);
    int w = 0, h = 0;
    if (a.bVisible && FrameSizeIconRow(a.pSprite, 0, w, h)) {
        const int dx = g_nMouseX - a.x, dy = g_nMouseY - a.y;
        a.bHover = dx >= -w / 2 && dx <= w / 2 && dy >= -h / 2 && dy <= h / 2;
    }
}

void MyStage::RefreshMovementValue() {
    for (int i = 0; i < kMovementRecords; ++i)
        if (const _SKILL_INFO* s = g_MyInfoState.GetSkillSlot(kMovementList, i); s && s->nSkillID == 1)
            m_nMovementValue = s->cLevel;
}
