// The stage's event list: the events the event panels announce, taken off as the player
// clicks them away.
#include "stage/MyStage.h"

void MyStage::OnEventClick() {
    if (m_EventList.empty()) return;
    m_EventList.pop_front();
}
