#include "ui/StaticMouseBenefits.h"

#include <cstring>
#include <string>

#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

GuildBenefitRights g_GuildBenefitRights;
int32_t g_nLocalCharacterId = 0;

namespace static_benefits {

constexpr int kRefusalKind = 31102;

void Refuse(int textId) { ShowMessageBox(GetStringText(textId), kRefusalKind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

bool SameName(const char16_t* a, const char16_t* b, size_t cap) {
    for (size_t i = 0; i < cap; ++i) {
        if (a[i] != b[i]) return false;
        if (!a[i]) return true;
    }
    return true;
}

const char16_t* Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

}  // namespace static_benefits

bool IsGuildBenefitLeader() {
    const GuildBenefitRights& g = g_GuildBenefitRights;
    if (g_nLocalCharacterId != 0 && (g.anLeaderId[0] != 0 || g.anLeaderId[1] != 0))
        return g_nLocalCharacterId == g.anLeaderId[0] || g_nLocalCharacterId == g.anLeaderId[1];
    const char16_t* me = g_MyInfoState.m_szName;
    if (!me[0]) return false;
    return static_benefits::SameName(me, g.aszLeader[0], 20) || static_benefits::SameName(me, g.aszLeader[1], 20);
}

void ShowBenefitConfirm(CGUIStatic& s, int type, int controlId, int firstId, int boxKind) {
    const GuildBenefitRights& g = g_GuildBenefitRights;
    if (controlId >= 71218 && controlId <= 71223 && g.anType5Place[0] != 0) {
        const int row = g.anType5Place[0];
        const bool pair = ((row == 1 || row == 2) && (controlId == 71218 || controlId == 71219)) ||
                          ((row == 3 || row == 4) && (controlId == 71220 || controlId == 71221)) ||
                          (row == 5 && (controlId == 71222 || controlId == 71223));
        if (pair) return static_benefits::Refuse(1051161);
    }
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

bool GuildBenefitPress(CGUIStatic& s) {
    const int id = s.m_nID;
    const bool type2 = id >= 71180 && id <= 71189, type3 = id >= 71200 && id <= 71203;
    const bool type4 = id >= 71209 && id <= 71212, type5 = id >= 71218 && id <= 71223;
    if (!type2 && !type3 && !type4 && !type5) return false;
    if (!IsGuildBenefitLeader()) {
        static_benefits::Refuse(1051154);
        return true;
    }
    GuildBenefitRights& g = g_GuildBenefitRights;
    const int level = g.nGuildLevel;
    if (type2) {
        if (id == 71180 + level) ShowBenefitConfirm(s, 2, id, 71180, 71231);
    } else if (type3) {
        const int n = id - 71199;
        const bool next = n == g.nChosenType3 + 1 || (g.nChosenType3 == 0 && id == 71200);
        if (level >= 1 && next) {
            ShowBenefitConfirm(s, 3, id, 71200, 71233);
            g.nPendingType3 = n;
        }
    } else if (type4) {
        if (g.bType4Active) return static_benefits::Refuse(1051160), true;
        const int n = id - 71208;
        if (level >= n) {
            ShowBenefitConfirm(s, 4, id, 71209, 71235);
            g.nPendingType4 = n;
        }
    } else {
        if (g.anType5Place[0] != 0 && g.anType5Place[1] != 0) return static_benefits::Refuse(1051160), true;
        const int n = id - 71217;
        if (level >= n && n != g.anType5Place[0] && n != g.anType5Place[1]) {
            ShowBenefitConfirm(s, 5, id, 71218, 71237);
            g.nPendingType5 = n;
        }
    }
    return true;
}
