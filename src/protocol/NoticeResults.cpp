// The short result messages: each row of the message table calls one of these.
#include "protocol/NoticeResults.h"

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/NumberText.h"
#include "core/SystemHelpers.h"
#include "core/TextUtil.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/CodePage.h"
#include "protocol/CMessengerServer.h"
#include "protocol/COmokGame.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "ui/CGUIListControl.h"
#include "ui/StaticRenderPlayerState.h"

int32_t g_nSelectionValue = -1, g_nSelectionState = 0;
CTopList g_TopList;
std::array<uint8_t, 256> g_abDialog15300Record = {};
std::array<uint8_t, 2236> g_abDialog36000Record = {};
int32_t g_nStageValue586 = 0;
uint8_t g_bHitPointDrain = 0;
uint8_t g_bSpecialItem = 0;
int32_t g_nSpecialItemCounter = 0;
uint8_t g_bRequestWait = 0;
char16_t g_szAmountResultText[256] = {};
char16_t g_szCommunitySelectedName[20] = {};

void CTopList::SetRow(int row, const int32_t (&values)[4], const char16_t* name) {
    if (row < 0 || row >= kRows) return;
    Row& r = m_aRows[row];
    std::memcpy(r.anValue, values, sizeof r.anValue);
    const std::u16string text = FormatSafe(u"%s", {std::u16string(name ? name : u"")});
    const size_t n = std::min<size_t>(text.size(), kNameChars - 1);
    text.copy(r.szName, n);
    r.szName[n] = 0;
}

namespace noticeresult {

void Box(int textId, int kind = 31102) { msgr::NoticeText(msgr::Text(textId), kind); }
void BoxText(const std::u16string& text) { msgr::NoticeText(text); }

// Shown and given the focus flag, the dialog before it losing its own.
void ShowFocused(CGUIDialog* d) {
    if (!d) return;
    CGUIDialog::ClearFocus();
    d->m_bFocus = true;
    d->SetVisible(true);
}

}  // namespace noticeresult

void OnResultNotice362(const PKT_SC_362& r) {
    if (r.Get<int32_t>(12) == 0)
        noticeresult::Box(1052017, 70335);
    else
        noticeresult::Box(1052018);
}

void OnDialog40000Notice(const PKT_SC_364& r) {
    CGUIDialog* d = FindGameDialog(40000);
    if (!d) return;
    d->RemoveTempControls();
    if (CGUIStatic* s = d->GetStatic(49500)) s->SetText(msgr::Text(r.Get<int32_t>(12) != 0 ? 1140073 : 1140096).c_str());
    CGUIDialog::ClearFocus();
    d->m_bFocus = true;
}

void OnKnockBack(const PKT_KNOCK_BACK& r) {
    const int32_t strength = r.Get<int32_t>(12);
    if (g_pMyPlayer && strength > 0) g_pMyPlayer->SetKnockBack(strength);
}

void OnTopList(const PKT_393& r) {
    g_TopList.m_nValue = r.Get<int32_t>(20);
    for (int i = 0; i < CTopList::kRows; ++i) {
        int32_t values[4];
        for (int k = 0; k < 4; ++k) values[k] = r.Get<uint16_t>(static_cast<size_t>(24 + 12 * k + 4 * i));
        const std::u16string name = msgr::Cp(r.Data(), 72 + 128 * i, 128);
        g_TopList.SetRow(i, values, name.c_str());
    }
}

void OnQuestTimeout(const PKT_QUEST_TIMEOUT_FAIL_ACK& r) {
    if (r.Get<int16_t>(14) == -1) {
        noticeresult::Box(1032013);
        uint8_t request[16] = {};
        WriteGameHeader(request, kGameMagic, 123, sizeof request, g_PacketSeq);
        const int16_t quest = r.Get<int16_t>(12);
        std::memcpy(request + 12, &quest, 2);
        g_FieldServer.SendReq123(request);
    }
    if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
        g_SystemMsg.AddMsg(u"---- QUEST TIMEOUT FAIL ACK ----------", 255, 255, 255, 10000);
}

void OnValueResult413(const PKT_SC_413& r) {
    const int32_t value = r.Get<int32_t>(12);
    if (value == 0)
        noticeresult::Box(1074059);
    else
        noticeresult::BoxText(FormatSafe(msgr::Text(1074341), {int64_t{value}}));
}

void OnNamedNotice(const uint8_t* r) {
    const std::u16string name = msgr::Cp(r, 12, 20);
    if (name.empty()) return;
    const std::u16string text = FormatSafe(msgr::Text(1065124), {name});
    noticeresult::BoxText(text);
    g_SystemMsg.AddMsg(text, 0, 255, 0, 3000);
}

void OnDialog15300Record(const uint8_t* r) {
    std::memcpy(g_abDialog15300Record.data(), r, g_abDialog15300Record.size());
    CGUIDialog* d = FindGameDialog(15300);
    if (d && !d->GetVisible()) noticeresult::ShowFocused(d);
}

void OnPartyItemOption(const PKT_418& r) {
    g_PartyTable.m_List.Set<int32_t>(kPartyItemOption, r.Get<int32_t>(12));
    ApplyPartyList(g_PartyTable.m_List, kPartyFrom418);
}

void OnSelectionOpened(const PKT_SC_448& r) {
    g_nSelectionValue = r.Get<int32_t>(12);
    g_nSelectionState = 2;
    CGUIDialog* d = FindGameDialog(49082);
    if (d && !d->GetVisible()) {
        d->m_bFocus = true;
        d->SetVisible(true);
    }
}

void OnSelectionClosed(const PKT_SC_451&) {
    g_nSelectionValue = -1;
    g_nSelectionState = 0;
    if (CGUIDialog* d = FindGameDialog(49082)) d->SetVisible(false);
}

void OnSuccessOrFailure(const PKT_SC_462& r) { noticeresult::BoxText(r.Get<int32_t>(12) == 0 ? u"Success!" : u"Failed!"); }

void OnItemResult472(const PKT_SC_472& r) {
    std::u16string text;
    switch (r.Get<int16_t>(18)) {
        case 1: {
            const char16_t* name = g_MyInfoState.GetItemName(r.Get<int32_t>(12), r.Get<int16_t>(16) != 0);
            text = FormatSafe(msgr::Text(1032229), {std::u16string(name ? name : u"")});
            break;
        }
        case -3: text = msgr::Text(1032230); break;
        case -2: text = msgr::Text(1032231); break;
        case -1: text = msgr::Text(1032232); break;
        case 0: text = msgr::Text(1032233); break;
        default: return;
    }
    g_SystemMsg.AddMsg(text, 255, 255, 255, 1600);
}

void OnSpecialItemResult(const PKT_SC_500& r) {
    switch (r.Get<int32_t>(12)) {
        case -2: noticeresult::Box(1071016); break;
        case -3: noticeresult::Box(1081014); break;
        case -1: noticeresult::Box(110022); break;
        case 8843012:
            g_bSpecialItem = 1;
            g_nSpecialItemCounter = 0;
            g_bRequestWait = 1;
            break;
        default: break;
    }
}

void OnAmountResult(const PKT_SC_518& r) {
    const int64_t amount = r.Get<int64_t>(16);
    switch (r.Get<int32_t>(12)) {
        case -1: noticeresult::Box(1140044); break;
        case -2: noticeresult::Box(1140042); break;
        case 0: noticeresult::BoxText(FormatSafe(msgr::Text(1071002), {amount})); break;
        case 1: {
            const std::u16string name = msgr::Cp(r.Data(), 24, 20);
            if (amount <= 0 || name.empty()) return;
            char16_t digits[64] = {};
            FormatThousands(amount, digits);
            const std::u16string text = FormatSafe(msgr::Text(1071005), {name, std::u16string(digits)});
            const size_t n = std::min<size_t>(text.size(), 255);
            text.copy(g_szAmountResultText, n);
            g_szAmountResultText[n] = 0;
            g_SystemMsg.AddMsg(text, 255, 255, 255, 1000);
            break;
        }
        default: break;
    }
}

void OnDialog36000Record(const uint8_t* r) {
    std::memcpy(g_abDialog36000Record.data(), r, g_abDialog36000Record.size());
    if (CGUIDialog* other = FindGameDialog(71327); other && other->GetVisible()) {
        CGUIDialog::ClearFocus();
        other->m_bFocus = false;
        other->SetVisible(false);
        other->RemoveTempControls();
    }
    CGUIDialog* d = FindGameDialog(36000);
    // The menu opens on the player the right button picked: its buttons act on that player,
    // and its portrait and the duel's checks read it.
    if (g_MyStage.m_pPickedPlayer) {
        g_nSelectedPlayerId = g_MyStage.m_nPickedPlayerId;
        g_pViewedPlayer = g_MyStage.m_pPickedPlayer;
    }
    if (d) {
        d->SetVisible(true);
        if (CGUIControl* s = d->FindControl(36059)) s->SetVisible(r[12] != 0);
        d->m_bFocus = false;
        CGUIDialog::ClearFocus();
        d->m_bFocus = true;
        CGUIDialog* trade = FindGameDialog(25000);
        if (trade && trade->GetVisible())
            d->SetLocation(trade->m_x + 320, trade->m_y);
        else
            d->SetLocation(400, 200);
        d->UpdateRects();
    }
    // The player's own choice of a member goes to the clipboard; nothing of the record does.
    if (g_szCommunitySelectedName[0]) {
        const std::string name = plat::text::ToMbString(plat::text::kCpAnsi, g_szCommunitySelectedName);
        CopyTextToClipboard(name.c_str());
    }
}

void OnStageValue586(const PKT_SC_586& r) { g_nStageValue586 = r.Get<int32_t>(12); }

void OnHitPointDrain(const PKT_SC_590& r) { g_bHitPointDrain = r.Get<uint8_t>(12) == 1 ? 1 : 0; }

void OnChatRelay(const PKT_SC_602& r) {
    // The relayed chat goes out as our own: the sender is the local player's name, the text the
    // packet's text field (terminated by the record's last byte); the header's bytes are none
    // of it. The type byte is the one the relay always carried, the low byte of the id.
    MSG_REQ_3902 chat;
    chat.Init();
    chat.Set<uint8_t>(2, static_cast<uint8_t>(PKT_SC_602::kId & 0xFF));
    chat.SetName(3, g_MyInfoState.m_szName, g_nCodePage);
    std::memcpy(chat.Data() + 23, r.Data() + 23, 512);
    chat.Data()[535] = 0;
    g_MessengerServer.SendChat(chat);
}

void OnSkillLearnResult(const PKT_SC_604& r) {
    switch (r.Get<int32_t>(12)) {
        case 1: {
            const SkillDataRec* rec = g_M000011Tbl.Find(r.Get<int32_t>(16));
            if (!rec) {
                noticeresult::Box(1090043);
                g_MyStage.FillLearnSkillList();
                return;
            }
            size_t n = 0;
            while (n < sizeof rec->name / sizeof rec->name[0] && rec->name[n]) ++n;
            noticeresult::BoxText(FormatSafe(msgr::Text(1010014), {std::u16string(rec->name, n)}));
            if (g_MyStage.FillLearnSkillList() > 0) {
                if (CGUIListControl* list = msgr::List(30032, 30035)) list->SelectItem(0);
                g_MyStage.FillLearnSkillList();
            }
            return;
        }
        case -1: noticeresult::Box(1090039); break;
        case -2: noticeresult::Box(1090038); break;
        case -3: noticeresult::Box(1090044); break;
        default: break;
    }
    g_MyStage.FillLearnSkillList();
}
