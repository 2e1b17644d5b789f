#pragma once
// TODO(stage): the in-game stage replaces this.
#include <atomic>
#include <cstdint>
#include <string>

#include "scenes/Scenes.h"
#include "stage/EffectStagePending.h"
#include "stage/RenderStagePending.h"

class jObject;
class jObject_NPC;
class jObject_EquipNPC;
class jObject_Effect;
class jObject_Monster;
struct MonsterHitRecord;
class jObject_MyPlayer;
class jSprite;
class jMotion;
class jObject_Effect;
class jObject_Player;
class jObject_Seance;
class jObject_PlayerShadow;
struct _SKILL_INFO;
struct SkillDataRec;
struct PlayerSkillMessage;

class MyStage : public CMyChapter, public EffectStageStatePending, public RenderStageStatePending {
public:
    // The effects: one step of per-kind behaviour and hit processing (MyStageEffects.cpp),
    // the owner's place and the bow kinds (MyStageEffectOwner.cpp).
    void ProcessEffect(jObject_Effect* effect);
    void GetOwnerPlace(jObject_Effect* effect, double* x, double* y, int8_t* direction, int* action = nullptr);
    static bool IsBowEffectKind(int kind);
    static int GetBowEffectClass(int kind);
    // TODO(stage): the effect pass of the object update, the creators and the combat rule
    // (EffectStagePending.cpp).
    void UpdateObjects();
    jObject_Effect* CreateCharEffect(int owner, int kind, int x, int y, int8_t direction, uint8_t layer, int param,
                                     int sound);
    jObject_Effect* CreateMonsterEffect(int owner, int kind, int x, int y, int8_t direction, uint8_t layer);
    bool IsPvPAllowed(const jObject_Player* against);
    // TODO(stage): the special skills' screen effects (SpecialSkillPending.cpp).
    void UseSpecialSkill(jObject* user, int skill, int level, int x, int y);
    // TODO(game): the skill-effect creators (EffectGamePending.cpp).
    jObject_Effect* CreateMySkillEffect(jObject* caster, int kind, int attack, int sound, int a, int b);
    jObject_Effect* CreatePlayerSkillEffect(jObject_Player* caster, int kind, int attack, int sound);
    // TODO(stage): the dash target's distance and place (MyPlayerMotionStagePending.cpp).
    void RefreshDashTarget(jObject_MyPlayer* player, int target);
    // TODO(stage): the skill target searches ahead of the player (SkillTargetStagePending.cpp).
    bool FindSkillTargetPoint(jObject_MyPlayer* player, int range, int count, int ox, int oy, float* tx, float* ty,
                              int kind);
    bool FindMonsterTargetPoint(jObject_MyPlayer* player, int range, int count, int ox, int oy, float* tx,
                                float* ty, int kind);
    bool FindPlayerTargetPoint(jObject_MyPlayer* player, int range, int count, int ox, int oy, float* tx,
                               float* ty, int kind);
    // Sends the server selection for the remembered server and channel; sets g_bReloginServerSent.
    void SendReloginServerSelect();
    void ResetSlotTables() {}
    void ClearGameLists() {}
    void ReleaseResources() {}
    // A chat line pressed in a list while the name-entry dialog 37770 is up: its sender goes
    // into that dialog's edit box. Kept here until the stage and the edit box exist.
    void PickChatName(const char16_t* line) { m_szPickedChatLine = line ? line : u""; }
    std::u16string m_szPickedChatLine;
    // The stage's embedded web page window, kept on the moved main window.
    void PlaceWebWindow() {}
    // Kind of the Flash movie the stage is showing, 0 when none.
    int IsFlashPlaying() const { return m_nFlashKind; }
    // Starts the background music of a map; counted here until the stage plays it.
    void PlayStageBGM(int theme, int stage);
    // The buff-cancel button of a right-clicked buff icon.
    void ShowBuffCancelButton(int iconId, int x, int y) {
        m_nBuffCancelId = iconId;
        m_nBuffCancelX = x;
        m_nBuffCancelY = y;
    }
    int m_nBuffCancelId = 0, m_nBuffCancelX = 0, m_nBuffCancelY = 0;
    // The countdown (frames) of button 29001 and the two minimap alert flags.
    int m_nQuickButtonCountdown = 0;
    bool m_bMinimapAlert = false, m_bMinimapAlert2 = false;
    int m_nFlashKind = 0;
    int m_nBgmCalls = 0;
    // Release the pet (and the kind-3 pet) of the player with that kind id; counted here, with
    // the last kind id, until the stage finds and resets the pets.
    void ReleasePlayerPet(int32_t playerKind) { ++m_nPetReleases, m_nLastPetOwner = playerKind; }
    void ReleasePlayerKind3Pet(int32_t playerKind) { ++m_nKind3PetReleases, m_nLastKind3PetOwner = playerKind; }
    int m_nPetReleases = 0, m_nKind3PetReleases = 0;
    int32_t m_nLastPetOwner = 0, m_nLastKind3PetOwner = 0;
    // TODO(stage): the pet-state developer aid and the removal of a faded-out pet of an owner
    // index (PetStagePending.cpp): counted here, with the last values, until the stage has them.
    void WritePetStateDebug(int value);
    void RemovePet(int ownerIndex);
    void RemoveKind3Pet(int ownerIndex);
    int m_nLastPetState = 0, m_nPetStateWrites = 0;
    int m_nPetRemovals = 0, m_nKind3PetRemovals = 0, m_nLastRemovedPetOwner = -1;
    // TODO(stage): the pets' effects (PetStagePending.cpp): an attack effect (4001-4500) of the
    // owner's pet at the pet, with the pet's attack sound; another pet effect (5001-5200), which
    // the pet places itself.
    jObject_Effect* CreatePetAttackEffect(int ownerId, int kind, int value);
    jObject_Effect* CreatePetOtherEffect(int kind);
    // The connect thread's call while the player changes channel from the stage (login step 3);
    // counted here until the stage logs in again itself.
    void ReloginForChannelMove() { ++m_nChannelMoveRelogins; }
    std::atomic<int> m_nChannelMoveRelogins{0};
    // Dresses an equipment NPC: layers 1-8, 10 and 11 cleared, then each id inside its layer's
    // ranges worn (the hat instead of the hair); false for no NPC. Built in NpcStagePending.cpp.
    bool DressEquipNPC(jObject_EquipNPC* npc, int weapon, int dress, int dress2, int mantle, int hair, int hat,
                       int eye, int face, int face2, int hairAcc, int weaponAcc);
    // A new mark effect 90 pixels above the NPC, owned by it (an earlier one deleted).
    jObject* AttachNpcMark(jObject_NPC* npc, jSprite* sprite, jMotion* motion, int kind, int action);
    // What monsters ask of the stage; built in MonsterStagePending.cpp and, for the ailment
    // test, src/protocol/MonsterProtocolPending.cpp.
    jObject_Effect* CreateMonsterEffect(int serverId, int kind, int attack);
    jObject* AttachMonsterEffect(jObject_Monster* monster, jSprite* sprite, jMotion* motion, int kind, int action,
                                 uint8_t flag);
    void ApplyMonsterHit(const MonsterHitRecord& record);
    void ShowDamageNumber(int style, int value, int x, int y, int layer, float driftX, float driftY, int flag);
    bool IsAilmentBlocked(int attr);
    jSprite* m_pEmberSprite = nullptr;
    jMotion* m_pEmberMotion = nullptr;
    // The local player's buff icons and attached effects (built in MyPlayerStagePending.cpp):
    // a new effect at the player, stored in the Musa aura slot (front) or the back slot, or in
    // the summon slot, deleting the effect that held it.
    bool HasBuffIcon(int iconId) const;
    jObject_Effect* AttachMyPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                         int action, bool front);
    jObject_Effect* AttachSummonEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                       int action);
    // A decoration in a remote player's list of attached effects (CharacterEffectsPending.cpp).
    jObject_Effect* AddPlayerEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind, int action,
                                    int flag);
    // TODO(stage): another player's effect slots (RemotePlayerStagePending.cpp): a new effect at
    // the player in its buff slot (slot 0) or its Musa second-effect slot (slot 1), or in its
    // item slot, deleting the effect that held it.
    jObject_Effect* AttachPlayerEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind, int action,
                                       int slot);
    jObject_Effect* AttachItemEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind, int action);
    // TODO(stage): the Seance's stage helpers (SeanceStagePending.cpp): creation from a card
    // for an owner, the lookup and removal by owner index, the attack effects from the effect
    // pool and the burst aura and quest mark each Seance owns.
    jObject_Seance* CreateSeance(int kind, int listSlot, jObject* owner, bool mine);
    jObject_Seance* FindSeance(int ownerIndex);
    void RemoveSeance(int ownerIndex);
    jObject_Effect* CreateSeanceEffect(int ownerIndex, int kind, int value);
    jObject_Effect* AttachSeanceEffect(jObject_Seance* seance, jSprite* sprite, jMotion* motion, int kind, int action);
    jObject_Effect* AttachSeanceMark(jObject_Seance* seance, jSprite* sprite, jMotion* motion, int kind, int action);
    int m_nStageKindA = 0, m_nStageKindB = 0;
    // TODO(stage): the kind the stage's weather routine switches (3 and 4 raise run dust).
    int m_nWeatherKind = 0;
    // The player shadows. TODO(protocol): packet 391's handler and the removal by id
    // (src/protocol/ShadowProtocolPending.cpp). TODO(stage): the creation in the shadow pool
    // (src/stage/ShadowStagePending.cpp). TODO(game): the skill execution the own shadow
    // borrows the local player for (src/game/ShadowGamePending.cpp).
    void OnPlayerShadow(const uint8_t* packet, int length);
    void RemovePlayerShadow(int32_t id);
    jObject_PlayerShadow* CreatePlayerShadow(jSprite* sprite, jMotion* motion, int kind, int action, double x,
                                             double y, int unused, int8_t facing, jObject* owner, uint8_t useSlot0);
    bool ExecuteSkill(_SKILL_INFO* entry, const SkillDataRec* record, int listCode, int index, int flag);
    // TODO(protocol): another player's skill message checked and written into its skill state,
    // starting action 10; false when refused (PlayerSkillProtocolPending.cpp).
    bool ApplyPlayerSkill(jObject_Player* player, const PlayerSkillMessage& message);
};
extern MyStage g_MyStage;

// The stage's two countdown timers, advanced by the connect thread while the stage runs;
// counted here until the stage has them.
void TickCountdown();
extern std::atomic<int> g_nCountdownTicks;

#include "core/MapNumbers.h"
