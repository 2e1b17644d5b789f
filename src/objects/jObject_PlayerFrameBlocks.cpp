// Another player's skill blocks: the frame code, the frame event and the skill-id chain are the
// local player's own, run over this player as a caster. The caster makes its effects through
// the stage's creators for another player (with the attack value of the replayed skill), plays
// its sounds from the player's position and carries the rules where the copy differs.
#include "media/sound/EffectSound.h"
#include "core/PlayerIndex.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "objects/EffectKindAdjust.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/SkillCasterFields.h"
#include "objects/SkillIdChain.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

CasterRules RemoteCasterRules() {
    CasterRules r;
    r.marks = true;
    r.releaseSounds = true;
    r.soundsInView = true;
    r.musaCharFlag = false;
    r.castsSecond = false;
    r.tripleCountsOne = true;
    r.plainHand3033 = true;
    r.stampsOnly2041 = true;
    r.value33301FromRecord = true;
    r.char2621 = false;
    r.feet51403 = false;
    r.remoteKinds = true;
    r.handoverAtSpeed = true;
    r.offset51402 = false;
    r.lowRain31403 = false;
    r.stayOnCaster = true;
    r.lowFall31504 = false;
    r.resetsTargetKind3 = false;
    return r;
}

RemoteSkillCaster::RemoteSkillCaster(jObject_Player& player) : p(player) {
    ReadCasterFields(*this, p);
    rules = RemoteCasterRules();
    localPlayerId = g_pMyPlayer ? g_pMyPlayer->m_nServerId : -1;
    // The facing straight from the object's field.
    f = p.m_nDirection == 1 ? 1 : -1;
    action = p.jObject::GetAction();
    motionState = p.m_nMotionState;
    attack = p.m_nSkillAttackValue;
    warSide = static_cast<int8_t>(p.m_nSideId);
    partyId = p.m_nPartyId;
    attribute = p.m_chAttribute;
    shadowCopy = p.m_bShadowCopy;
    ownerByteA = p.m_byOwnerA;
    ownerByteB = p.m_byOwnerB;
}

void RemoteSkillCaster::Commit() { WriteCasterFields(*this, p); }

jObject_Effect* RemoteSkillCaster::SkillEffect(int kind, int damage, bool sound) {
    return g_MyStage.CreatePlayerSkillEffect(&p, kind, damage, sound ? 1 : 0);
}

jObject_Effect* RemoteSkillCaster::CharEffect(int kind, int x, int y, uint8_t musaFlag) {
    return g_MyStage.CreateCharEffect(casterId, kind, x, y, 1, layer, musaFlag, 1);
}

jObject_Effect* RemoteSkillCaster::OwnEffect(int kind) {
    return g_MyStage.AddPlayerEffect(&p, GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, 1);
}

// The creators read the player's kinds: both sides stay in step. They leave the skill id alone.
jObject_Effect* RemoteSkillCaster::TargetEffect(int attachKind, int attachId, int x, int y) {
    Commit();
    return p.CreateTargetEffect(static_cast<uint8_t>(attachKind), static_cast<int16_t>(attachId), x, y);
}

jObject_Effect* RemoteSkillCaster::TargetEffectToward(int attachKind, int tx, int ty, int x, int y) {
    Commit();
    return p.CreateTargetEffectToward(static_cast<uint8_t>(attachKind), tx, ty, x, y);
}

// Heard at the local player, or at the player itself when there is none.
void RemoteSkillCaster::SoundAt(int slot, const char16_t* path) {
    const jObject* at = g_pMyPlayer ? static_cast<const jObject*>(g_pMyPlayer) : &p;
    PlayEffectSoundAt(slot, path, static_cast<float>(at->GetX()), static_cast<float>(at->GetY()),
                      static_cast<float>(p.GetX()), static_cast<float>(p.GetY()));
}

// Without a map there is no view to be in.
bool RemoteSkillCaster::InView(const jObject_Effect* e) const {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    return e && map && const_cast<jObject_Effect*>(e)->IsInView(map->GetViewRect());
}

// Every active slot of the world's players that carries this player's id with a wand.
int RemoteSkillCaster::WandCount() const {
    if (!g_pProject) return 0;
    int n = 0;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* o = g_pProject->GetPlayer(i);
        if (!o || !o->m_bActive || o->m_nServerId != casterId) continue;
        const int item = o->m_AvatarWeapon.m_nItemId;
        if (item >= 18040000 && item <= 18049999) ++n;
    }
    return n;
}

// --- the blocks in the action process --------------------------------------------------------------

void jObject_Player::ProcessFrameCode() {
    if (GetFrameDelay() != 1) return;
    const jMotionFrame* frame = GetFrameData();
    if (!frame) return;
    RemoteSkillCaster c(*this);
    RunFrameCode(c, frame->sEffect, m_chFadeMode, g_MyStage.m_nWeatherKind);
    c.Commit();
}

bool jObject_Player::ProcessFrameEvent(jObject_Effect** mainEffect) {
    FrameEventInputs in;
    in.frameDelay = GetFrameDelay();
    in.musaCode = m_bMusaForm ? FrameEventCode(m_MusaPart[5]) : 0;
    in.weaponCode = m_bMusaForm ? 0 : FrameEventCode(m_AvatarWeapon);
    in.weaponShowsEffects = AllowsWeaponEffect(m_AvatarWeapon.m_nItemId);
    in.launch = m_bLaunchTargetEffect;
    in.charClass = m_chCharClass;
    AdjustInputs adjust;
    adjust.ownId = m_nServerId;
    adjust.localId = g_nMyPlayerIndex;
    adjust.elementByte = m_chElementKind;
    RemoteSkillCaster c(*this);
    const bool chain = RunFrameEvent(c, in, adjust, mainEffect);
    c.Commit();
    return chain;
}

void jObject_Player::ProcessSkillBlocks() {
    ProcessFrameCode();
    jObject_Effect* mainEffect = nullptr;
    if (!ProcessFrameEvent(&mainEffect)) return;
    RemoteSkillCaster c(*this);
    c.mainEffect = mainEffect;
    RunSkillIdChain(c);
    c.Commit();
}
