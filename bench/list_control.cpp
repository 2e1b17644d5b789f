// One frame of the messenger's two contact lists (50 members each) and of a 40-row letter list,
// and one of a ranking page, drawn on a 1024 x 768 back buffer. The baseline queues the same
// texts straight to the font manager in the same run, so the difference is the lists' own share.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "gui/CGUIDialog.h"
#include "ui/CGUIListControl.h"
#include "gui/CGUIManager.h"
#include "media/text/jFontManager.h"
#include "support/TestDisplay.h"

namespace {

CGUIListControl* Make(CGUIDialog& d, int id, int x, int columns, int height) {
    CGUIListControl* l = nullptr;
    d.AddListControl(id, x, 40, 130 + 100 * (columns - 2), height, columns, nullptr, 0, 0, &l);
    l->m_nSBWidth = 16, l->m_nMargin = 9, l->m_nItemHeight = 22, l->m_cTextOffsetY = 2;
    for (int c = 0; c < columns; ++c) l->SetColumnWidth(c, c == 0 ? 35 : 95);
    l->UpdateRects();
    return l;
}
std::u16string Num(const char* fmt, int v) {
    char t[32];
    std::snprintf(t, sizeof t, fmt, v);
    return std::u16string(t, t + std::strlen(t));
}

struct Scene {
    fixture::TestDisplay display{1024, 768};
    CGUIDialog messenger{CGUIListControl::kMessengerDialog};
    CGUIDialog letters{71300};
    CGUIDialog ranking{71081};
    CGUIListControl *a = nullptr, *b = nullptr, *mail = nullptr, *rank = nullptr;
    Scene() {
        messenger.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&messenger);
        a = Make(messenger, 14100, 10, 2, 440);
        b = Make(messenger, 14102, 200, 2, 440);
        for (int i = 0; i < 50; ++i) {
            for (CGUIListControl* l : {a, b}) {
                l->AddItem(Num("%d", 10 + i).c_str(), 0xFFFFFFFFu, 0, 1);
                l->SetItemText(i, 1, Num("Member%02d", i).c_str());
            }
        }
        letters.SetVisible(true);
        mail = Make(letters, 71349, 10, 3, 880);
        for (int i = 0; i < 40; ++i) {
            mail->AddItemEx(Num("12/%02d", i % 28 + 1).c_str(), u"Subject of the letter", i, i % 2, 0, 0xFFC8C8C8u, 0);
            mail->SetItemText(i, 1, Num("Sender%02d", i).c_str());
            mail->SetItemText(i, 2, u"The first words of the letter");
        }
        ranking.SetVisible(true);
        rank = Make(ranking, 71082, 10, 2, 600);
        rank->m_nItemHeight = 60;
        rank->UpdateRects();
        for (int i = 0; i < 10; ++i) {
            ListCtrlRankEntry e;
            e.nRank = i + 1;
            for (int n = 0; n < 6; ++n) std::snprintf(e.szName[n], sizeof e.szName[n], "Fighter%d_%d", i, n);
            e.nValue1 = 100 * i, e.nValue2 = 7 * i, e.nSeconds = 3600 * i + 61;
            rank->AddRankEntryA(e);
        }
    }
    ~Scene() {
        const int at = g_GUIManager.m_Dialogs.IndexOf(&messenger);
        if (at >= 0) g_GUIManager.m_Dialogs.Remove(at);
    }
};

void BM_ContactsAndLetters(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.a->Render();
        s.b->Render();
        s.mail->Render();
    }
    state.SetLabel("two 50-member contact lists + a 40-row letter list per frame");
}
BENCHMARK(BM_ContactsAndLetters)->Unit(benchmark::kMicrosecond);

// The same visible texts (20 rows of two columns in each contact list, 40 rows of two columns
// in the letter list), queued directly.
void BM_BaselineDirectTexts(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        for (int x : {60, 250}) {
            for (int i = 0; i < 20; ++i) {
                g_pFontManager->DrawText(x, 50 + 22 * i, u"10", 0x1001u, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
                g_pFontManager->DrawText(x + 95, 50 + 22 * i, u"Member01", 0x1001u, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
            }
            g_pFontManager->Flush();
        }
        for (int i = 0; i < 40; ++i) {
            g_pFontManager->DrawText(20, 40 + 22 * i, u"12/01", 0x1u, 1.0f, 0xFFFF00FFu, 255, 0xFF000000u);
            g_pFontManager->DrawText(55, 40 + 22 * i, u"Sender01", 0x1u, 1.0f, 0xFFFF00FFu, 255, 0xFF000000u);
        }
        g_pFontManager->Flush();
    }
    state.SetLabel("the same texts queued directly");
}
BENCHMARK(BM_BaselineDirectTexts)->Unit(benchmark::kMicrosecond);

// A ranking page: the names are converted and fitted once, not at every frame.
void BM_RankingPage(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.rank->Render();
    state.SetLabel("10 ranking entries of six names");
}
BENCHMARK(BM_RankingPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
