/*
 * Defines the one shared tooltip object, whose construction and destruction both go through Reset
 * to restore the start-up values.
 */
#include "ui/CToolTip.h"

CToolTip g_ToolTip;

CToolTip::CToolTip() { Reset(); }

CToolTip::~CToolTip() { Reset(); }

void CToolTip::Reset() {
    m_nBuffIconId = 0;
    m_rcBuffIcon = RECT{0, 0, 0, 0};
    m_nBuffSlotId = 0;
    m_bCannotUse = true;
    m_bCompare = false;
    m_nCompareX = m_nCompareY = 0;
    m_nBoxX = m_nBoxY = 0;
    m_nBoxRight = m_nBoxHeight = 0;
    m_bNearTop = false;
}
