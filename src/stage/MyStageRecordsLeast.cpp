// TODO(stage): least members the player records call before their own issues build them.
#include <cstring>

#include "stage/ListControlStagePending.h"
#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"

void MyStage::CancelToggleSkills(int kind) {
    ++g_ListControlStage.nToggleCancels;
    g_ListControlStage.nLastToggleCancel = kind;
}

void MyStage::SetPlayerBalloon(const PKT_SC_544& record) {
    ++m_nBalloonCalls;
    std::memcpy(m_abLastBalloon, record.Data(), sizeof m_abLastBalloon);
}
