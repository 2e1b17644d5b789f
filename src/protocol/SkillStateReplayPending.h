#pragma once
// TODO(protocol): the skill-state handlers of messages 701, 702, 835, 842, 958 and 959 that a
// player record's replay calls directly, until their handlers land (the replay's other messages
// go to their real handlers, src/protocol/PlayerStateEffects.h). Each keeps the record it was given,
// byte for byte, in the replay log; 702 also keeps skill 33203's state on the player with the
// record's id (the local player or one in sight), which the state-effect rule reads. Ids that
// are not in the stage change nothing.
#include <cstdint>
#include <vector>

struct PKT_MSG_701;
struct PKT_MSG_702;
struct PKT_MSG_835;
struct PKT_MSG_842;
struct PKT_MSG_958;
struct PKT_MSG_959;
class jSprite;
class jMotion;

// Which handler got a record: the message id and the handler's kind.
enum class SkillStateHandler : uint8_t { Charge701, Level702, Counter835, Aura842, Toggle958, GuardAura959 };

struct ReplayedSkillState {
    SkillStateHandler handler;
    std::vector<uint8_t> bytes;
};
// The records the handlers were given since the last clear, in order.
extern std::vector<ReplayedSkillState> g_ReplayedSkillStates;

void OnSkillState701(const PKT_MSG_701& record);
void OnSkillState702(const PKT_MSG_702& record);
void OnSkillState835(const PKT_MSG_835& record);
void OnSkillState842(const PKT_MSG_842& record);
void OnSkillState958(const PKT_MSG_958& record);
void OnSkillState959(const PKT_MSG_959& record);

// The shared model of a transformation kind (0-31) that MyStage::LoadTransformAppearance
// loaded; null before a successful load or for a kind outside the range.
constexpr int kTransformKinds = 32;
jSprite* GetTransformSprite(int kind);
jMotion* GetTransformMotion(int kind);
// Deletes the loaded models (program end, tests).
void ReleaseTransformAppearances();
