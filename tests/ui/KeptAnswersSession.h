#pragma once
// The one fixture of the answers that use what their question kept: the message box and the
// in-game dialogs at the loopback peers, with every kept value these answers read or write set
// back to its start before and after each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "features/CDivination.h"
#include "features/CTeamMatch.h"
#include "features/CTutorial.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "media/input/CKeyConfig.h"
#include "media/misc/CSystemMsg.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/MessengerCommunity.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "protocol/MessengerGuild.h"
#include "protocol/TradeMessages.h"
#include "ui/events/ReturnWarp.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "ui/CGUIListControl.h"
#include "ui/ChatLine.h"
#include "ui/InvenGridState.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/KeptNameAnswers.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/PreparedRequest.h"
#include "ui/handlers/growth/TaeHwaGrowth.h"
#include "AnswerSession.h"

namespace fixture {

class KeptAnswers : public AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        Reset();
    }
    void TearDown() override {
        Reset();
        AnswerSession::TearDown();
    }
    static void Reset() {
        ResetMyInfoState();
        g_MyInfoState.m_nGuildWarState = 0;  // no guild war, as entering the world leaves it
        g_nDuelOpponent = -1;
        g_AskedNames = AskedNames{};
        g_CommunityValues.bProfileCharacter = false;
        std::fill(std::begin(g_CommunityValues.szProfileCharacterName), std::end(g_CommunityValues.szProfileCharacterName),
                  u'\0');
        g_GuildInfo.Clear();
        g_GuildValues.nGrade = g_GuildValues.nAllianceId = -1;
        g_nMemberGrade = 0;
        g_EmoticonKeyTable = EmoticonKeyTable{};
        g_MyStage.m_KeyPlayer = decltype(g_MyStage.m_KeyPlayer){};
        g_anOfferWait[0] = g_anOfferWait[1] = 0;
        g_SellCandidate.Reset();
        g_pTutorial = nullptr;
        g_ReturnPoint = ReturnPoint{};
        g_nFieldTheme = g_nFieldStage = g_nFieldX = g_nFieldY = 0;
        g_PreparedRequest = PreparedRequest{};
        g_PendingUseItem.Reset();
        g_HeldItem.Reset();
        g_nUsePage = -1;
        g_nTaeHwaResetButton = -1;
        g_szWhisperTarget.clear();
        g_nChatMode = 0;
        g_Divination.m_nSubState = g_Divination.m_nTicks = 0;
        g_TeamMatch.Reset();
        g_SystemMsg = CSystemMsg{};
        g_pMyPlayer = nullptr;
        g_nTheme = g_nStage = 0;
    }
    static std::u16string Text(int id) {
        const char16_t* t = GetStringText(id);
        return t ? t : u"";
    }
    static void Keep(char16_t (&buffer)[20], const char16_t* name) {
        std::memset(buffer, 0, sizeof buffer);
        std::memcpy(buffer, name, std::char_traits<char16_t>::length(name) * sizeof(char16_t));
    }
    // An item with its count, so that the item-use sender has something to use.
    static void PutItem(int page, int slot, int32_t id) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = id;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = 1;
    }
    // The duel's answer 165 (no sequence): the challenger and the answer.
    static Bytes DuelReply(int32_t challenger, int32_t answer) {
        Bytes b = Header(165, 20, 0);
        b.resize(20, 0);
        Put32(b, 12, challenger);
        Put32(b, 16, answer);
        return b;
    }
    // A messenger record of an opcode with a name at 2, zero elsewhere.
    static Bytes MessengerRecord(uint16_t opcode, size_t size, const char* name = "") {
        Bytes b(size, 0);
        Put16(b, 0, opcode);
        std::memcpy(b.data() + 2, name, std::strlen(name));
        return b;
    }
    // The one record of an opcode sent so far, or empty bytes when none or more came.
    Bytes OnlyMessengerRecord(uint16_t opcode) {
        const std::vector<Bytes> sent = MessengerSent(opcode, 1);
        return sent.size() == 1 ? sent[0] : Bytes{};
    }

    ScopedTextTables m_texts{{{1061053, "Not during a guild war"}, {1065024, "Duels are not allowed here"},
                              {1065072, "You cannot duel now"}, {1051023, "Wait for the guild's answer"},
                              {1051002, " will be asked"}, {1042044, "You do not hold that many"},
                              {1022005, "Type a name"}, {1110073, "Choose the item first"},
                              {1016034, "Make room in the page first"}, {1016015, "That entry cannot be exchanged"},
                              {1016016, "Something else"}},
                             {}};
    jObject_MyPlayer m_me;
};

}  // namespace fixture
