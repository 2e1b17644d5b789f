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
    g_ReplayedSkillStates.push_back({handler, std::vector<uint8_t>(record.Data(), record.Data() + Record::kSize)});
}

// The player a record names, local or in sight; null for an id not in the stage.
PlayerRecordFields* RecordFieldsOf(int32_t id) {
    if (id == g_nMyPlayerIndex && g_MyStage.m_pMyPlayer) return g_MyStage.m_pMyPlayer;
    return g_MyStage.FindPlayerInSight(id);
}

struct TransformModelSlot {
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
};
TransformModelSlot g_aTransformModels[kTransformKinds];

}  // namespace

void OnSkillState367(const PKT_MSG_367& r) { Keep(SkillStateHandler::State367, r); }
void OnSkillState380(const PKT_MSG_380& r) { Keep(SkillStateHandler::Value380, r); }
void OnSkillState399(const PKT_MSG_399& r) { Keep(SkillStateHandler::Toggle399, r); }
void OnSkillState400Guard10408(const PKT_MSG_400& r) { Keep(SkillStateHandler::Guard10408, r); }
void OnSkillState400Guard11208(const PKT_MSG_400& r) { Keep(SkillStateHandler::Guard11208, r); }
void OnSkillState400Guard11408(const PKT_MSG_400& r) { Keep(SkillStateHandler::Guard11408, r); }
void OnSkillState402Stance10410(const PKT_MSG_402& r) { Keep(SkillStateHandler::Stance10410, r); }
void OnSkillState402Stance11410(const PKT_MSG_402& r) { Keep(SkillStateHandler::Stance11410, r); }
void OnSkillState403(const PKT_MSG_403& r) { Keep(SkillStateHandler::Toggle403, r); }
void OnSkillState404(const PKT_MSG_404& r) { Keep(SkillStateHandler::Toggle404, r); }
void OnSkillState478(const PKT_MSG_478& r) { Keep(SkillStateHandler::Counter478, r); }
void OnSkillState701(const PKT_MSG_701& r) { Keep(SkillStateHandler::Charge701, r); }
void OnSkillState835(const PKT_MSG_835& r) { Keep(SkillStateHandler::Counter835, r); }
void OnSkillState842(const PKT_MSG_842& r) { Keep(SkillStateHandler::Aura842, r); }
void OnSkillState958(const PKT_MSG_958& r) { Keep(SkillStateHandler::Toggle958, r); }
void OnSkillState959(const PKT_MSG_959& r) { Keep(SkillStateHandler::GuardAura959, r); }

void OnSkillState702(const PKT_MSG_702& r) {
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
    if (!slot.sprite) slot.sprite = new jSprite();
    if (!slot.motion) slot.motion = new jMotion();
    const std::u16string spr = std::u16string(spritePath) + u".spr";
    const std::u16string mot = std::u16string(motionPath) + u".mot";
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
        s = {};
    }
}
