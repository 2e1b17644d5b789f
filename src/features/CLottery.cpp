#include "features/CLottery.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/CLog.h"
#include "core/NumberText.h"
#include "features/OverlayDialogs.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"

CLottery g_Lottery;

namespace {

enum LotterySprite { DropDown, ResultsClose, PurchaseBtn, RandomBtn, ResetBtn, ClaimBtn, ClearBtn, ResultsBtn,
                     MainBack, ResultsBack, CloseBtn };
const char16_t* const kLotterySprites[CLottery::kSprites] = {
    u"btn_lotteryresult_dropdown.spr", u"btn_lotteryresult_close.spr", u"btn_lottery_purchase.spr",
    u"btn_lottery_random.spr",         u"btn_lottery_reset.spr",       u"btn_lottery_receive.spr",
    u"btn_lottery_clear.spr",          u"btn_lottery_result.spr",      u"dialog_lotterymain.spr",
    u"dialog_lotteryresult.spr",       u"btn_lottery_close.spr"};
constexpr int kDrawSelector = 70875;
constexpr int kFirstTicketStatic = 70865;
constexpr uint32_t kWhiteLottery = 0xFFFFFFFFu;

// A prize computed in double, kept in single precision and truncated toward zero.
int64_t SinglePrecision(double v) {
    const float f = static_cast<float>(v);
    if (!(f > -9.2e18f && f < 9.2e18f)) return 0;
    return static_cast<int64_t>(f);
}
// The pot comes from the server as any 64-bit value: sums and products of it stop at the
// ends of the range instead of overflowing.
int64_t SaturatedAdd(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}
int64_t SaturatedMul(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return (a < 0) == (b < 0) ? INT64_MAX : INT64_MIN;
    return r;
}
bool InRangeLottery(int n) { return n >= 1 && n <= CLottery::kNumbers; }
void Decimal(char16_t (&out)[CLottery::kTextUnits], int64_t v) {
    char narrow[32];
    std::snprintf(narrow, sizeof narrow, "%" PRId64, v);
    size_t i = 0;
    for (; narrow[i] && i + 1 < CLottery::kTextUnits; ++i) out[i] = static_cast<char16_t>(narrow[i]);
    out[i] = 0;
}
void StaticText(CGUIDialog& d, int id, const char16_t* text) {
    if (CGUIStatic* s = d.GetStatic(id)) s->SetText(text ? text : u"");
}
void StaticNumber(CGUIDialog& d, int id, int64_t v) {
    char16_t t[CLottery::kTextUnits];
    Decimal(t, v);
    StaticText(d, id, t);
}
void StaticThousands(CGUIDialog& d, int id, int64_t v) {
    char16_t t[64];
    FormatThousands(v, t);
    StaticText(d, id, t);
}

}  // namespace

CLottery::CLottery() = default;

CLottery::~CLottery() {
    for (jSprite*& s : m_apSprite) {
        delete s;
        s = nullptr;
    }
    for (CGUIDialog* d : {&m_MainWindow, &m_ResultsWindow}) {
        RemoveOverlayDialog(*d);
        d->m_pBackgroundSprite = nullptr;
        d->RemoveAllControls();
    }
}

void CLottery::ClearDraw() {
    std::memset(m_abyNewTicket, 0, sizeof m_abyNewTicket);
    std::memset(m_abyTickets, 0, sizeof m_abyTickets);
    std::memset(m_abyMarks, 0, sizeof m_abyMarks);
    std::memset(m_abyViewedNumbers, 0, sizeof m_abyViewedNumbers);
    m_nCurrentDraw = m_nViewedDraw = 0;
    std::memset(m_abyCurrentWinners, 0, sizeof m_abyCurrentWinners);
    std::memset(m_abyViewedWinners, 0, sizeof m_abyViewedWinners);
    std::memset(m_abyOwnRanks, 0, sizeof m_abyOwnRanks);
    std::memset(m_aszPerWinner, 0, sizeof m_aszPerWinner);
    m_nWinnings = m_nPot = 0;
    SetViewedPot(0);
    std::memset(m_abyTicketRanks, 0, sizeof m_abyTicketRanks);
    std::memset(m_aszTotals, 0, sizeof m_aszTotals);
}

void CLottery::SetGridTables() {
    for (int c = 0; c < 6; ++c) m_anGridColumns[c] = 30 * c;
    for (int r = 0; r < 5; ++r) m_anGridRows[r] = 30 * r;
}

void CLottery::Open() {
    m_bOpen = 1;
    ClearDraw();
    if (!m_bWindowsBuilt) {
        for (int i = 0; i < kSprites; ++i) LoadSpriteByName(m_apSprite[i], kLotterySprites[i]);
        BuildMainWindow();
        BuildResultsWindow();
        m_bWindowsBuilt = 1;
    }
    std::memset(m_abySelection, 0, sizeof m_abySelection);
    m_nSelectedCount = 0;
    SetGridTables();
}

void CLottery::Close() {
    m_bOpen = 0;
    ClearDraw();
    std::memset(m_anGridColumns, 0, sizeof m_anGridColumns);
    std::memset(m_anGridRows, 0, sizeof m_anGridRows);
    std::memset(m_abySelection, 0, sizeof m_abySelection);
    m_nSelectedCount = 0;
    for (int k = 0; k < kTickets; ++k) StaticText(m_MainWindow, kFirstTicketStatic + k, u"");
    for (int id : {70854, 70857, 70855, 70856}) StaticText(m_MainWindow, id, u"");
}

void CLottery::ClearSelection() {
    std::memset(m_abyNewTicket, 0, sizeof m_abyNewTicket);
    std::memset(m_abySelection, 0, sizeof m_abySelection);
    m_nSelectedCount = 0;
}

void CLottery::ToggleNumber(int n) {
    if (!InRangeLottery(n)) return;
    uint8_t& s = m_abySelection[n - 1];
    if (s) {
        s = 0;
        --m_nSelectedCount;
    } else if (m_nSelectedCount < kPicks) {
        s = 1;
        ++m_nSelectedCount;
    }
}

void CLottery::PickRandom() {
    while (m_nSelectedCount < kPicks) {
        const int j = plat::Rand() % kNumbers;
        if (!m_abySelection[j]) {
            m_abySelection[j] = 1;
            ++m_nSelectedCount;
        }
    }
}

void CLottery::Purchase() {
    if (m_nSelectedCount != kPicks) {
        ShowMessageBox(GetStringText(1120138), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    int k = 0;
    for (int j = 0; j < kNumbers && k < kPicks; ++j)
        if (m_abySelection[j]) m_abyNewTicket[k++] = static_cast<uint8_t>(j + 1);
    PKT_CS_914 r;
    r.Init();
    std::memcpy(r.Data() + 12, m_abyNewTicket, kPicks);
    g_FieldServer.Send(r.Data(), PKT_CS_914::kSize);
    ClearSelection();
}

void CLottery::RequestResult() {
    PKT_CS_915 r;
    r.Init();
    r.Set<int32_t>(12, m_nViewedDraw);
    g_FieldServer.Send(r.Data(), PKT_CS_915::kSize);
}

void CLottery::SendClaim(int kind) {
    PKT_CS_912 r;
    r.Init();
    r.Set<int32_t>(12, kind);
    g_FieldServer.Send(r.Data(), PKT_CS_912::kSize);
}

bool CLottery::HasDraw() const {
    for (uint8_t m : m_abyMarks)
        if (m > 0) return true;
    return false;
}

int CLottery::GetMark(int number) const {
    if (!InRangeLottery(number)) return 0;
    const uint8_t m = m_abyMarks[number - 1];
    return m == 1 || m == 2 ? m : 0;
}

int CLottery::GradeTicket(const uint8_t (&numbers)[kPicks]) const {
    int winning = 0;
    bool bonus = false;
    for (uint8_t n : numbers) {
        const int m = GetMark(n);
        winning += m == 1;
        bonus = bonus || m == 2;
    }
    if (winning == 5) return 1;
    if (winning == 4) return bonus ? 2 : 3;
    if (winning == 3) return 4;
    return 0;
}

void CLottery::ComputePrizes(bool resultsMode) {
    if (!resultsMode) {
        int own[kRanks] = {};
        for (uint8_t r : m_abyTicketRanks)
            if (r >= 1 && r <= kRanks) ++own[r - 1];
        for (int i = 0; i < kRanks; ++i) m_abyOwnRanks[i] = static_cast<uint8_t>(own[i]);
        const int64_t W1 = m_abyCurrentWinners[0], W2 = m_abyCurrentWinners[1];
        const int64_t remainder =
            SaturatedAdd(m_nPot, -(int64_t{m_abyCurrentWinners[2]} * 10 + m_abyCurrentWinners[3]) * kRank4Prize);
        const int64_t share1 = W1 ? SinglePrecision(static_cast<double>(remainder) * 0.75 / static_cast<double>(W1)) : 0;
        const int64_t share2 = W2 ? SinglePrecision(static_cast<double>(remainder) * 0.25 / static_cast<double>(W2)) : 0;
        m_nWinnings = SaturatedAdd(SaturatedAdd(SaturatedMul(own[0], share1), SaturatedMul(own[1], share2)),
                                   own[2] * kRank3Prize + own[3] * kRank4Prize);
        return;
    }
    const int64_t V1 = m_abyViewedWinners[0], V2 = m_abyViewedWinners[1], V3 = m_abyViewedWinners[2],
                  V4 = m_abyViewedWinners[3];
    m_nViewedPot = SaturatedAdd(m_nViewedPot, -(V3 * 10 + V4) * kRank4Prize);
    const int64_t total1 = SinglePrecision(static_cast<double>(m_nViewedPot) * 0.75);
    const int64_t total2 = SinglePrecision(static_cast<double>(m_nViewedPot) * 0.25);
    Decimal(m_aszTotals[0], total1);
    Decimal(m_aszTotals[1], total2);
    Decimal(m_aszPerWinner[0], V1 ? total1 / V1 : 0);
    Decimal(m_aszPerWinner[1], V2 ? total2 / V2 : 0);
    Decimal(m_aszTotals[2], V3 > 0 ? V3 * kRank3Prize : kRank3Prize);
    Decimal(m_aszPerWinner[2], V3 > 0 ? kRank3Prize : 0);
    Decimal(m_aszTotals[3], V4 > 0 ? V4 * kRank4Prize : kRank4Prize);
    Decimal(m_aszPerWinner[3], V4 > 0 ? kRank4Prize : 0);
}

void CLottery::SetViewedPot(int64_t pot) {
    m_nViewedPot = pot;
    if (pot != 0) ComputePrizes(true);
}

void CLottery::FillDrawSelector() {
    CGUIComboBox* c = m_ResultsWindow.GetComboBox(kDrawSelector);
    if (!c) return;
    c->RemoveAllItems();
    if (m_nCurrentDraw < 2) return;
    const int last = m_nCurrentDraw - 30 > 1 ? m_nCurrentDraw - 30 : 1;
    for (int draw = m_nCurrentDraw - 1; draw >= last; --draw) {
        char16_t t[kTextUnits];
        Decimal(t, draw);
        c->AddItemValue(t, draw);
    }
    c->SetSelectedByIndex(0);
}

void CLottery::OnDrawSelected() {
    CGUIComboBox* c = m_ResultsWindow.GetComboBox(kDrawSelector);
    if (!c || c->GetNumItems() == 0) return;
    const ComboBoxItem* item = c->GetSelectedItem();
    if (!item || item->nData == m_nViewedDraw) return;
    m_nViewedDraw = item->nData;
    RequestResult();
}

void CLottery::ShowWindow(CGUIDialog& d) {
    if (!d.IsVisible()) {
        d.SetVisible(true);
        d.OnFocusIn();
    }
    d.UpdateRects();
}

void CLottery::OnDrawInfo(const uint8_t* record, int size) {
    if (!record || size < 84) {
        g_Log.Write("lottery: draw record of %d bytes refused (84 expected)", size);
        return;
    }
    std::memcpy(m_abyTickets, record + 24, sizeof m_abyTickets);
    std::memcpy(&m_nCurrentDraw, record + 12, 4);
    std::memcpy(&m_nPot, record + 16, 8);
    std::memset(m_abyMarks, 0, sizeof m_abyMarks);
    std::memset(m_abyTicketRanks, 0, sizeof m_abyTicketRanks);
    // The first winning number 0 or below: not drawn yet. Numbers outside 1..30 mark nothing.
    if (static_cast<int8_t>(record[74]) > 0) {
        for (int i = 0; i < kPicks; ++i)
            if (InRangeLottery(record[74 + i])) m_abyMarks[record[74 + i] - 1] = 1;
        if (InRangeLottery(record[79])) m_abyMarks[record[79] - 1] = 2;
    }
    std::memcpy(m_abyCurrentWinners, record + 80, kRanks);
    const bool drawn = HasDraw();
    for (int k = 0; k < kTickets; ++k) {
        if (m_abyTickets[k][0] == 0) continue;
        m_abyTicketRanks[k] = static_cast<uint8_t>(GradeTicket(m_abyTickets[k]));
    }
    ComputePrizes(false);
    // Until the lottery was opened its windows have no controls: only the data changes.
    if (!m_bWindowsBuilt) return;
    ShowWindow(m_MainWindow);
    for (int id : {70861, 70862})
        if (CGUIControl* c = m_MainWindow.FindControl(id)) c->SetVisible(drawn);
    for (int k = 0; k < kTickets; ++k) {
        const int id = kFirstTicketStatic + k;
        if (m_abyTickets[k][0] == 0) {
            StaticText(m_MainWindow, id, u"");
            continue;
        }
        const int rank = m_abyTicketRanks[k];
        StaticText(m_MainWindow, id, GetStringText(rank > 0 ? 1120132 + rank : drawn ? 1120137 : 1120132));
    }
    StaticNumber(m_MainWindow, 70854, m_nCurrentDraw);
    StaticThousands(m_MainWindow, 70857, kTicketPrice);
    StaticThousands(m_MainWindow, 70855, m_nPot);
    StaticThousands(m_MainWindow, 70856, m_nWinnings);
}

void CLottery::OnDrawResult(const uint8_t* record, int size) {
    if (!record || size < 40) {
        g_Log.Write("lottery: result record of %d bytes refused (40 expected)", size);
        return;
    }
    std::memcpy(m_abyViewedNumbers, record + 16, kPicks + 1);
    std::memcpy(m_abyViewedWinners, record + 22, kRanks);
    int64_t pot = 0;
    std::memcpy(&pot, record + 28, 8);
    SetViewedPot(pot);
    std::memcpy(&m_nViewedDrawTime, record + 36, 4);
    if (!m_bWindowsBuilt) return;
    ShowWindow(m_ResultsWindow);
    for (int r = 0; r < kRanks; ++r) {
        StaticText(m_ResultsWindow, 70839 + r, m_aszTotals[r]);
        StaticNumber(m_ResultsWindow, 70843 + r, m_abyViewedWinners[r]);
        StaticText(m_ResultsWindow, 70847 + r, m_aszPerWinner[r]);
    }
}

void CLottery::OnGUIEvent(int event, int controlId, CGUIControl* control) {
    if (!control) return;
    CLottery& l = g_Lottery;
    const bool results = l.m_ResultsWindow.IsVisible();
    switch (controlId) {
    case 70858:
        if (!results) l.Purchase();
        break;
    case 70859:
        if (!results) l.ClearSelection();
        break;
    case 70860:
        if (!results) l.PickRandom();
        break;
    case 70861:
        if (l.HasDraw() && l.m_nWinnings > 0 && !results)
            ShowMessageBox(GetStringText(1120140), 70876, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        break;
    case 70862:
        if (!results && l.HasDraw()) l.SendClaim(2);
        break;
    case 70863:
        if (!results) {
            l.m_nViewedDraw = l.m_nCurrentDraw < 2 ? 1 : l.m_nCurrentDraw - 1;
            l.FillDrawSelector();
            l.RequestResult();
        }
        break;
    case kDrawSelector:
        if (event == 513) l.OnDrawSelected();
        break;
    case 70838:
        if (results) {
            if (CGUIComboBox* c = l.m_ResultsWindow.GetComboBox(kDrawSelector)) c->RemoveAllItems();
            l.m_ResultsWindow.RemoveTempControls();
            l.m_ResultsWindow.SetVisible(false);
            l.m_ResultsWindow.OnFocusOut();
        }
        break;
    case 1:
    case 70884:
        if (control->m_pDialog == &l.m_MainWindow && !results) {
            l.m_MainWindow.SetVisible(false);
            l.m_MainWindow.RemoveTempControls();
            l.m_MainWindow.OnFocusOut();
            l.Close();
        }
        break;
    default: break;
    }
}

bool CLottery::HandleGridClick(uint32_t msg, uintptr_t, intptr_t lp) {
    if (msg != 514) return true;
    const int px = static_cast<int16_t>(lp & 0xFFFF), py = static_cast<int16_t>((lp >> 16) & 0xFFFF);
    const int x = m_MainWindow.m_x, y = m_MainWindow.m_y;
    for (int n = 1; n <= kNumbers; ++n) {
        const int j = n - 1;
        const int left = x + m_anGridColumns[j % 6] + 54, top = y + m_anGridRows[j / 6] + 293;
        if (px >= left && px < left + 22 && py >= top && py < top + 22) {
            ToggleNumber(n);
            break;
        }
    }
    return true;
}

void CLottery::Render() {
    if (!m_bOpen || !g_pFontManager) return;
    jFontManager& fm = *g_pFontManager;
    SelectFontSlot(6);
    auto number = [&](int n, int px, int py, uint32_t colour) {
        char16_t t[kTextUnits];
        Decimal(t, n);
        fm.DrawText(px, py, t, 0x11001, 1.0f, colour, 255, 0xFF000000u);
    };
    if (!m_ResultsWindow.IsVisible() && m_MainWindow.IsVisible()) {
        const int x = m_MainWindow.m_x, y = m_MainWindow.m_y;
        for (int n = 1; n <= kNumbers; ++n) {
            const int j = n - 1;
            number(n, x + m_anGridColumns[j % 6] + 67, y + m_anGridRows[j / 6] + 293,
                   m_abySelection[j] ? 0xFFFF0000u : kWhiteLottery);
        }
        if (HasDraw()) {
            int k = 0;
            for (int n = 1; n <= kNumbers; ++n)
                if (m_abyMarks[n - 1] == 1 && k < kPicks) number(n, x + 313 + 30 * k++, y + 145, kWhiteLottery);
            for (int n = 1; n <= kNumbers; ++n)
                if (m_abyMarks[n - 1] == 2) number(n, x + 485, y + 145, kWhiteLottery);
        }
        for (int k = 0; k < kTickets; ++k)
            for (int i = 0; i < kPicks; ++i) {
                const int n = m_abyTickets[k][i];
                if (n <= 0) continue;
                const int mark = GetMark(n);
                const uint32_t colour = mark == 1 ? 0xFF75CC52u : mark == 2 ? 0xFF6AA6FFu : kWhiteLottery;
                number(n, x + 302 + 30 * i, y + 183 + 30 * k, colour);
            }
    } else if (m_abyViewedNumbers[0] > 0) {
        const CGUIComboBox* c = m_ResultsWindow.GetComboBox(kDrawSelector);
        if (!c || !c->m_bOpened) {
            const int x = m_ResultsWindow.m_x, y = m_ResultsWindow.m_y;
            for (int k = 0; k < kPicks; ++k) number(m_abyViewedNumbers[k], x + 103 + 30 * k, y + 78, kWhiteLottery);
            number(m_abyViewedNumbers[kPicks], x + 275, y + 78, kWhiteLottery);
        }
    }
    SelectFontSlot(0);
    fm.Flush();
}

void CLottery::BuildMainWindow() {
    CGUIDialog& d = m_MainWindow;
    jSprite* back = m_apSprite[MainBack];
    const int w = OverlayFrameWidth(back, 0), h = OverlayFrameHeight(back, 0);
    d.SetCallback(CLottery::OnGUIEvent);
    d.m_pBackgroundSprite = back;
    d.SetSize(w, h);
    d.SetLocation(50, 50);
    d.m_nCaptionHeight = 24;
    const struct {
        int id, x, y, sprite;
    } buttons[] = {{70858, 185, h - 73, PurchaseBtn}, {70862, w - 71, h - 73, ClearBtn}, {70860, 90, h - 109, RandomBtn},
                   {70859, 149, h - 109, ResetBtn},   {70861, w - 123, h - 73, ClaimBtn}, {70863, w - 140, 32, ResultsBtn},
                   {70884, w / 2 - 25, h - 33, CloseBtn}};
    for (const auto& b : buttons) d.AddButton(b.id, b.x, b.y, m_apSprite[b.sprite], 0, true);
    d.AddButton(1, w - 30, 7, &g_GUISprites[248], 0, true);
    const struct {
        int id, x, y;
    } statics[] = {{70854, 35, 38}, {70857, 100, h - 70}, {70855, w - 50, 82}, {70856, w - 140, h - 70}};
    for (const auto& s : statics) d.AddStatic(s.id, s.x, s.y, nullptr, 0, true);
    CGUIStatic* info = nullptr;
    if (d.AddStatic(70853, 30, 75, nullptr, 0, true, &info) && info) {
        info->m_width = 255;
        info->SetText(GetStringText(1120131));
    }
    for (int k = 0; k < kTickets; ++k) d.AddStatic(kFirstTicketStatic + k, 452, 178 + 30 * k, nullptr, 0, true);
    d.SetVisible(false);
    d.UpdateRects();
    AppendOverlayDialog(d);
}

void CLottery::BuildResultsWindow() {
    CGUIDialog& d = m_ResultsWindow;
    jSprite* back = m_apSprite[ResultsBack];
    d.SetCallback(CLottery::OnGUIEvent);
    d.m_pBackgroundSprite = back;
    d.SetSize(OverlayFrameWidth(back, 0), OverlayFrameHeight(back, 0));
    d.SetLocation(50, 50);
    d.m_nCaptionHeight = 24;
    for (int r = 0; r < kRanks; ++r)
        for (int c = 0; c < 3; ++c) d.AddStatic(70839 + r + 4 * c, 120 + 90 * c, 147 + 30 * r, nullptr, 0, true);
    CGUIComboBox* combo = nullptr;
    if (d.AddComboBox(kDrawSelector, 275, 10, 92, 15, nullptr, 0, 0, &combo) && combo) combo->SetVisible(true);
    d.AddButton(70838, 165, 275, m_apSprite[ResultsClose], 0, true);
    d.SetVisible(false);
    d.UpdateRects();
    AppendOverlayDialog(d);
}

void OnLotteryDrawInfo(const uint8_t* record, int size) { g_Lottery.OnDrawInfo(record, size); }
void OnLotteryDrawResult(const uint8_t* record, int size) { g_Lottery.OnDrawResult(record, size); }
