/*
 * Runs a two-state timer for an ornament: Advance counts the pause, raises the phase while
 * swinging and flips m_bDown, which Place reads to choose the lower point.
 */
#include "objects/jSwingOrnament.h"

void jSwingOrnament::Advance() {
    if (m_nCounter > kPauseFrames - 1) {
        m_bSwing = true;
        m_nCounter = 0;
    } else if (!m_bSwing) {
        ++m_nCounter;
    }
    if (m_fPhase >= kPhaseEnd) {
        m_fPhase = 0.0f;
        m_bSwing = false;
        m_bDown = !m_bDown;
    } else if (m_bSwing) {
        m_fPhase += kPhaseStep;
    }
}

void jSwingOrnament::Place(int x, int y) {
    m_Point1.x = m_Point2.x = x;
    m_Point1.y = m_bDown ? y + kDrop : y;
    m_Point2.y = m_bDown ? y : y + kDrop;
}
