/*
 * Update alternates an idle count with a slide, then flips the turn that SetPos reads to order the
 * two lines.
 */
#include "objects/jNamePlate.h"

void jNamePlate::Update() {
    if (m_nPlateIdle >= kIdleTicks) {
        m_bPlateShowBoth = true;
        m_nPlateIdle = 0;
    } else if (!m_bPlateShowBoth) {
        ++m_nPlateIdle;
    }
    // At 0.25 a step, 60 updates reach 15.0; the next one ends the slide.
    if (m_fPlateScroll >= kScrollEnd) {
        m_fPlateScroll = 0.0f;
        m_bPlateShowBoth = false;
        m_bPlateNameTurn = !m_bPlateNameTurn;
    } else if (m_bPlateShowBoth) {
        m_fPlateScroll += kScrollStep;
    }
}

void jNamePlate::SetPos(int x, int y) {
    m_ptNameText.x = m_ptGuildText.x = x;
    m_ptNameText.y = m_bPlateNameTurn ? y + 15 : y;
    m_ptGuildText.y = m_bPlateNameTurn ? y : y + 15;
}

void jNamePlate::SetColorByIndex(int index) {
    static constexpr uint32_t kColours[] = {0xFF96FA96, 0xFFFA9696};
    // Any other index, negative included, takes the fallback and never reads the table.
    m_dwGuildTagColour = index == 0 || index == 1 ? kColours[index] : 0xFFFAFA96;
}
