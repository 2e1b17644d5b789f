// The skill use the quick slots and the seance key call, least until skill use is built.
#include "stage/MyStage.h"

// TODO(game): the skill use from a list and an index; counted with its last arguments.
void MyStage::UseSkill(int list, int index, int mode) {
    ++m_nUseSkillCalls;
    m_anLastUseSkill[0] = list, m_anLastUseSkill[1] = index, m_anLastUseSkill[2] = mode;
}
