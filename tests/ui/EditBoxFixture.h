#pragma once
// The edit-box harness with the game's part: the connections' sent records emptied at each
// start and end, so one test's requests never reach the next.
#include "core/AccountGrade.h"
#include "net/CFieldServer.h"
#include "support/EditBoxFixture.h"
#include "support/MessengerPeer.h"
#include "ui/GuiEventWindows.h"

namespace fixture {

class GameEditBoxHarness : public EditBoxHarness {
protected:
    void ResetGameState() override {
        g_FieldServer.m_Sent.clear();
        MessengerRecords().clear();
    }
};

}  // namespace fixture
