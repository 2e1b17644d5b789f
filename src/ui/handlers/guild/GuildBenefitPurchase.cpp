#include "ui/handlers/guild/GuildBenefitPurchase.h"

#include <cstring>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListControl.h"
#include "ui/StaticMouseBenefits.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/features/GuildBenefits.h"

uint8_t g_GuildBenefitLog[kGuildBenefitLogBytes] = {};
int32_t g_nGuildBenefitLogPage = 0;

namespace {

constexpr int kBenefitLogWindow = 71173, kBenefitLogList = 71174;
constexpr int kBenefitLogPageRows = 10;
constexpr int kBenefitLogAmounts = 2, kBenefitLogNames = 842, kBenefitLogKeys = 1442, kBenefitLogNameBytes = 20;

int32_t BenefitLogKey(int entry) {
    if (entry < 0 || entry >= kGuildBenefitLogEntries) return 0;
    int32_t key = 0;
    std::memcpy(&key, g_GuildBenefitLog + kBenefitLogKeys + entry * 4, sizeof key);
    return key;
}

int64_t BenefitLogAmount(int entry) {
    int64_t amount = 0;
    std::memcpy(&amount, g_GuildBenefitLog + kBenefitLogAmounts + entry * 8, sizeof amount);
    return amount;
}

int BenefitLogCount() {
    int n = 0;
    while (n < kGuildBenefitLogEntries && BenefitLogKey(n) != 0) ++n;
    return n;
}

void BenefitShortLine(int textId) { NoticeLine(textId, 255, 0, 0, 1600); }

}  // namespace

void BuyGuildBenefit(int buttonId) {
    int type = 0, level = 0;
    switch (buttonId) {
    // The rank bought is the rank after the guild's; no message tells that level, and the rank
    // row the master pressed is the one the question asked about.
    case 71232: type = 2, level = g_GuildBenefitChoices.nPendingType2; break;
    case 71234: type = 3, level = g_GuildBenefitChoices.nPendingType3; break;
    case 71236: type = 4, level = g_GuildBenefitChoices.nPendingType4; break;
    case 71238: type = 5, level = g_GuildBenefitChoices.nPendingType5; break;
    default: return;
    }
    if (!g_pGuildbenefitsTbl) return;
    // The whole 64-bit cost is compared: a cost of 2^31 or more is never covered by its low half.
    // The grade and the buffs are paid with the guild's points. No message tells the client the
    // guild's fund, so the members' and greater benefits go to the server, which refuses one the
    // fund does not cover.
    const int64_t cost = g_pGuildbenefitsTbl->GetCost(type, level);
    if ((type == 2 || type == 5) && cost > static_cast<int64_t>(GuildPoints())) return BenefitShortLine(1051156);
    const int count = g_pGuildbenefitsTbl->Count();
    for (int i = 0; i < count; ++i) {
        const TB_GUILDBENEFITS* r = g_pGuildbenefitsTbl->GetBenefitAt(i);
        if (!r || r->byType != type || r->byLevel != level) continue;
        SendFieldRequest(943, {{12, 4, r->nID}});
        return;
    }
}

void PageGuildBenefitLog(int next) {
    const int count = BenefitLogCount();
    int32_t& page = g_nGuildBenefitLogPage;
    if (next == 1) {
        if (!((count - 1) / kBenefitLogPageRows > page && page < 10)) return;
        ++page;
    } else {
        if (page <= 0) return;
        --page;
    }
    CGUIDialog* window = FindGameDialog(kBenefitLogWindow);
    auto* list = window ? dynamic_cast<CGUIListControl*>(window->GetControl(kBenefitLogList, GUI_CONTROL_LISTCONTROL))
                        : nullptr;
    if (!list) return;
    list->RemoveAllItems();
    const int first = page * kBenefitLogPageRows;
    if (BenefitLogKey(first) != 0 && g_pGuildbenefitsTbl) {
        for (int i = 0; i < kBenefitLogPageRows; ++i) {
            const int e = first + i;
            const int32_t key = BenefitLogKey(e);
            const TB_GUILDBENEFITS* r = key != 0 ? g_pGuildbenefitsTbl->Find(key) : nullptr;
            if (!r) continue;
            // The name field need not end in a terminator: at most its 20 bytes are read.
            char narrow[kBenefitLogNameBytes + 1] = {};
            std::memcpy(narrow, g_GuildBenefitLog + kBenefitLogNames + e * kBenefitLogNameBytes, kBenefitLogNameBytes);
            char16_t name[257] = {};
            AnsiToWide(name, narrow, g_nCodePage, 257);
            if (list->AddItem(name, 0xFFFFFFFFu, 0, 0) < 0) continue;
            const int row = list->GetSize() - 1;
            const char16_t* benefit = g_pGuildbenefitsTbl->Text(r->szText7);
            list->SetItemText(row, 2, benefit ? benefit : u"");
            char16_t amount[40] = {};
            FormatThousands(BenefitLogAmount(e), amount);
            list->SetItemText(row, 3, amount);
        }
    }
    list->UpdateRects();
    list->SetVisible(true);
    window->SetVisible(true);
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != window) top->OnFocusOut();
    window->m_bFocus = true;
}

void OnGuildBenefitLog(const uint8_t* body) {
    if (!body) return;
    std::memcpy(g_GuildBenefitLog, body, kGuildBenefitLogBytes);
    g_nGuildBenefitLogPage = 1;
    PageGuildBenefitLog(0);
}
