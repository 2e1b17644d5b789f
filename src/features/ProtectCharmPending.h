#pragma once
// TODO(features): the protect-charm display; the processing window's drawing steps its
// animation. Until the feature is built it draws nothing.
#include <cstdint>

class CProtectCharm {
public:
    void SetAnimating(bool on) { m_byAnimating = on ? 1 : 0; }
    bool IsAnimating() const { return m_byAnimating != 0; }
    void Draw(int x, int y);

    uint8_t m_byAnimating = 0;
    int32_t m_nCounter = 0;
    // The charm window's origin.
    int32_t m_nOriginX = 0, m_nOriginY = 0;
};
extern CProtectCharm g_ProtectCharm;
