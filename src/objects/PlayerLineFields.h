#pragma once
// What a character-line switch keeps on a player object beside the VLM form fields: the
// transformation animation it plays (kind 1 the way in, kind 2 the way back; owned), the
// switch timer and the animation counter. The per-frame code of the players reads them.
#include <cstdint>
#include <memory>

#include "objects/jObject.h"

struct PlayerLineFields {
    std::unique_ptr<jObject> m_pLineAnim;
    int32_t m_nLineSwitchTimer = 0;  // -1 when no animation could be made
    int32_t m_nLineAnimCount = 0;
    void ResetLineFields() {
        m_pLineAnim.reset();
        m_nLineSwitchTimer = 0;
        m_nLineAnimCount = 0;
    }
};
