/*
 * Keeps received skill-state records as raw bytes tagged with their handler, and owns a sprite and
 * motion for each transformation kind. Records pile up in arrival order, and nothing here empties
 * the list; message 702 can also update a player at once. LoadTransformAppearance creates the
 * models, the two getters lend them out, and ReleaseTransformAppearances frees them, after which
 * pointers taken earlier must not be used.
 */
#include "protocol/SkillStateReplayPending.h"

#include <string>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

std::vector<ReplayedSkillState> g_ReplayedSkillStates;

namespace {

template <typename Record>
void Keep(SkillStateHandler handler, const Record& record) {
    // The bytes are copied because the list outlives the record passed in.
    g_ReplayedSkillStates.push_back({handler, std::vector<uint8_t>(record.Data(), record.Data() + Record::kSize)});
}

// The player a record names, local or in sight; null for an id not in the stage.
PlayerRecordFields* RecordFieldsOf(int32_t id) {
    // If the local player's object is not set, his id falls through to the search in sight, which
    // may return null.
    if (id == g_nMyPlayerIndex && g_MyStage.m_pMyPlayer) return g_MyStage.m_pMyPlayer;
    return g_MyStage.FindPlayerInSight(id);
}

// Both pointers are owned by the slot and stay null until its kind is first loaded.
struct TransformModelSlot {
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
};
TransformModelSlot g_aTransformModels[kTransformKinds];

}  // namespace

void OnSkillState701(const PKT_MSG_701& r) { Keep(SkillStateHandler::Charge701, r); }
void OnSkillState835(const PKT_MSG_835& r) { Keep(SkillStateHandler::Counter835, r); }
void OnSkillState842(const PKT_MSG_842& r) { Keep(SkillStateHandler::Aura842, r); }
void OnSkillState958(const PKT_MSG_958& r) { Keep(SkillStateHandler::Toggle958, r); }
void OnSkillState959(const PKT_MSG_959& r) { Keep(SkillStateHandler::GuardAura959, r); }

void OnSkillState702(const PKT_MSG_702& r) {
    // Kept before the skill test, so the list holds records of every skill and not only 33203.
    Keep(SkillStateHandler::Level702, r);
    // Skill id at 16, its state at 20.
    if (r.Get<int32_t>(16) != 33203) return;
    if (PlayerRecordFields* p = RecordFieldsOf(r.Get<int32_t>(12))) p->m_nSkill33203State = r.Get<uint8_t>(20);
}

bool MyStage::LoadTransformAppearance(const char16_t* spritePath, const char16_t* motionPath, int kind) {
    if (kind < 0 || kind >= kTransformKinds || !spritePath || !motionPath) {
        g_Log.Write("transformation model of kind %d refused", kind);
        return false;
    }
    TransformModelSlot& slot = g_aTransformModels[kind];
    // Objects are created once and reused, so loading a kind again keeps the pointers the getters
    // gave out.
    if (!slot.sprite) slot.sprite = new jSprite();
    if (!slot.motion) slot.motion = new jMotion();
    const std::u16string spr = std::u16string(spritePath) + u".spr";
    const std::u16string mot = std::u16string(motionPath) + u".mot";
    // The motion is loaded only after the sprite succeeds. A failure leaves both objects in the
    // slot, so a non-null getter result does not prove a successful load.
    return slot.sprite->Load(spr) && slot.motion->Load(mot.c_str());
}

jSprite* GetTransformSprite(int kind) {
    return kind >= 0 && kind < kTransformKinds ? g_aTransformModels[kind].sprite : nullptr;
}
jMotion* GetTransformMotion(int kind) {
    return kind >= 0 && kind < kTransformKinds ? g_aTransformModels[kind].motion : nullptr;
}

void ReleaseTransformAppearances() {
    for (TransformModelSlot& s : g_aTransformModels) {
        delete s.sprite;
        delete s.motion;
        // Nulling the pointers lets a later load create new objects and makes a repeated release
        // do nothing.
        s = {};
    }
}
