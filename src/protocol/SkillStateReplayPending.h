#pragma once
// TODO(protocol): the skill-state handlers that a player record's replay calls directly, until
// the handlers of the other players' skill states land. Each keeps the record it was given,
// byte for byte, in the replay log; 702 also keeps skill 33203's state on the player with the
// record's id (the local player or one in sight), which the state-effect rule reads. Ids that
// are not in the stage change nothing.
#include <cstdint>
#include <vector>

struct PKT_MSG_367;
struct PKT_MSG_380;
struct PKT_MSG_399;
struct PKT_MSG_400;
struct PKT_MSG_402;
struct PKT_MSG_403;
struct PKT_MSG_404;
struct PKT_MSG_478;
struct PKT_MSG_701;
struct PKT_MSG_702;
struct PKT_MSG_835;
struct PKT_MSG_842;
struct PKT_MSG_958;
struct PKT_MSG_959;
class jSprite;
class jMotion;

// Which handler got a record: the message id, and for 400 and 402 the skill of the handler.
enum class SkillStateHandler : uint8_t {
    State367, Value380, Toggle399, Guard10408, Guard11208, Guard11408, Stance10410, Stance11410, Toggle403,
    Toggle404, Counter478, Charge701, Level702, Counter835, Aura842, Toggle958, GuardAura959
};

struct ReplayedSkillState {
    SkillStateHandler handler;
    std::vector<uint8_t> bytes;
};
// The records the handlers were given since the last clear, in order.
extern std::vector<ReplayedSkillState> g_ReplayedSkillStates;

void OnSkillState367(const PKT_MSG_367& record);
void OnSkillState380(const PKT_MSG_380& record);
void OnSkillState399(const PKT_MSG_399& record);
// Message 400 has three handlers and 402 two, chosen by the value.
void OnSkillState400Guard10408(const PKT_MSG_400& record);
void OnSkillState400Guard11208(const PKT_MSG_400& record);
void OnSkillState400Guard11408(const PKT_MSG_400& record);
void OnSkillState402Stance10410(const PKT_MSG_402& record);
void OnSkillState402Stance11410(const PKT_MSG_402& record);
void OnSkillState403(const PKT_MSG_403& record);
void OnSkillState404(const PKT_MSG_404& record);
void OnSkillState478(const PKT_MSG_478& record);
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
