// TODO(stage): least members the player records and the stage rules call before their own
// issues build them.
#include <cstring>

#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"

void MyStage::UseSkill(int list, int index, int) {
    ++m_nUseSkillCalls;
    m_nLastUseSkillList = list;
    m_nLastUseSkillIndex = index;
}

void MyStage::SetPlayerBalloon(const PKT_SC_544& record) {
    ++m_nBalloonCalls;
    std::memcpy(m_abLastBalloon, record.Data(), sizeof m_abLastBalloon);
}
