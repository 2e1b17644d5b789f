#pragma once
// What the stage's appearance rules keep on a character beyond its object's own fields, the
// same for the local player and the others: the pair a mode-3 transformation gave its
// transformation layer, the VLM layer's effect level and the state of skill 33203 (kept by the
// handler of message 702; above 0 it voids the stored state-effect kind). A reset player holds
// these defaults again.
#include <cstdint>

class jSprite;
class jMotion;

struct PlayerRecordFields {
    jSprite* m_pTransformSprite = nullptr;  // not owned
    jMotion* m_pTransformMotion = nullptr;  // not owned
    int32_t m_nVlmEffectLevel = 0;
    int32_t m_nSkill33203State = 0;
};
