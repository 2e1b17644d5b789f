#pragma once
// The loaded world: what the current project file describes (the map, its tile set and grid,
// resource and record lists) and, built once in place, a fixed pool of every kind of world
// object. Spawning takes a free slot of a pool; nothing is allocated per object at run time.
#include <cstdint>
#include <vector>

#include "core/jString.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EquipNPC.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_SHOPNPC.h"
#include "objects/jObject_Object.h"
#include "objects/jObject_Other.h"
#include "platform/WinRect.h"
#include "world/NamePlateWidths.h"
#include "world/jObjectPool.h"

class jDib16;
class jTileData;
class jMapData;
class jMap;
class jSprite;
class jMotion;
namespace vd {
class ByteReader;
}

// ---- Records of the project file, in memory: fields in file order, texts as jString, then
// the bindings the loader adds. Each is constructed empty (numbers 0, texts empty, no links).

// The map header record.
struct jMapRecord {
    int32_t nKind = 0;  // 1 = tiled map
    int32_t nWidth = 0, nHeight = 0;
    jString szTileDataName;
    jString szMapDataName;
    int32_t nBackgroundCount = 0;
    jString szBackgroundNames[1];
    int32_t nBackgroundNameCount = 0;
    jString szBackgroundName;  // the current background name
};

// A gate area of the stage (the stage scene reads the rectangle).
struct GateArea {
    jString szName;
    RECT rc = {0, 0, 0, 0};
    int32_t anValue[4] = {};
    int32_t nState = 0;
    // The stage's label of the exit: its fade alpha and whether the local player stands near.
    uint8_t byLabelAlpha = 0, byLabelNear = 0;
};

// The value list: kept with the project, not used further.
struct ProjectValueRecord {
    int32_t anValue[4] = {};
};

// The object definition list.
struct ObjectDefinitionRecord {
    jString szName;
    int32_t nId = 0;
    int32_t nValue = 0;
    jString szSpriteName;
    jString szMotionName;
    int32_t nAction = 0;
    float fWalkSpeed = 0.0f;
    int32_t nValue16 = 0;  // a 16-bit value in a 4-byte field
    uint8_t byGround = 0;
    uint8_t abReserved[20] = {};
    jSprite* pSprite = nullptr;
    jMotion* pMotion = nullptr;
};

// Definition list A: monster definitions.
struct MonsterDefinitionRecord {
    jString szName;
    int32_t nId = 0;
    int32_t nValue = 0;
    jString szSpriteName;
    jString szMotionName;
    int32_t nAction = 0;
    float fWalkSpeed = 0.0f;
    int32_t nValue16 = 0;  // a 16-bit value in a 4-byte field
    int32_t nValue4 = 0;
    uint8_t byGround = 0;
    int32_t nByte1 = 0;  // two bytes in 4-byte fields
    int32_t nByte2 = 0;
    uint8_t abReserved[20] = {};
    jSprite* pSprite = nullptr;
    jMotion* pMotion = nullptr;
};

// Definition list B: NPC definitions.
struct NPCDefinitionRecord {
    jString szName;
    int32_t nId = 0;
    int32_t nValue = 0;
    jString szSpriteName;
    jString szMotionName;
    int32_t nAction = 0;
    uint8_t byValue = 0;
    int16_t sValue1 = 0, sValue2 = 0;
    int32_t nValue2 = 0;
    uint8_t abReserved[12] = {};
    jSprite* pSprite = nullptr;
    jMotion* pMotion = nullptr;
};

// Definition list C: definitions of the Other objects.
struct OtherDefinitionRecord {
    jString szName;
    int32_t nId = 0;
    int32_t nValue = 0;
    jString szSpriteName;
    jString szMotionName;
    int32_t nAction = 0;
    int32_t nInt1 = 0;
    float fWalkSpeed = 0.0f;
    int32_t nInt2 = 0;
    uint8_t byGround = 0;
    uint8_t abReserved[20] = {};
    jSprite* pSprite = nullptr;
    jMotion* pMotion = nullptr;
};

// Definition list D: equipment-NPC definitions.
struct EquipNPCDefinitionRecord {
    jString szName;
    int32_t nId = 0;
    jString szSpriteName;
    jString szMotionName;
    int32_t anValue[9] = {};
    int32_t nValue1 = 0, nValue2 = 0;
    uint8_t byValue1 = 0;
    int16_t sValue1 = 0, sValue2 = 0;
    int32_t nValue3 = 0;
    uint8_t byValue2 = 0;
    int32_t nValue4 = 0;
    jSprite* pSprite = nullptr;
    jMotion* pMotion = nullptr;
};

// A placement of the background layers and placement lists 4-7, B, C and D. The definition it
// names is bound after loading: an object definition for the object pools, else a record of
// definition list B, C or D.
struct PlacementRecord {
    void* pDefinition = nullptr;
    jString szName;
    int32_t nKind = 0;
    int8_t cDirection = 0;  // +1 or -1
    float fScale = 0.0f;
    int32_t nX = 0, nY = 0;
};

// One point of a monster record's point list.
struct MonsterPoint {
    int32_t x = 0, y = 0;
};

// A record of the monster list: a placement of a definition-A monster with its point list.
struct MonsterPlacementRecord {
    MonsterDefinitionRecord* pDefinition = nullptr;
    jString szName;
    int32_t nKind = 0;
    int8_t cDirection = 0;
    float fScale = 0.0f;
    int32_t nX = 0, nY = 0;
    std::vector<MonsterPoint> Points;
};

// Frees one of the project's owned arrays (new[]) and clears its count.
template <typename T>
void FreeOwnedArray(T*& list, int32_t& count) {
    delete[] list;
    list = nullptr;
    count = 0;
}

class jProject {
public:
    // Pool capacities, in the order the pools are built.
    static constexpr int kPlayers = 250, kShadows = 250, kEffects = 400, kItems = 200, kInstantlyItems = 50,
                         kPets = 250, kSeances = 250, kMonsters = 60, kNPCs = 50, kShopNPCs = 40, kOthers = 100,
                         kEquipNPCs = 50;
    static constexpr int kNameSlots = 300;
    static constexpr int kRenderSlots = 13;
    // Object definition placed as an ambient background object.
    static constexpr int32_t kBackgroundObjectKind = 3109007;

    jProject();
    ~jProject();
    jProject(const jProject&) = delete;
    jProject& operator=(const jProject&) = delete;

    // Slot accessors: null outside the pool (the index is taken unsigned).
    jObject_Player* GetPlayer(int i) { return m_Players.Get(i); }
    jObject_PlayerShadow* GetPlayerShadow(int i) { return m_Shadows.Get(i); }
    jObject_PET* GetPet(int i) { return m_Pets.Get(i); }
    jObject_Effect* GetEffect(int i) { return m_Effects.Get(i); }
    jObject_Monster* GetMonster(int i) { return m_Monsters.Get(i); }
    jObject_MyPlayer* GetMyPlayer() { return m_pMyPlayer; }
    jMap* GetMap() { return m_pMap; }
    // A gate area of the stage, or null for a missing list or an index outside the count.
    GateArea* GetGateArea(int i);
    // The first in-use player whose object index is the object's; null for none.
    static jObject_Player* FindPlayerOf(const jObject* object);
    // The Seance a character owns: for the own id the first Seance slot when it is active and
    // owned by the local character, for another id the first of slots 1-249 it owns; null
    // otherwise or without a loaded map.
    jObject_Seance* FindPlayer(int32_t characterId);

    // Free-slot finders: the slot, Reset, or null when the pool is full.
    jObject_Object* GetFreeObject1() { return m_ObjectPool1.GetFree(); }
    jObject_Object* GetFreeObject2() { return m_ObjectPool2.GetFree(); }
    jObject_Object* GetFreeObject3() { return m_ObjectPool3.GetFree(); }
    jObject_Object* GetFreeObject4() { return m_ObjectPool4.GetFree(); }
    jObject_Object* GetFreeObject5() { return m_ObjectPool5.GetFree(); }
    jObject_Object* GetFreeObject6() { return m_ObjectPool6.GetFree(); }
    jObject_Object* GetFreeObject7() { return m_ObjectPool7.GetFree(); }
    jObject_Object* GetFreeObject8() { return m_ObjectPool8.GetFree(); }
    // Object pool 1-8 by number; null for any other number.
    jObject_Object* GetFreeObject(int pool);
    jObject_Player* GetFreePlayer() { return m_Players.GetFree(); }
    jObject_PlayerShadow* GetFreeShadow() { return m_Shadows.GetFree(); }
    jObject_Effect* GetFreeEffect() { return m_Effects.GetFree(); }
    jObject_Item* GetFreeItem() { return m_Items.GetFree(); }
    jObject_Instantly_Item* GetFreeInstantlyItem() { return m_InstantlyItems.GetFree(); }
    jObject_PET* GetFreePet() { return m_Pets.GetFree(); }
    // The pet of a player in the first pet table (skip: not one in a state); null without a
    // map or with none. Slot 0 is the local player's, except during a timed mini-game round.
    jObject_PET* FindPet(int playerIndex, bool skip);
    // Whether a pet touches a player: mode 1 their body boxes, mode 2 the pet's attack boxes
    // against the player's body.
    bool IsPetTouchingPlayer(jObject_PET* pet, jObject* player, int mode);
    // --- the objects that belong to a player, by player index: jProjectLookups.cpp ---
    // Null (or nothing done) without a project, without a map or with no match. The local
    // player's own objects sit in slot 0 and are never found through the other slots.
    // The Seance: slot 0 for the local index, else the first of slots 1-249 whose owner has it.
    jObject_Seance* FindSeance(int playerIndex);
    void RemoveSeance(int playerIndex);
    // Clears the in-use flag of the first shadow copying that player.
    void RemoveShadow(int playerIndex);
    // The pet of the first or the second pet table goes back to its pool.
    void RemovePet(int playerIndex);
    void RemoveKind3Pet(int playerIndex);
    // The pet of a player in the second pet table (skip: not one in a state); null without a
    // map or with none.
    jObject_PET* FindKind3Pet(int playerIndex, bool skip);
    // Plain slot access: null outside 0-199 and 0-49.
    jObject_Item* GetItem(int slot);
    jObject_Instantly_Item* GetInstantlyItem(int slot);
    // Resets monster slot 0-59; another slot does nothing.
    void ResetMonster(int slot);
    // --- end of player object lookups ---
    jObject_PET* GetFreeKind3Pet() { return m_Kind3Pets.GetFree(); }
    // Slot 0-249 of the second pet pool (slot 0 the local player's second pet); null above 249,
    // and, the index being unsigned, for a negative one.
    jObject_PET* GetSecondPoolPet(uint32_t slot) { return slot > 249 ? nullptr : m_Kind3Pets.Get(static_cast<int>(slot)); }
    jObject_Seance* GetFreeSeance() { return m_Seances.GetFree(); }
    jObject_Monster* GetFreeMonster();
    jObject_NPC* GetFreeNPC() { return m_NPCs.GetFree(); }
    jObject_SHOPNPC* GetFreeShopNPC() { return m_ShopNPCs.GetFree(); }
    jObject_Other* GetFreeOther() { return m_Others.GetFree(); }
    jObject_EquipNPC* GetFreeEquipNPC() { return m_EquipNPCs.GetFree(); }

    // Clean-up passes; each returns 0.
    int ResetFreeObjects1() { return m_ObjectPool1.ResetFree(); }
    int ResetFreeObjects2() { return m_ObjectPool2.ResetFree(); }
    int ResetFreeObjects3() { return m_ObjectPool3.ResetFree(); }
    int ResetFreeObjects4() { return m_ObjectPool4.ResetFree(); }
    int ResetFreeObjects5() { return m_ObjectPool5.ResetFree(); }
    int ResetFreeObjects7() { return m_ObjectPool7.ResetFree(); }
    int ResetFreeObjects8() { return m_ObjectPool8.ResetFree(); }
    int ReleaseDeadPlayers();
    int ReleaseDeadShadows() { return m_Shadows.ReleaseDead(); }
    int ReleaseDeadEffects() { return m_Effects.ReleaseDead(); }
    int ReleaseDeadItems() { return m_Items.ReleaseDead(); }
    int ReleaseDeadInstantlyItems() { return m_InstantlyItems.ReleaseDead(); }
    int ReleaseDeadPets() { return m_Pets.ReleaseDead(); }
    int ReleaseDeadKind3Pets() { return m_Kind3Pets.ReleaseDead(); }
    int ReleaseDeadSeances() { return m_Seances.ReleaseDead(); }
    int ReleaseDeadObjects6() { return m_ObjectPool6.ReleaseDead(); }
    int ReleaseDeadMonsters() { return m_Monsters.ReleaseDead(); }
    int ReleaseDeadNPCs() { return m_NPCs.ReleaseDead(); }
    int ReleaseDeadShopNPCs() { return m_ShopNPCs.ReleaseDead(); }
    int ReleaseDeadOthers() { return m_Others.ReleaseDead(); }
    int ReleaseDeadEquipNPCs() { return m_EquipNPCs.ReleaseDead(); }
    // The stage update's passes: players, shadows, effects, items, object pool 6, monsters,
    // NPCs and others.
    void ReleaseStageDeadObjects();

    // Resets every pool and re-creates the local player; true.
    bool ResetWorld();

    // Background names and the one-entry picture cache.
    bool AddBackgroundName(const char16_t* name);
    void RemoveBackgroundName(const char16_t* name);
    jDib16* LoadBackgroundPicture(const char16_t* name);
    jDib16* FindBackgroundPicture(const char16_t* name);
    void ReleaseBackgroundPicture(const char16_t* name);

    bool DeleteMap();
    bool ReleaseStagePacks();

    // Monster definitions made on demand from the model-path table; the resets and the release
    // of the five definition lists.
    MonsterDefinitionRecord* AddMonsterDefinition(int32_t kind);
    void ResetMonsterDefinitions();
    void ResetMonsterDefinitionsKeepOne();
    bool FreeDefinitionLists();
    // Frees the map header, gate and value records and every placement list.
    void FreeRecordLists();

    // Placement: each takes the first free slot of its pool and returns the placed object, or
    // null (null arguments, a full pool, an unknown pool number, a sprite or motion that fails).
    jObject_MyPlayer* CreateMyPlayer(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x,
                                     double y, int coordMode, int8_t direction, float scale);
    jObject_Player* AddPlayer(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                              int coordMode, int8_t direction, float scale);
    jObject_PlayerShadow* AddPlayerShadow(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x,
                                          double y, int coordMode, int8_t direction, float scale, uint8_t useSlot0);
    jObject_PET* AddPet(jSprite* sprite, jMotion* motion, int32_t kind, int action, int coordMode, int8_t direction,
                        float scale, uint8_t useSlot0);
    jObject_PET* AddKind3Pet(jSprite* sprite, jMotion* motion, int32_t kind, int action, int coordMode,
                             int8_t direction, float scale, uint8_t useSlot0);
    jObject_Effect* AddEffect(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                              int coordMode, int8_t direction, uint8_t effect, float scale);
    jObject_Item* AddItem(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                          int coordMode, int8_t direction, float scale);
    jObject_Instantly_Item* AddInstantlyItem(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x,
                                             double y, int coordMode, int8_t direction, float scale);
    jObject_Object* AddObject(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                              int pool, int coordMode, int8_t direction, float scale);
    jObject_Object* AddObjectFromData(const ObjectDefinitionRecord* def, double x, double y, int coordMode, int pool,
                                      int8_t direction, float scale);
    jObject_Object* AddObjectFromPlacement(const PlacementRecord* placement, int pool, int coordMode);
    jObject_Monster* AddMonster(const MonsterDefinitionRecord* def, double x, double y, int coordMode, uint8_t layer,
                                int8_t direction);
    jObject_Monster* AddMonsterFromPlacement(const MonsterPlacementRecord* placement, int coordMode);
    jObject_Other* AddOther(jSprite* sprite, jMotion* motion, int32_t kind, int action, double x, double y,
                            int coordMode, int8_t direction, float scale);
    jObject_Other* AddOtherFromPlacement(const PlacementRecord* placement, int coordMode);
    jObject_Object* AddBackgroundObject(int x, int y, int action, float moveSpeed);

    // --- map loading: jProjectLoad.cpp, jMapCreate.cpp, jProjectMinimapSave.cpp ---
    // Reads a project file in its order, then loads the stage's files, binds the records,
    // creates the map, places its objects and builds the minimap. False when the file cannot be
    // opened (the world as it was) or is refused after its header (the world left empty).
    bool LoadProject(const char16_t* path);
    bool LoadProjectFromMemory(const uint8_t* data, size_t size);
    // Releases what the previous map loaded: definitions, placements, map, objects, records,
    // minimap, the stage's sprite packs and the NPC registry; true.
    bool ClearWorld();
    // Frees the twelve placement lists and zeroes the four background layer extents; true.
    bool FreePlacements();
    // Makes the objects of every placement list (NPCs and equipment NPCs with their scripts),
    // then frees the lists; 1.
    int PlaceMapObjects();
    // One point-list record at the reader's position; false for a point count that is negative
    // or more than the bytes left, or a record cut short.
    static bool ReadPointListRecord(vd::ByteReader& file, MonsterPlacementRecord& out);
    // A fresh jMap from the current map record: tile set and grid, camera, bounds, background
    // and its drifting scenery. False only without a map record.
    bool CreateMap();
    // Takes the record as the current map record (owned from now on) and runs CreateMap.
    bool SetMap(jMapRecord* record);
    // Writes the minimap of every project file of Data\Project as SaveMinimap\<name>.tga,
    // skipping those already written; -1 when there is no project file, else the closing box.
    int SaveMinimap();
    // --- end of map loading ---

    // --- NPC placing: jProjectNpcs.cpp ---
    // NPCs and equipment NPCs from a placement record (its resolved definition, direction,
    // scale and point) or from a definition at a point. Each takes the first free slot, loads
    // the definition's sprite and motion, ties the object to its scripts and enters it in the
    // NPC registry (g_mapNpcByKind) under its NPC id; null for a full pool, a missing definition
    // or a sprite or motion that does not load.
    jObject_NPC* PlaceNPC(const PlacementRecord* placement, int coordMode);
    jObject_EquipNPC* PlaceEquipNPC(const PlacementRecord* placement, int coordMode);
    jObject_NPC* AddNPC(const NPCDefinitionRecord* def, double x, double y, int coordMode, int direction,
                        float scale);
    jObject_EquipNPC* AddEquipNPC(const EquipNPCDefinitionRecord* def, double x, double y, int coordMode,
                                  int direction, float scale);
    // A Seance of the stage: slot 0 when reserved (replacing its holder), else the first free
    // of slots 1-249; null without a sprite or motion or with the pool full.
    jObject_Seance* AddSeance(jSprite* sprite, jMotion* motion, int32_t id, int action, int coordMode,
                              int direction, float scale, bool reserved);
    // --- end of NPC placing ---

    // Effect aiming, hit point and following.
    void AimAtTarget(float ownerX, float ownerY, float reach, float lift, int8_t direction, jObject_Effect* effect,
                     float speed);
    int TestEffectHitPoint(jObject_Effect* effect, jObject* target);
    int FollowTarget(float refX, float refY, jObject_Effect* effect);
    // Attach targets by object index: the local player when it has the index, else the first
    // in-use player; the first in-use monster.
    jObject* FindAttachedPlayer(int index);
    jObject_Monster* FindAttachedMonster(int index);

    // --- project file, resource lists and binding: jProjectFile.cpp, jProjectLists.cpp, jProjectBind.cpp ---
    // Tile set and grid named by the project (data folder + name); null when they do not load.
    jTileData* LoadTileData(const char16_t* name);
    jMapData* LoadMapData(const char16_t* name);
    void DeleteTileData();
    void DeleteMapData();

    // Lookups over the record lists: first match, null for a missing list or no match. By name,
    // case-insensitively; definition list A answers by name only while it holds 1-99 records.
    ObjectDefinitionRecord* FindObjectData(int32_t id);
    NPCDefinitionRecord* FindDefinitionB(int32_t id);
    OtherDefinitionRecord* FindDefinitionC(int32_t id);
    EquipNPCDefinitionRecord* FindDefinitionD(int32_t id);
    ObjectDefinitionRecord* FindObjectDataByName(const char16_t* name);
    MonsterDefinitionRecord* FindDefinitionByNameA(const char16_t* name);
    NPCDefinitionRecord* FindDefinitionByNameB(const char16_t* name);
    OtherDefinitionRecord* FindDefinitionByNameC(const char16_t* name);
    EquipNPCDefinitionRecord* FindDefinitionByNameD(const char16_t* name);
    // The list of object placements of pool 1-8 and its count (at most its capacity); null for
    // another pool or a missing list.
    PlacementRecord* GetObjectPlacements(int pool, int32_t& count);
    // Frees the twelve placement lists; the background layer extents stay.
    void FreePlacementLists();

    // Sprite and motion lists: a file loaded once, found again by name ('\' as '/', case
    // ignored): a sprite by the file name it loaded (no folders), a motion by its whole path.
    jSprite* LoadObjectSpriteData(const char16_t* name);
    jMotion* LoadObjectMotionData(const char16_t* name);
    jSprite* LoadMonsterSpriteData(const char16_t* name);
    jMotion* LoadMonsterMotionData(const char16_t* name);
    // Companions (kind 0 pet, 1 doll, 2 seance): the slot is the model's row in its table.
    jSprite* LoadUnitedSprite(const char16_t* name, int kind, int grade, int32_t id, int form);
    jMotion* LoadUnitedMotion(const char16_t* name, int kind, int grade, int32_t id, int form);
    jSprite* FindObjectSprite(const char16_t* name);
    jMotion* FindObjectMotion(const char16_t* name);
    jSprite* FindMonsterSprite(const char16_t* name);
    jMotion* FindMonsterMotion(const char16_t* name);
    jSprite* FindUnitedSprite(const char16_t* name, int kind);
    jMotion* FindUnitedMotion(const char16_t* name, int kind);
    bool AddSpriteName(const char16_t* name);
    bool AddMotionName(const char16_t* name);
    bool FreeResourceLists();

    // Stage preparation after a file is read.
    int LoadStageResources();
    bool BindDefinitions();
    bool BindMonsterDefinitions();
    bool BindNPCDefinitions();
    bool BindOtherDefinitions();
    bool BindEquipNPCDefinitions();
    bool BindPlacements();
    MonsterDefinitionRecord* FindMonsterData(int32_t kind);
    bool CreateMinimap();
    bool PrepareMinimap();

    // The name each entry of the sprite and motion lists is found by (parallel to the lists).
    jString* m_pObjectSpriteKeys = nullptr;
    jString* m_pObjectMotionKeys = nullptr;
    jString* m_pMonsterSpriteKeys = nullptr;
    jString* m_pMonsterMotionKeys = nullptr;
    jString* m_pUnitedSpriteKeys[3] = {};
    jString* m_pUnitedMotionKeys[3] = {};
    // --- end of project file block ---

    // --- tile layers, background and minimap drawing: jProjectTiles.cpp, jProjectMinimap.cpp ---
    // Tile layer 1 or 2 of the map tinted alpha << 24 | red << 16 | green << 8 | blue.
    void DrawTileLayer(int layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    // The minimap image drawn through a render target; false on any failure of the device.
    bool RenderMinimap(int width, int height);
    // The processor's fallback: the minimap texture filled directly.
    bool BuildMinimap(int width, int height);
    // Deletes the minimap image; true.
    bool DeleteMinimap();
    // One step of the markers' blinking alpha (50-255, 4 a frame), once per stage frame.
    void UpdateMinimapBlink();
    // The HUD minimap panel at (x, y) of w x h around the local player, tinted, with the vision
    // mask of that index (-1 for none).
    void DrawMinimapPanel(jObject_MyPlayer* player, int x, int y, float w, float h, uint8_t alpha, uint8_t red,
                          uint8_t green, uint8_t blue, int maskIndex);
    // --- end of tile and minimap block ---

    // --- object passes, front layers, backdrop and upkeep: jProjectPasses.cpp, jProjectFront.cpp ---
    // The part of background layer 1, 2, 3 or 8's picture that the camera sees (the map's view
    // scaled by the layer's parallax); the zero rectangle without a map or for another layer.
    void GetBackgroundView(RECT* out, int layer);
    RECT GetBackgroundView(int layer);
    // Object pools 1-3 with background layers 1-3; the first byte is not read.
    void DrawBackgroundObjects1(uint8_t unused, uint8_t red, uint8_t green, uint8_t blue);
    void DrawBackgroundObjects2(uint8_t unused, uint8_t red, uint8_t green, uint8_t blue);
    void DrawBackgroundObjects3(uint8_t unused, uint8_t red, uint8_t green, uint8_t blue);
    // Object pool 4 (map objects) and pool 5 (foreground objects, always opaque) with the map view.
    void DrawMapObjects(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    void DrawForegroundObjects(uint8_t, uint8_t, uint8_t, uint8_t);
    // Retires the objects outside their layer: mode 1-3 and 8 the background pools, 4-7 the map
    // pools, 0 all of them (pool 7 keeping kinds 3213001 and 3213002); any other mode nothing.
    void CullObjects(int mode);
    // The map's bounds; all zero without a map.
    void GetMapBounds(RECT* out);
    // --- areas and finders of the map-object behaviour: jProjectAreas.cpp ---
    // The stored extents of background layers 1, 2, 3 and 8, and the map's rectangle (all zero
    // without a map).
    RECT GetLayerArea1() const { return m_rcLayer1; }
    RECT GetLayerArea2() const { return m_rcLayer2; }
    RECT GetLayerArea3() const { return m_rcLayer3; }
    RECT GetLayerArea8() const { return m_rcLayer8; }
    RECT GetMapArea() const;
    // The first active monster of that kind; null for none.
    jObject_Monster* FindMonsterByKind(int32_t kind);
    // The first active map object of that kind, the object pools searched in the order 6, 5,
    // 7, 4, 8, 3, 2, 1; null for none.
    jObject_Object* FindMapObject(int32_t kind);
    // --- end of areas and finders ---
    // The map's background picture behind everything, with that colour.
    void DrawBackdrop(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    // Black over the screen and the waiting picture at its centre; the colour is not read.
    void DrawScreenFill(uint8_t, uint8_t, uint8_t, uint8_t);
    // The two object layers in front of the players: pool 7 with the map view, pool 8 with the
    // view of background layer 8; both turn see-through over the local player. The world tint.
    void DrawFrontObjects(uint8_t red, uint8_t green, uint8_t blue);
    void DrawLayer8Objects(uint8_t red, uint8_t green, uint8_t blue);
    // The living world of one drawing layer (1 or 2) in its fixed order of passes, with the
    // scene tint alpha << 24 | red << 16 | green << 8 | blue; the local player (or null) and,
    // with bOnlyMyPlayer, only the local player, its companions and the screen-space extras.
    // Nothing without a map. Built in jProjectRender*.cpp.
    void Render(int nLayer, int nAlpha, int nRed, int nGreen, int nBlue, jObject_MyPlayer* pMyPlayer = nullptr,
                bool bOnlyMyPlayer = false);
    void RenderLineupTint(jObject_Player& player, int& red, int& green, int& blue);
    void RenderTimerEffects(int layer, const RECT& view);
    // The qualifying Seance effects are gathered once per call and drawn once per drawn Seance.
    void CollectSeanceEffects(int layer);
    void RenderSeanceEffects();
    void RenderEffects(int layer, const RECT& view);
    void RenderMonsters(int layer, const RECT& view, jObject_MyPlayer* me);
    void RenderMyPlayer(int layer, const RECT& view, jObject_MyPlayer& me);
    void RenderMyPlayerBody(const RECT& view, jObject_MyPlayer& me, uint32_t bodyAlpha);
    void RenderMyPlayerPlate(const RECT& view, jObject_MyPlayer& me, int relation, bool war);
    // The local player's displays over its body: titles, sign, board and held marks before it,
    // the lines, marks and badges under the plate after it.
    void RenderMyPlayerHighTitle(const RECT& view, jObject_MyPlayer& me);
    void RenderMyPlayerSigns(const RECT& view, jObject_MyPlayer& me);
    void RenderMyPlayerLowTitle(const RECT& view, jObject_MyPlayer& me);
    void RenderMyPlayerLines(const RECT& view, jObject_MyPlayer& me, int relation, bool war);
    // The overlay of one object in the colour (the local player's in the layer-1 call).
    void DrawObjectOverlay(jObject* object, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    jObject_Effect* m_apSeanceEffects[kEffects] = {};
    int m_nSeanceEffectCount = 0;
    // The name plates' widths, kept with the texts measured.
    NamePlateWidths m_PlateWidths;
    // Once per stage frame: the minimap blink, the ornaments and kites of the players.
    void UpdateAttachments();
    // Fills list 28018 of the nearby-players window with the players in use.
    void FillPlayerList();
    // The waiting picture of the screen fill (not owned; none by default) and its frame.
    jSprite* m_pWaitingPicture = nullptr;
    // The flag byte of the map's attached object the shop button refuses on; no map data or
    // message gives the object, so it stays clear.
    uint8_t m_bAttachedObjectFlag = 0;
    int m_nWaitingFrame = 0;
    // --- end of object pass block ---

    // --- per-kind drawing: jProjectBalloons.cpp, jProjectShops.cpp, jProjectNpcDraw.cpp,
    // jProjectPetDraw.cpp, jProjectPlayerMarks.cpp, jProjectPlayerDraw.cpp ---
    // Each draws one object in the pass of its own layer and skips objects not live, out of
    // view, or outside the watch mode's marks and the duel and league rules.
    // Speech balloons with the text colour alpha << 24 | red << 16 | green << 8 | blue.
    void DrawPlayerBalloon(jObject_Player* player, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    void DrawMyPlayerBalloon(jObject_MyPlayer* player, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    void DrawSpeechBalloon(jObject* npc, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    void DrawPetBalloon(jObject_PET* pet, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    // Shops, equipment NPCs and player shadows with the pass tint; seances and kind-3 pets (the
    // others' answer true when handled).
    void DrawShop(jObject_SHOPNPC* shop, int layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    void DrawEquipNPC(jObject_EquipNPC* npc, int layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    void DrawMySeance(jObject_Seance* seance, int layer);
    bool DrawSeance(jObject_Seance* seance, int layer, jObject_MyPlayer* me);
    void DrawMyKind3Pet(jObject_PET* pet, int layer);
    bool DrawKind3Pet(jObject_PET* pet, int layer, jObject_MyPlayer* me);
    void DrawPlayerShadow(jObject_PlayerShadow* shadow, int layer, uint8_t alpha, uint8_t red, uint8_t green,
                          uint8_t blue);
    // The ornament of a name board: kind 1-40, board set 0-3, at (x + xOffset, y).
    void DrawNameBoardOrnament(int kind, int nameWidth, int boardSet, int x, int y, int xOffset);
    void DrawNPC(jObject_NPC* npc, int layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
    // The local pet (pet slot 0) and another player's pet: layers, glow, balloon, plate, gauge.
    void DrawMyPetPlate(int layer);
    bool DrawPetPlate(jObject_PET* pet, int layer, jObject_MyPlayer* me);
    // A remote player with all that belongs to it (the third value is not read).
    void DrawPlayer(jObject_Player* player, int layer, int, uint8_t red, uint8_t green, uint8_t blue);
    // Its steps: the body, the title, plate, name and guild line, the plate colour (false: no
    // plate), the mount under a riding player (a pet of that object index, not in a state).
    void DrawPlayerBody(jObject_Player* p, const RECT& view, int alpha, uint8_t red, uint8_t green, uint8_t blue);
    void DrawPlayerNames(jObject_Player* p, int sx, int sy, float X, float Y, int relation, bool channelFlag,
                         jObject_MyPlayer* me);
    static bool PlateColour(jObject_Player* p, int relation, bool channelFlag, jObject_MyPlayer* me,
                            uint32_t& colour);
    // The signs and marks around a remote player at its screen point (sx, sy).
    void DrawBloodGateMark(jObject_Player* p, int sx, int sy);
    void DrawShopSign(jObject_Player* p, int sx, int sy, bool afterBody);
    void DrawBoardSign(jObject_Player* p, int sx, int sy);
    void DrawSecondSign(jObject_Player* p, int sx, int sy);
    void DrawWorkMarker(jObject_Player* p, int sx, int sy);
    void DrawBooth(jObject_Player* p, const RECT& view);
    // 0 when the TraGr event does not apply, 1 when its state ends the call, 2 when drawn.
    int DrawTraGrCount(jObject_Player* p, int sx, int sy);
    void DrawFateWarMarker(jObject_Player* p, int sx, int sy, bool channelFlag, jObject_MyPlayer* me);
    void DrawKite(jObject_Player* p);
    void DrawOverheadObject(jObject_Player* p, int sx, int sy);
    void DrawOverheadIcon(jObject_Player* p, int sx, int sy);
    // --- end of per-kind drawing ---

    // 1-5: loaded flag, names, map number, theme and stage with the previous ones, data folder.
    int m_bLoaded = 0;
    jString m_szProjectName;
    int m_nMapNumber = 0, m_nTheme = 0, m_nStage = 0;
    int m_nPrevMapNumber = -1, m_nPrevTheme = -1, m_nPrevStage = -1;
    jString m_DataFolder;
    // 6-7: the background name list (capacity 1), the tile-set and grid file names.
    jString m_szBackgroundNames[1];
    int m_nBackgroundNameCount = 0;
    jString m_szTileDataName;
    jString m_szMapDataName;
    // 8: the sprite and motion name registries.
    jString LoadedSpriteNames[kNameSlots];
    int LoadedSpriteNamesCount = 0;
    jString LoadedMotionNames[kNameSlots];
    int LoadedMotionNamesCount = 0;
    // 9: the background picture cache: one entry, allocated on first use.
    jDib16* m_pBackgroundPictures = nullptr;
    int m_nBackgroundPictureCount = 0;
    // 10: tile set and grid (owned).
    jTileData* m_pTileData = nullptr;
    jMapData* m_pMapData = nullptr;
    // 11: the sprite and motion lists (owned arrays, allocated on first use) with their counts;
    // the united lists by companion kind (0 pet, 1 doll, 2 seance).
    jSprite* ObjectSpriteDataList = nullptr;
    int ObjectSpriteDataListCount = 0;
    jMotion* ObjectMotionDataList = nullptr;
    int ObjectMotionDataListCount = 0;
    jSprite* MonsterSpriteDataList = nullptr;
    int MonsterSpriteDataListCount = 0;
    jMotion* MonsterMotionDataList = nullptr;
    int MonsterMotionDataListCount = 0;
    jSprite* ObjectSprUnitedList[3] = {};
    int ObjectSprUnitedCnt[3] = {};
    jMotion* ObjectMotUnitedList[3] = {};
    int ObjectMotUnitedCnt[3] = {};
    // 12: the minimap (owned).
    jDib16* MinimapImage = nullptr;
    int MinimapBlinkAlpha = 0;
    uint8_t MinimapBlinkRising = 0;
    // 13: the map header record and the record lists of the project file, each an owned array
    // (new[]) with its count.
    jMapRecord* m_pMapRecord = nullptr;
    GateArea* m_pGateAreas = nullptr;
    int32_t m_nGateAreaCount = 0;
    ProjectValueRecord* m_pValueRecords = nullptr;
    int32_t m_nValueRecordCount = 0;
    ObjectDefinitionRecord* m_pObjectDefinitions = nullptr;
    int32_t m_nObjectDefinitionCount = 0;
    MonsterDefinitionRecord* m_pDefinitionsA = nullptr;
    int32_t m_nDefinitionACount = 0;
    NPCDefinitionRecord* m_pDefinitionsB = nullptr;
    int32_t m_nDefinitionBCount = 0;
    OtherDefinitionRecord* m_pDefinitionsC = nullptr;
    int32_t m_nDefinitionCCount = 0;
    EquipNPCDefinitionRecord* m_pDefinitionsD = nullptr;
    int32_t m_nDefinitionDCount = 0;
    PlacementRecord* m_pBackgroundLayer1 = nullptr;
    int32_t m_nBackgroundLayer1Count = 0;
    PlacementRecord* m_pBackgroundLayer2 = nullptr;
    int32_t m_nBackgroundLayer2Count = 0;
    PlacementRecord* m_pBackgroundLayer3 = nullptr;
    int32_t m_nBackgroundLayer3Count = 0;
    PlacementRecord* m_pPlacements4 = nullptr;
    int32_t m_nPlacements4Count = 0;
    PlacementRecord* m_pPlacements5 = nullptr;
    int32_t m_nPlacements5Count = 0;
    PlacementRecord* m_pPlacements6 = nullptr;
    int32_t m_nPlacements6Count = 0;
    MonsterPlacementRecord* m_pMonsterList = nullptr;
    int32_t m_nMonsterListCount = 0;
    PlacementRecord* m_pPlacementsB = nullptr;
    int32_t m_nPlacementsBCount = 0;
    PlacementRecord* m_pPlacementsC = nullptr;
    int32_t m_nPlacementsCCount = 0;
    PlacementRecord* m_pPlacementsD = nullptr;
    int32_t m_nPlacementsDCount = 0;
    PlacementRecord* m_pPlacements7 = nullptr;
    int32_t m_nPlacements7Count = 0;
    PlacementRecord* m_pBackgroundLayer8 = nullptr;
    int32_t m_nBackgroundLayer8Count = 0;
    // 14: extents of background layers 1, 2, 3 and 8: (0, 0, width, height).
    RECT m_rcLayer1 = {0, 0, 0, 0};
    RECT m_rcLayer2 = {0, 0, 0, 0};
    RECT m_rcLayer3 = {0, 0, 0, 0};
    RECT m_rcLayer8 = {0, 0, 0, 0};
    // 15: the map (owned), null until the loader creates it.
    jMap* m_pMap = nullptr;
    // 16: object pools 1-5 (ambient objects of background layers 1-3; map objects).
    jObjectPool<jObject_Object, 100> m_ObjectPool1;
    jObjectPool<jObject_Object, 100> m_ObjectPool2;
    jObjectPool<jObject_Object, 100> m_ObjectPool3;
    jObjectPool<jObject_Object, 200> m_ObjectPool4;
    jObjectPool<jObject_Object, 200> m_ObjectPool5;
    // 17: the local player (owned), re-created by ResetWorld.
    jObject_MyPlayer* m_pMyPlayer = nullptr;
    // 18: the other pools. Slot 0 of the shadow, pet, kind-3 pet and seance pools is never
    // handed out by the finders (the pet pool's slot 0 is the local player's pet).
    jObjectPool<jObject_Player, kPlayers> m_Players;
    jObjectPool<jObject_PlayerShadow, kShadows, 1> m_Shadows;
    jObjectPool<jObject_Effect, kEffects> m_Effects;
    jObjectPool<jObject_Item, kItems> m_Items;
    jObjectPool<jObject_Instantly_Item, kInstantlyItems> m_InstantlyItems;
    jObjectPool<jObject_PET, kPets, 1> m_Pets;
    jObjectPool<jObject_PET, kPets, 1> m_Kind3Pets;
    jObjectPool<jObject_Seance, kSeances, 1> m_Seances;
    jObjectPool<jObject_Object, 100> m_ObjectPool6;
    jObjectPool<jObject_Monster, kMonsters> m_Monsters;
    jObjectPool<jObject_NPC, kNPCs> m_NPCs;
    jObjectPool<jObject_SHOPNPC, kShopNPCs> m_ShopNPCs;
    jObjectPool<jObject_Other, kOthers> m_Others;
    jObjectPool<jObject_EquipNPC, kEquipNPCs> m_EquipNPCs;
    jObjectPool<jObject_Object, 200> m_ObjectPool7;
    jObjectPool<jObject_Object, 100> m_ObjectPool8;
    // 19: the character lineup's brightness and first-seen marks (the world render's).
    int m_anLineupSeen[kRenderSlots] = {};
    float m_afLineupLight[kRenderSlots] = {255.0f, 255.0f, 255.0f, 255.0f, 255.0f, 255.0f, 255.0f,
                                            255.0f, 255.0f, 255.0f, 255.0f, 255.0f, 255.0f};
};

extern jProject* g_pProject;

// Monster kinds that show a name plate and a health bar (all but a fixed list).
bool IsMonsterPlateShown(int32_t kind);
bool IsMonsterBarShown(int32_t kind);
