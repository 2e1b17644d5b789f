#pragma once
// The faction war's tests: the global war object back at its start, the map, channel and local
// player values it reads, and the two windows built as the dialog construction lays them out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/OptionData.h"
#include "scenes/MyCharSelect.h"
#include "support/ScopedGameDialog.h"

namespace fatewarfix {

using Bytes = std::vector<uint8_t>;

inline Bytes Body(size_t size) { return Bytes(size - 12, 0); }
inline void PutInt(Bytes& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }
// A whole record (header bytes included) for the war's own operations.
inline Bytes Record(size_t size) { return Bytes(size, 0); }
inline void Put(Bytes& record, int offset, int32_t v) { std::memcpy(record.data() + offset, &v, 4); }

// The war object and what it reads, back to a world without a war. Sprites the test set are
// the test's own and are only let go of here.
inline void ResetFateWar() {
    CFateWar& f = g_FateWar;
    f.Reset();
    f.m_nJoinCount = 0;
    f.m_bBriefing = 0;
    f.m_nBriefTick = f.m_nBriefStep = f.m_nBriefWidth = f.m_nBriefMsgStep = 0;
    f.m_nBriefPage = -1;
    f.m_nZone = f.m_nIconFrame = -1;
    f.m_bBandFull = f.m_bIconHover = 0;
    for (jSprite** s : {&f.m_pIconSprite, &f.m_pBoardSprite, &f.m_pNumberSprite, &f.m_pBannerSprite, &f.m_pKillSprite,
                        &f.m_pPanelSprite, &f.m_pStateSprite, &f.m_pGainSprite, &f.m_pTimeSprite,
                        &f.m_pDirectionSprite, &f.m_pMessageSprite, &f.m_pHelpSprite, &f.m_pPunishSprite})
        *s = nullptr;
    f.m_pPunishMotion = nullptr;
    f.m_pPunishObj = nullptr;
    for (const char16_t*& t : f.m_szTooltip) t = nullptr;
    g_nTheme = g_nStage = 0;
    g_MyCharSelect.SetChannelIndex(-1);
    g_MyInfoState.m_cFaction = -1;
    g_nOption24 = 0;
    g_pMyPlayer = nullptr;
}

// The join window 70635 (300 x 200) with its controls at the places the construction gives.
class JoinWindow {
public:
    JoinWindow() {
        d->SetSize(300, 200);
        d->SetVisible(false);
        d->AddStatic(70636, 14, 44, nullptr, 0, false);
        d->AddStatic(70637, 120, 110, nullptr, 0, false);
        d->AddStatic(70638, 150, 110, nullptr, 0, false);
        d->AddButton(1, 270, 7, nullptr, 0, false);
        for (int id : {70639, 70640, 70641}) {
            CGUIButton* b = nullptr;
            d->AddButton(id, 0, 165, nullptr, 0, false, &b);
            if (CGUIControl* c = d->FindControl(id)) c->m_width = 60, c->m_height = 20;
        }
    }
    CGUIDialog* operator->() { return &*d; }
    CGUIControl* At(int id) { return d->FindControl(id); }
    CGUIStatic* Static(int id) { return d->GetStatic(id); }
    fixture::ScopedGameDialog d{CFateWar::kJoinDialog, 0, 0};
};

// The result window 70642 (340 x 420).
class ResultWindow {
public:
    ResultWindow() {
        d->SetSize(340, 420);
        d->SetVisible(false);
        for (int id = 70643; id <= 70655; ++id)
            if (id != 70654) d->AddStatic(id, 0, 0, nullptr, 0, false);
        d->AddButton(1, 310, 7, nullptr, 0, false);
        d->AddButton(70654, 140, 385, nullptr, 0, false);
    }
    CGUIDialog* operator->() { return &*d; }
    CGUIControl* At(int id) { return d->FindControl(id); }
    CGUIStatic* Static(int id) { return d->GetStatic(id); }
    fixture::ScopedGameDialog d{CFateWar::kResultDialog, 0, 0};
};

}  // namespace fatewarfix
