// Placing objects into the project's pools: each takes a free slot and gives the object its
// whole starting state in one fixed sequence.
#include "world/jProject.h"

#include "world/jMap.h"

namespace {

// Starting values for Place, filled by position from brace lists, so the member order here must
// match each list below. A new member belongs at the end with a default, as whiteColour has; put
// in the middle it would shift the values after it.
struct Start {
    jSprite* sprite;
    jMotion* motion;
    int32_t kind;
    int action;
    double x, y;
    bool placeAt;  // pets keep the position Reset gave the slot
    int coordMode;
    int8_t direction;
    float scale;
    // Pets start visible; the other kinds start hidden and stay undrawn until m_bShow is set, as
    // AddBackgroundObject does at once.
    bool visible;
    uint8_t ground;
    // Shadows alone pass false, which leaves m_dwColor as the slot had it; lists that stop short
    // of this member get true.
    bool whiteColour = true;
};

// The common sequence. The motion goes in before the action: SetAction refuses an action
// outside the motion.
template <typename T>
T* Place(T* o, const Start& s) {
    o->SetSprite(s.sprite);
    o->m_nKind = s.kind;
    o->m_pMotion = s.motion;
    o->m_bActive = true;
    o->SetDirection(s.direction);
    o->SetScale(s.scale);
    o->m_bShow = s.visible;
    o->SetLoop(true);
    o->SetAction(s.action);
    o->SetFrame(0);
    if (s.placeAt) o->SetPos(s.x, s.y);
    o->m_fSpeed = 0.0f;
    o->m_nCoordMode = s.coordMode;
    o->ResetTime();
    o->m_byLayer = 1;
    o->m_bFlag4 = s.ground != 0;
    if (s.whiteColour) o->m_dwColor = 0xFFFFFFFF;
    return o;
}

template <typename T>
T* PlaceIn(T* slot, const Start& s) {
    // A pool with no free slot hands in null, which goes straight back to the caller, so the Add
    // results need a null check.
    return slot ? Place(slot, s) : nullptr;
}

// Slot 0 (Reset) when asked for, else the pool's first free slot from 1.
template <typename Pool>
auto* SlotZeroOrFree(Pool& pool, uint8_t useSlot0) {
    if (!useSlot0) return pool.GetFree();
    // Slot 0 is taken without asking whether it is in use, so whatever object stood there is wiped
    // and replaced.
    auto* slot = pool.Get(0);
    slot->Reset();
    return slot;
}

// The sprite, then the motion, a definition names, from the object or the monster lists.
struct Art {
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    explicit operator bool() const { return sprite && motion; }
};

// A template because object, monster and Other definitions all go through it; a definition only
// needs szSpriteName and szMotionName.
template <typename Def>
Art ObjectArt(jProject& p, const Def& def) {
    Art a;
    a.sprite = p.LoadObjectSpriteData(def.szSpriteName);
    if (a.sprite) a.motion = p.LoadObjectMotionData(def.szMotionName);
    return a;
}

// Only AddMonster reads the monster lists; AddMonsterFromPlacement passes the same record type to
// ObjectArt instead.
Art MonsterArt(jProject& p, const MonsterDefinitionRecord& def) {
    Art a;
    a.sprite = p.LoadMonsterSpriteData(def.szSpriteName);
    if (a.sprite) a.motion = p.LoadMonsterMotionData(def.szMotionName);
    return a;
}

}  // namespace

jObject_MyPlayer* jProject::CreateMyPlayer(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x,
                                           double y, int coordMode, int8_t direction, float scale) {
    // Tested before the delete: a call with missing art returns null and keeps the current player.
    if (!sprite || !motion) return nullptr;
    // The own player lives on the heap, not in a pool. Each successful call frees the old one, so
    // pointers to it taken earlier must be dropped; deleting a null pointer does nothing.
    delete m_pMyPlayer;
    m_pMyPlayer = new jObject_MyPlayer;
    m_pMyPlayer->Reset();
    return Place(m_pMyPlayer, {sprite, motion, kind, action, x, y, true, coordMode, direction, scale, false, 1});
}

jObject_Player* jProject::AddPlayer(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                                    int coordMode, int8_t direction, float scale) {
    if (!sprite || !motion) return nullptr;
    return PlaceIn(GetFreePlayer(), {sprite, motion, kind, action, x, y, true, coordMode, direction, scale, false, 1});
}

jObject_PlayerShadow* jProject::AddPlayerShadow(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x,
                                                double y, int coordMode, int8_t direction, float scale,
                                                uint8_t useSlot0) {
    // The art test comes first, so a call without art never costs the object standing in slot 0.
    if (!sprite || !motion) return nullptr;
    return PlaceIn(SlotZeroOrFree(m_Shadows, useSlot0),
                   {sprite, motion, kind, action, x, y, true, coordMode, direction, scale, false, 1, false});
}

jObject_PET* jProject::AddPet(jSprite* sprite, jMotion* motion, int32_t kind, int action, int coordMode,
                              int8_t direction, float scale, uint8_t useSlot0) {
    if (!sprite || !motion) return nullptr;
    return PlaceIn(SlotZeroOrFree(m_Pets, useSlot0),
                   {sprite, motion, kind, action, 0.0, 0.0, false, coordMode, direction, scale, true, 1});
}

// The same steps as AddPet over a separate pool, m_Kind3Pets, so slot 0 here is a different object
// from AddPet's slot 0.
jObject_PET* jProject::AddKind3Pet(jSprite* sprite, jMotion* motion, int32_t kind, int action, int coordMode,
                                   int8_t direction, float scale, uint8_t useSlot0) {
    if (!sprite || !motion) return nullptr;
    return PlaceIn(SlotZeroOrFree(m_Kind3Pets, useSlot0),
                   {sprite, motion, kind, action, 0.0, 0.0, false, coordMode, direction, scale, true, 1});
}

jObject_Effect* jProject::AddEffect(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                                    int coordMode, int8_t direction, uint8_t effect, float scale) {
    if (!sprite || !motion) return nullptr;
    jObject_Effect* e =
        PlaceIn(GetFreeEffect(), {sprite, motion, kind, action, x, y, true, coordMode, direction, scale, false, 0});
    // Start has no member for the effect number, so it is written after Place, and only when a
    // slot was found.
    if (e) e->m_byEffect = effect;
    return e;
}

jObject_Item* jProject::AddItem(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                                int coordMode, int8_t direction, float scale) {
    if (!sprite || !motion) return nullptr;
    return PlaceIn(GetFreeItem(), {sprite, motion, kind, action, x, y, true, coordMode, direction, scale, false, 0});
}

jObject_Instantly_Item* jProject::AddInstantlyItem(jSprite* sprite, jMotion* motion, int32_t kind, int action,
                                                   double x, double y, int coordMode, int8_t direction, float scale) {
    if (!sprite || !motion) return nullptr;
    return PlaceIn(GetFreeInstantlyItem(),
                   {sprite, motion, kind, action, x, y, true, coordMode, direction, scale, false, 0});
}

// Here pool comes before coordMode, while AddObjectFromData takes coordMode first. Both are int,
// so swapped arguments would compile and silently pick the wrong pool.
jObject_Object* jProject::AddObject(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                                    int pool, int coordMode, int8_t direction, float scale) {
    if (!sprite || !motion) return nullptr;
    return PlaceIn(GetFreeObject(pool),
                   {sprite, motion, kind, action, x, y, true, coordMode, direction, scale, false, 1});
}

jObject_Object* jProject::AddObjectFromData(const ObjectDefinitionRecord* def, double x, double y, int coordMode,
                                            int pool, int8_t direction, float scale) {
    if (!def) return nullptr;
    jObject_Object* o = GetFreeObject(pool);
    if (!o) return nullptr;
    // A failed load leaves the slot free, already Reset.
    const Art art = ObjectArt(*this, *def);
    if (!art) return nullptr;
    Place(o, {art.sprite, art.motion, def->nId, def->nAction, x, y, true, coordMode, direction, scale, false, def->byGround});
    o->m_fParam2 = def->fWalkSpeed;
    // Keeps the low 16 bits as a signed number: bits 0xFFFF give -1 here, while CopyMonsterValues
    // reads its nValue16 as unsigned, giving 65535.
    o->m_nValue = static_cast<int16_t>(def->nValue16);
    return o;
}

// A placement without a definition ends in the null test of AddObjectFromData. The static_cast
// checks nothing at run time, so only placements from the object lists may come here.
jObject_Object* jProject::AddObjectFromPlacement(const PlacementRecord* placement, int pool, int coordMode) {
    if (!placement) return nullptr;
    // The object placement lists are bound to object definitions.
    return AddObjectFromData(static_cast<const ObjectDefinitionRecord*>(placement->pDefinition), placement->nX,
                             placement->nY, coordMode, pool, placement->cDirection, placement->fScale);
}

namespace {

// Shared by both monster routes, so a value added here reaches both kinds of monster alike. The
// casts to uint8_t keep the low 8 bits: -1 becomes 255.
void CopyMonsterValues(jObject_Monster* m, const MonsterDefinitionRecord* def) {
    m->m_fParam2 = def->fWalkSpeed;
    m->m_wAttack = static_cast<uint16_t>(def->nValue16);
    m->m_nMoveType = static_cast<uint8_t>(def->nByte1);
    m->m_nType = static_cast<uint8_t>(def->nByte2);
}

}  // namespace

jObject_Monster* jProject::AddMonster(const MonsterDefinitionRecord* def, double x, double y, int coordMode,
                                      uint8_t layer, int8_t direction) {
    if (!def) return nullptr;
    jObject_Monster* m = GetFreeMonster();
    if (!m) return nullptr;
    const Art art = MonsterArt(*this, *def);
    if (!art) return nullptr;
    Place(m, {art.sprite, art.motion, def->nId, def->nAction, x, y, true, coordMode, direction, 1.0f, false, def->byGround});
    // Must follow Place, which sets layer 1.
    m->m_byLayer = layer;
    CopyMonsterValues(m, def);
    return m;
}

// Differs from AddMonster in that direction and scale come from the placement and the layer stays
// at Place's 1.
jObject_Monster* jProject::AddMonsterFromPlacement(const MonsterPlacementRecord* placement, int coordMode) {
    if (!placement || !placement->pDefinition) return nullptr;
    const MonsterDefinitionRecord* def = placement->pDefinition;
    jObject_Monster* m = GetFreeMonster();
    if (!m) return nullptr;
    // Placed monsters take their files from the object lists.
    const Art art = ObjectArt(*this, *def);
    if (!art) return nullptr;
    // The casts are needed because a brace list rejects an implicit integer to double conversion.
    Place(m, {art.sprite, art.motion, def->nId, def->nAction, double(placement->nX), double(placement->nY), true, coordMode,
              placement->cDirection, placement->fScale, false, def->byGround});
    CopyMonsterValues(m, def);
    return m;
}

jObject_Other* jProject::AddOther(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                                  int coordMode, int8_t direction, float scale) {
    if (!sprite || !motion) return nullptr;
    return PlaceIn(GetFreeOther(), {sprite, motion, kind, action, x, y, true, coordMode, direction, scale, false, 1});
}

jObject_Other* jProject::AddOtherFromPlacement(const PlacementRecord* placement, int coordMode) {
    // Placement list C is bound to the Other definitions.
    const auto* def = placement ? static_cast<const OtherDefinitionRecord*>(placement->pDefinition) : nullptr;
    if (!def) return nullptr;
    jObject_Other* o = GetFreeOther();
    if (!o) return nullptr;
    const Art art = ObjectArt(*this, *def);
    if (!art) return nullptr;
    Place(o, {art.sprite, art.motion, def->nId, def->nAction, double(placement->nX), double(placement->nY), true, coordMode,
              placement->cDirection, placement->fScale, false, def->byGround});
    o->m_fParam2 = def->fWalkSpeed;
    o->m_nOther1 = def->nInt1;
    o->m_nOther2 = def->nInt2;
    return o;
}

jObject_Object* jProject::AddBackgroundObject(int x, int y, int action, float moveSpeed) {
    // An x equal to the right bound still passes; one past it is refused. Without a map there is
    // no bound to test, so nothing is placed.
    if (!m_pMap || y < 0 || x > m_pMap->GetBounds().right) return nullptr;
    // A null definition ends the call inside AddObjectFromData. The values after x and y are
    // coordMode 1, pool 1, direction 1 and scale 2.0.
    jObject_Object* o = AddObjectFromData(FindObjectData(kBackgroundObjectKind), x, y, 1, 1, 1, 2.0f);
    if (!o) return nullptr;
    // These three replace what Place set: speed 0, hidden, and the definition's own action.
    o->m_fSpeed = moveSpeed;
    o->m_bShow = true;
    o->SetAction(action);
    return o;
}
