#pragma once
// TODO(features): the preview map's event object of the stage, least until the preview-map
// event is built: the player it follows, its script-done flag, the freeze flags that hold the
// player's movement and attack, and the value array the keyboard writes (the picked item at 5,
// the quick-slot entry at 6).
#include <cstdint>

class CPreviewMapEvent {
public:
    static constexpr int kValues = 100;
    // Stores a value at index 1-99; other indexes are ignored.
    void SetValue(int index, int value) {
        if (index >= 1 && index < kValues) m_anValue[index] = value;
    }
    int GetValue(int index) const { return index >= 1 && index < kValues ? m_anValue[index] : 0; }
    int m_nFollowedPlayerId = -1;
    uint8_t m_bScriptDone = 0;
    uint8_t m_bFreeze = 0, m_bAttackFreeze = 0;

private:
    int m_anValue[kValues] = {};
};
