#pragma once
// The guild handlers with the local messenger's sample guild: the guild state emptied before and
// after, and the messenger login that makes the player master of the Lanterns.
#include "GuildHandlersSession.h"

#include "protocol/MessengerGuild.h"
#include "support/PumpMessages.h"
#include "support/SampleGuild.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/community/GuildPages.h"

namespace fixture {

class SampleGuildSession : public GuildHandlersSession {
protected:
    static void ResetGuild() {
        g_GuildValues.nGuildId = g_GuildValues.nGrade = g_GuildValues.nValue = g_GuildValues.nAllianceId = -1;
        g_GuildValues.nRole = 0;
        g_nMemberGrade = 0;
        g_nGuildPage = -1;
        g_GuildInfo.Clear();
        g_MessengerServer.ResetData();
        g_MessengerServer.ResetCommunityState();
    }
    // The login asked again, as the connection's start asks it: the sample server answers it.
    static bool LogIn() {
        g_MessengerServer.SendReq3002();
        return PumpMessagesUntil([] { return g_GuildValues.nGuildId == kSampleGuildId; }, 3000);
    }
};

}  // namespace fixture
