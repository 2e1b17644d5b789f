// Once-a-frame upkeep of what hangs on the players (swing ornaments and kites) and the list of
// nearby players.
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "data/DataLookups.h"
#include "core/jString.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "ui/CGUIListControl.h"
#include "objects/jObject_MyPlayer.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kNearbyPlayersWindow = 28017;
constexpr int kNearbyPlayersList = 28018;

// The ornament follows the player's screen point; a flying kite hangs from it.
template <typename Player>
void Attach(Player& p, const RECT& view, bool advance) {
    int x = 0, y = 0;
    p.GetScreenPos(view, &x, &y);
    if (advance) {
        p.m_Ornament.Advance();
        p.m_Ornament.Place(x, y);
    }
    if (p.m_byKiteFlag == 1) p.m_Kite.UpdatePosition(x, y);
}

CGUIDialog* FindWindow(int id) {
    for (CGrowableArray<CGUIDialog*>* list : {&g_GUIManager.m_Dialogs, &g_GUIManager.m_BackgroundDialogs})
        for (int i = 0; i < list->GetSize(); ++i)
            if (CGUIDialog* d = list->GetAt(i); d && d->m_nID == id) return d;
    return nullptr;
}

// Names of game masters carry these two capitals side by side; they are never listed.
bool IsListedName(const char16_t* name) { return std::u16string_view(name).find(u"GM") == std::u16string_view::npos; }

}  // namespace

void jProject::UpdateAttachments() {
    UpdateMinimapBlink();
    if (!m_pMap) return;
    const RECT view = m_pMap->GetViewRect();
    if (m_pMyPlayer && m_pMyPlayer->m_bActive) {
        Attach(*m_pMyPlayer, view, true);
        // The name plate's swap of name and guild tag runs on, its texts at the screen point.
        int x = 0, y = 0;
        m_pMyPlayer->GetScreenPos(view, &x, &y);
        m_pMyPlayer->m_Plate.Update();
        m_pMyPlayer->m_Plate.SetPos(x, y);
    }
    for (jObject_Player& p : m_Players) {
        if (!p.m_bActive) {
            if (p.m_byKiteFlag == 1) p.m_Kite.Release();
            continue;
        }
        Attach(p, view, false);
        if (p.IsInView(view)) Attach(p, view, true);
    }
}

void jProject::FillPlayerList() {
    CGUIDialog* window = FindWindow(kNearbyPlayersWindow);
    auto* list = window ? static_cast<CGUIListControl*>(window->GetControl(kNearbyPlayersList, GUI_CONTROL_LISTCONTROL))
                        : nullptr;
    if (!list) return;
    list->RemoveAllItems();
    std::u16string job;
    for (jObject_Player& p : m_Players) {
        // The level and the job steps are the record's bytes 65 to 69.
        if (!p.m_bActive || p.m_byLevel == 0 || !IsListedName(p.m_szName.c_str())) continue;
        char number[8];
        std::snprintf(number, sizeof number, "%d", p.m_byLevel);
        const std::u16string first(number, number + std::strlen(number));
        if (list->AddItem(first.c_str(), 0xFFFFFFFF, 0, 1) != 0) continue;
        const int row = list->GetSize() - 1;
        list->SetItemText(row, 1, p.m_szName.c_str());
        const std::array<int8_t, 4> steps = p.JobSteps();
        GetJobName(job, steps[0], steps[1], steps[2], steps[3]);
        list->SetItemText(row, 2, job.c_str());
    }
    list->UpdateRects();
}
