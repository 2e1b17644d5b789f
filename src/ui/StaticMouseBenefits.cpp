#include "ui/StaticMouseBenefits.h"

#include <cstring>
#include <string>

#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "protocol/MessengerGuild.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

GuildBenefitChoices g_GuildBenefitChoices;

namespace static_benefits {

constexpr int kRefusalKind = 31102;

void Refuse(int textId) { ShowMessageBox(GetStringText(textId), kRefusalKind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

const char16_t* Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

}  // namespace static_benefits

bool IsGuildBenefitLeader() {
    // The record's name field need not end in a terminator: at most its 20 bytes are the name.
    char master[sizeof g_GuildInfo.szMaster + 1] = {};
    std::memcpy(master, g_GuildInfo.szMaster, sizeof g_GuildInfo.szMaster);
    char me[2 * sizeof g_GuildInfo.szMaster] = {};
    WideToAnsi(me, g_MyInfoState.m_szName, g_nCodePage, sizeof me);
    return me[0] && std::strcmp(me, master) == 0;
}

void ShowBenefitConfirm(CGUIStatic& s, int type, int controlId, int firstId, int boxKind) {
    if (!s.m_pDialog || !s.m_pDialog->GetStatic(controlId)) return;
    std::u16string text;
    if (g_pGuildbenefitsTbl) {
        const int count = static_cast<int>(g_pGuildbenefitsTbl->Count());
        for (int i = 0; i < count; ++i) {
            const TB_GUILDBENEFITS* r = g_pGuildbenefitsTbl->GetBenefitAt(i);
            if (!r || r->byType != type || r->byLevel != controlId - firstId + 1) continue;
            if (r->by6 == 0 || r->by6 == 1) {
                const char16_t* name = g_pGuildbenefitsTbl->Text(r->szText7);
                const char16_t* effect = g_pGuildbenefitsTbl->Text(r->szText34);
                text = FormatFilled(static_benefits::Text(1051151),
                                    {std::u16string(name ? name : u""), std::u16string(effect ? effect : u""),
                                     std::u16string(static_benefits::Text(r->by6 == 0 ? 1051152 : 1051153))});
            }
            break;
        }
    }
    ShowMessageBox(text, boxKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

// No message tells the client the guild's level, the member benefit it holds, its active greater
// benefit or its buffs, so the press cannot single out the next rank or refuse a benefit the guild
// already holds: every row with a benefit is offered to the master, and the server refuses what
// the guild may not buy. Where the level is known, the next rank is the one row offered, so the
// rank bought is the row pressed either way.
bool GuildBenefitPress(CGUIStatic& s) {
    const int id = s.m_nID;
    struct Page {
        int type, firstId, lastId, boxKind;
        int32_t GuildBenefitChoices::*pending;
    };
    static constexpr Page kPages[] = {
        {2, 71180, 71189, 71231, &GuildBenefitChoices::nPendingType2},
        {3, 71200, 71203, 71233, &GuildBenefitChoices::nPendingType3},
        {4, 71209, 71212, 71235, &GuildBenefitChoices::nPendingType4},
        {5, 71218, 71223, 71237, &GuildBenefitChoices::nPendingType5},
    };
    for (const Page& p : kPages) {
        if (id < p.firstId || id > p.lastId) continue;
        if (!IsGuildBenefitLeader()) {
            static_benefits::Refuse(1051154);
            return true;
        }
        const int row = id - p.firstId + 1;
        if (g_pGuildbenefitsTbl && g_pGuildbenefitsTbl->FindBenefit(p.type, row)) {
            ShowBenefitConfirm(s, p.type, id, p.firstId, p.boxKind);
            g_GuildBenefitChoices.*p.pending = row;
        }
        return true;
    }
    return false;
}
