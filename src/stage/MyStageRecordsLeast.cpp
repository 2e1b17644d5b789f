// TODO(stage): least members the player records call before their own issues build them.
#include <cstring>

#include "stage/MyStage.h"
#include "stage/PlayerAppearanceRules.h"

void MyStage::SetPlayerBalloon(const PKT_SC_544& record) {
    ++m_nBalloonCalls;
    std::memcpy(m_abLastBalloon, record.Data(), sizeof m_abLastBalloon);
}
