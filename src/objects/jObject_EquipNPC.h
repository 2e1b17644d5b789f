#pragma once
// An NPC that looks like a dressed character: the body motion with up to eleven worn parts,
// each a motion instance kept in step with the body and drawn in a fixed order of passes.
#include <cstdint>

#include "media/jMotionInstance.h"
#include "objects/jObject_NPC.h"

// The part layers in member order.
enum class EquipLayer : int { Dress, Dress2, Eye, Face, Face2, Hair, Mantle, Weapon, Spare, HairAcc, WeaponAcc, Extra };

class jObject_EquipNPC : public jObject, public NpcTalk {
public:
    static constexpr int kLayers = 12;
    static constexpr int kDressedLayers = 11;  // the twelfth is never used

    jObject_EquipNPC();
    ~jObject_EquipNPC() override;

    bool Update() override;
    void Draw(const RECT& view, uint32_t colour) override;
    void Reset() override;

    // Chat roll, gravity test and map bounds; false without a project.
    bool StepWorld();
    // The layer that wears the items of avatar sprite pack `pack`; null for other packs.
    jMotionInstance* GetLayerByPack(int pack);

    jMotionInstance& Layer(EquipLayer l) { return m_aLayers[static_cast<int>(l)]; }
    void ClearLayer(EquipLayer l);
    // Reset, the sprite and motion, the NPC's shown flag, then in step with the body.
    void SetLayer(EquipLayer l, jSprite* sprite, jMotion* motion);
    // Position (to 0.1), scale, direction, action, frame and its duration, loop and coordinate
    // mode of the body; only for a shown layer.
    void SyncLayer(EquipLayer l);

#define VD_EQUIP_LAYER_OPS(Name)                                                        \
    void Clear##Name() { ClearLayer(EquipLayer::Name); }                                \
    void Set##Name(jSprite* s, jMotion* m) { SetLayer(EquipLayer::Name, s, m); }        \
    void Sync##Name() { SyncLayer(EquipLayer::Name); }
    VD_EQUIP_LAYER_OPS(Dress)
    VD_EQUIP_LAYER_OPS(Dress2)
    VD_EQUIP_LAYER_OPS(Eye)
    VD_EQUIP_LAYER_OPS(Face)
    VD_EQUIP_LAYER_OPS(Face2)
    VD_EQUIP_LAYER_OPS(Hair)
    VD_EQUIP_LAYER_OPS(Mantle)
    VD_EQUIP_LAYER_OPS(Weapon)
    VD_EQUIP_LAYER_OPS(Spare)
    VD_EQUIP_LAYER_OPS(HairAcc)
    VD_EQUIP_LAYER_OPS(WeaponAcc)
#undef VD_EQUIP_LAYER_OPS

    int32_t m_nExtra = 0;
    int32_t m_nMoveState = 0;  // set to 0 when the gravity test finds ground; not read
    int32_t m_nBlink = 0;      // steps left with the eyes closed
    jMotionInstance m_aLayers[kLayers];
    jMotionInstance& m_Dress = m_aLayers[0];
    jMotionInstance& m_Dress2 = m_aLayers[1];
    jMotionInstance& m_Eye = m_aLayers[2];
    jMotionInstance& m_Face = m_aLayers[3];
    jMotionInstance& m_Face2 = m_aLayers[4];
    jMotionInstance& m_Hair = m_aLayers[5];
    jMotionInstance& m_Mantle = m_aLayers[6];
    jMotionInstance& m_Weapon = m_aLayers[7];
    jMotionInstance& m_Spare = m_aLayers[8];
    jMotionInstance& m_HairAcc = m_aLayers[9];
    jMotionInstance& m_WeaponAcc = m_aLayers[10];
    jMotionInstance& m_Extra = m_aLayers[11];
};
