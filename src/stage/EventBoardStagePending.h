#pragma once
// TODO(stage): the event boards of the castle war, until the boards are built: the least of
// their record that the object loop feeds and the update steps. While inactive every setter
// ignores its call; the markers start unset (-1) and nothing is tracked.
#include <cstdint>

class CEventBoard {
public:
    void SetMarkerA(double x, double y);
    void SetMarkerB(double x, double y);
    void SetMarkerC(double x, double y);
    // Slots 0-4 only; others are ignored.
    void SetSlot(int slot, int maximum, int current);
    // The tracked player id while active, else -1.
    int GetTrackedId() const { return m_bActive ? m_nTrackedId : -1; }
    void Update() {}

    uint8_t m_bActive = 0;
    int m_nTrackedId = -1;
    double m_dMarkerAX = -1.0, m_dMarkerAY = -1.0;
    double m_dMarkerBX = -1.0, m_dMarkerBY = -1.0;
    double m_dMarkerCX = -1.0, m_dMarkerCY = -1.0;
    int m_anSlotMax[5] = {};
    int m_anSlotCur[5] = {};
};
