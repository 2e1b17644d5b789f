// The map rules of the portals: from some maps to some targets a portal first asks a
// question, shows a line or sends a request instead of warping, by the player's quests,
// level, job, skills and wedding.
#include <cstdint>
#include <cstring>

#include "core/MapNumbers.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/QUESTDATA.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

constexpr int kRuleAnyMap = -1;
constexpr int kRuleTalkRequest = 660;

enum class RuleShows { Box, WhiteLine, Request660 };

struct PortalRule {
    int theme, stage;              // the current map (kRuleAnyMap: any)
    int targetTheme, targetStage;  // the portal's target
    bool (*applies)(const MyStage& stage);
    RuleShows shows;
    int text, kind;
};

bool RuleAlways(const MyStage&) { return true; }
bool RuleWedded(const MyStage&) {
    const int w = MyStage::MyWeddingValue();
    return w == 1 || w == 2;
}
bool RuleNotWedded(const MyStage& stage) { return !RuleWedded(stage); }

// A quest of the local player that was never taken: no entry, or state 0.
bool RuleNeverTaken(int quest) {
    const auto it = g_MyInfoState.m_QuestData.find(quest);
    return it == g_MyInfoState.m_QuestData.end() || it->second.state == 0;
}
// The quest's kill goal is not reached yet: its monster from the script, and fewer kills counted
// than the script's count.
bool RuleKillShort(int quest) {
    const int monster = QuestScriptInt("getkillMonsterID", quest);
    if (monster <= 0) return false;
    const int need = QuestScriptInt("getkillMonsterCount", quest);
    const auto it = g_MyInfoState.m_QuestData.find(quest);
    int kills = 0;
    if (it != g_MyInfoState.m_QuestData.end()) {
        const auto k = it->second.killMonster.find(monster);
        if (k != it->second.killMonster.end()) kills = k->second;
    }
    return kills < need;
}
// Quests are bound to the group the player belongs to: the first quest for group 1, the second
// for group 2.
template <int Quest1, int Quest2>
bool RuleGroupNeverTaken(const MyStage&) {
    const int group = g_MyInfoState.m_cFaction;
    return (group == 1 && RuleNeverTaken(Quest1)) || (group == 2 && RuleNeverTaken(Quest2));
}
template <int Quest1, int Quest2>
bool RuleGroupKillShort(const MyStage&) {
    const int group = g_MyInfoState.m_cFaction;
    return (group == 1 && RuleKillShort(Quest1)) || (group == 2 && RuleKillShort(Quest2));
}

bool RuleBeginnerNotReady(const MyStage&) { return g_MyInfoState.m_byLevel < 10 || RuleNeverTaken(1111); }
bool RuleNoJob(const MyStage&) { return g_MyInfoState.m_cJob1 <= 0; }
bool RuleMissingFirstSkills(const MyStage&) {
    int capacity = 0;
    const _SKILL_INFO* list = g_MyInfoState.SkillList(1, &capacity);
    for (int i = 0; i < 4; ++i)
        if (!list || i >= capacity || list[i].nSkillID < 1) return true;
    return false;
}
bool RulePointsLeftUnderLevel15(const MyStage&) {
    return g_MyInfoState.m_cJob1 >= 0 && (g_MyInfoState.m_wStatPoint != 0 || g_MyInfoState.m_wSkillPoint != 0) &&
           g_MyInfoState.m_byLevel <= 14;
}

// In table order; for one map and target the first row whose condition holds applies.
const PortalRule kPortalRules[] = {
    {50, 1, 51, 4, RuleAlways, RuleShows::Box, 1111023, 31102},
    {kRuleAnyMap, 0, 101, 3, RuleWedded, RuleShows::Box, 1041017, 49260},
    {kRuleAnyMap, 0, 101, 3, RuleNotWedded, RuleShows::WhiteLine, 1041040, 0},
    {101, 3, 1, 2, RuleWedded, RuleShows::WhiteLine, 1041041, 0},
    {101, 3, 1, 2, RuleNotWedded, RuleShows::Box, 1100043, 70614},
    {101, 4, 1, 2, RuleAlways, RuleShows::Request660, 0, 0},
    {1, 97, 1, 98, RuleBeginnerNotReady, RuleShows::Box, 1032015, 70629},
    {1, 98, 1, 1, RuleNoJob, RuleShows::Box, 1021003, 70631},
    {1, 98, 1, 1, RuleMissingFirstSkills, RuleShows::Box, 1090047, 70631},
    {1, 4, 4, 1, RulePointsLeftUnderLevel15, RuleShows::Box, 1022024, 70633},
    {64, 94, 64, 96, RuleGroupNeverTaken<1528, 1529>, RuleShows::Box, 1032204, 31102},
    {64, 84, 64, 86, RuleGroupNeverTaken<1912, 1918>, RuleShows::Box, 1032206, 31102},
    {64, 74, 64, 76, RuleGroupNeverTaken<2261, 2266>, RuleShows::Box, 1010181, 31102},
    {64, 64, 64, 68, RuleGroupNeverTaken<2613, 2619>, RuleShows::Box, 1010181, 31102},
    {64, 67, 64, 64, RuleGroupKillShort<2611, 2617>, RuleShows::Box, 1015222, 31102},
    {64, 97, 64, 94, RuleGroupKillShort<1511, 1512>, RuleShows::Box, 1015222, 31102},
    {64, 77, 64, 74, RuleGroupKillShort<2260, 2265>, RuleShows::Box, 1015222, 31102},
};

}  // namespace

bool MyStage::ApplyPortalMapRules(int targetTheme, int targetStage) {
    for (const PortalRule& r : kPortalRules) {
        if (r.targetTheme != targetTheme || r.targetStage != targetStage) continue;
        if (r.theme != kRuleAnyMap && (r.theme != g_nTheme || r.stage != g_nStage)) continue;
        if (!r.applies(*this)) continue;
        switch (r.shows) {
        case RuleShows::Box:
            ShowMessageBox(GetStringText(r.text), r.kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
            break;
        case RuleShows::WhiteLine: g_SystemMsg.AddMsg(GetStringText(r.text), 255, 255, 255, 1000); break;
        case RuleShows::Request660: {
            uint8_t request[16] = {};
            WriteGameHeader(request, kGameMagic, kRuleTalkRequest, sizeof request, 0);
            const int32_t value = 3;
            std::memcpy(request + 12, &value, sizeof value);
            g_FieldServer.Send(request, sizeof request);
            break;
        }
        }
        return true;
    }
    return false;
}
