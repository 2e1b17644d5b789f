// TODO(stage): the event boards' setters, the least until the boards are built.
#include "stage/EventBoardStagePending.h"

void CEventBoard::SetMarkerA(double x, double y) {
    if (m_bActive) m_dMarkerAX = x, m_dMarkerAY = y;
}
void CEventBoard::SetMarkerB(double x, double y) {
    if (m_bActive) m_dMarkerBX = x, m_dMarkerBY = y;
}
void CEventBoard::SetMarkerC(double x, double y) {
    if (m_bActive) m_dMarkerCX = x, m_dMarkerCY = y;
}
void CEventBoard::SetSlot(int slot, int maximum, int current) {
    if (!m_bActive || slot < 0 || slot > 4) return;
    m_anSlotMax[slot] = maximum;
    m_anSlotCur[slot] = current;
}
