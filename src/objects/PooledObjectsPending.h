#pragma once
// TODO(objects): least forms of the pooled world object classes until the world objects land:
// each is a plain jObject with only the members the map project's pools, placement, aiming and
// following touch. Other players are real (objects/jObject_Player.h).
#include <cstdint>
#include <string>
#include <vector>

#include "objects/jKite.h"
#include "objects/jObject.h"
#include "objects/jObject_Effect.h"
#include "objects/jSwingOrnament.h"

#include "objects/PlayerPartsPending.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"

class jObject_PlayerShadow : public jObject {
public:
    // TODO(objects): the least of the shadow until the player shadow lands: the body draws as
    // a plain object, whichever way it is drawn.
    void DrawCharacter(const RECT& view, uint32_t colour, float, int) { m_dwColor = colour, jObject::Draw(view, colour); }
    void DrawTranslucent(const RECT& view, uint32_t colour) { m_dwColor = colour, jObject::Draw(view, colour); }
    float m_fAlpha = 255.0f;
    int32_t m_nHiddenCount = 0;
    bool m_abCostumeActive[10] = {};
    uint8_t m_bPartsFirst = 0;
    std::vector<AttachedPartPending*> m_Parts;
    jObject* m_pWeapon = nullptr;
    jObject* m_pHeld2 = nullptr;
    // TODO(objects): the aiming values a shadow's skill effects read.
    int8_t m_chSkillTargetKind = 0;
    int16_t m_asSkillTargetId[6] = {-1, -1, -1, -1, -1, -1};
    uint8_t m_byChargeLevel = 0;
};
#include "objects/jObject_Item.h"
#include "objects/jObject_PET.h"

// The local player is a real class of its own; its header includes this one for the pieces
// above, so it comes last.
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Monster.h"
