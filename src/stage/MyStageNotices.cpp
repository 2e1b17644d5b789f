// The stage's notices: the notice record (481) with the boss gauge's on and off, the notice of
// a text, the countdown notice (541), and the NPC text overlay's start and per-frame step.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Monster.h"
#include "platform/Crt.h"
#include "protocol/CBossGauge.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

// Turns notice records into the stage's notice, boss gauge and countdown state, and runs the timed
// NPC text overlay. Local texts take the same path as records: ApplyCountdownNotice formats a
// string for ShowNoticeText, which packs it into a record for ApplyStageNotice. The overlay lives
// in m_NpcText: StartNpcText fills it from a table row, then UpdateNpcText counts it down, fades
// it and loads the following row. Times are kept in frames, 40 to one unit of a row's duration.
constexpr int kOwnNoticeFrames = 400, kFramesPerSecond = 40, kNoticeTextBytes = 256;
constexpr int kBossGaugeBars = 8;
constexpr int kFadeFrames = 20, kFadeStep = 12, kPortraitDelayedStep = 1, kPortraitStep = 13;

// The 256 text bytes of a record, as far as they go, to wide text.
std::u16string RecordText(const PKT_STAGE_NOTICE& record) {
    // One byte more than the record's text, zeroed, so a text that fills all 256 bytes is still
    // terminated.
    char text[kNoticeTextBytes + 1] = {};
    std::memcpy(text, record.Data() + 16, kNoticeTextBytes);
    char16_t wide[kNoticeTextBytes + 1] = {};
    AnsiToWide(wide, text, g_nCodePage, kNoticeTextBytes + 1);
    return wide;
}

// One fade step of an alpha while a notice of total frames runs with remaining frames left.
int Faded(int alpha, int remaining, int total, int step, int top) {
    // With total 400 the alpha rises while remaining is 400 to 381, holds from 380 to 20 and falls
    // from 19 down. A step of 12 over those 20 rising frames takes an alpha of 0 to 240. The rise
    // is tested first, so it wins where a short total makes the two spans overlap.
    if (remaining > total - kFadeFrames) return std::min(top, alpha + step);
    if (remaining < kFadeFrames) return std::max(0, alpha - step);
    return alpha;
}

// Copies a row into the overlay (the fields every start and continuation take).
void TakeRow(NpcTextState& s, const NpcTextEntry& row) {
    // A duration of 3 gives 120 frames. The total is kept beside the remaining count because Faded
    // needs both.
    s.nRemaining = s.nTotal = row.nDuration * kFramesPerSecond;
    std::memcpy(s.szText, row.szText, sizeof s.szText);
    s.szText[kStageTextChars - 1] = 0;
    s.byLayout = row.byLayout;
    s.wGroup = row.wGroup, s.wH = row.wH, s.wI = row.wI, s.wJ = row.wJ;
    s.wTheme = row.wTheme, s.wStage = row.wStage;
    s.nN = row.nN, s.nO = row.nO, s.nP = row.nP;
    s.nNext = row.nNext;
}

}  // namespace

const InDunEntry* MyStage::FindDungeonText(int id) const {
    for (const InDunEntry& e : m_vecDungeonText)
        if (e.nId == id) return &e;
    return nullptr;
}

// Reads the type at byte 12, the id at 14 and, for id -1, the text from 16. Types 1, 2, 5 and 6
// start a notice, 3 shows the boss gauge, 4 removes it, and others are ignored.
void MyStage::ApplyStageNotice(const PKT_STAGE_NOTICE& record) {
    const int type = record.Get<int16_t>(12), id = record.Get<int16_t>(14);
    switch (type) {
    case 1:
    case 2:
    case 5:
    case 6: {
        // The old notice is wiped before the id is looked up, so an id without a row leaves no
        // notice running and the input lock released.
        m_nStageNoticeAlpha = 0;
        m_nStageNoticeStyle = type == 1 ? 0 : (type == 5 ? 2 : 1);
        m_nStageNoticeTime = m_nStageNoticeLength = 0;
        m_bInputLock1 = 0;
        m_nStageNoticeId = id;
        m_nStageNoticeKind = type;
        if (id == -1) {
            m_nStageNoticeTime = m_nStageNoticeLength = kOwnNoticeFrames;
            m_szStageNoticeText = RecordText(record);
            return;
        }
        const InDunEntry* row = FindDungeonText(id);
        if (!row) return;
        m_nStageNoticeTime = m_nStageNoticeLength = row->nDuration * kFramesPerSecond;
        m_ptStageNoticeFocus[0] = row->anFocus[0];
        m_ptStageNoticeFocus[1] = row->anFocus[1];
        // Input is locked only when the row gives both focus coordinates; -1 in either means no
        // focus.
        if (row->anFocus[0] != -1 && row->anFocus[1] != -1) m_bInputLock1 = 1;
        return;
    }
    case 3: {
        if (!g_pProject) return;
        jObject_Monster* boss = nullptr;
        // Here the id is a monster's server id. Without an active monster of that id the gauge
        // stays as it was.
        for (jObject_Monster& m : g_pProject->m_Monsters)
            if (m.m_bActive && m.m_nServerId == id) {
                boss = &m;
                break;
            }
        if (!boss) return;
        if (!m_bBossGaugeShown) StartBossGauge(boss->m_nMaxHP, kBossGaugeBars);
        m_nBossGaugeId = id;
        m_bBossGaugeShown = 1;
        return;
    }
    case 4:
        m_bBossGaugeShown = 0;
        g_BossGauge.Free();
        return;
    default: return;
    }
}

// The type should be 1, 2, 5 or 6, the ones that use the text; 3 and 4 would act on the boss gauge
// instead.
void MyStage::ShowNoticeText(const std::u16string& text, int type) {
    PKT_STAGE_NOTICE record;
    record.Init();
    record.Set<int16_t>(12, static_cast<int16_t>(type));
    record.Set<int16_t>(14, -1);
    // Zeroed in full because all 256 bytes are copied into the record, whatever the text's length.
    char narrow[kNoticeTextBytes] = {};
    WideToAnsi(narrow, text.c_str(), g_nCodePage, kNoticeTextBytes);
    std::memcpy(record.Data() + 16, narrow, kNoticeTextBytes);
    ApplyStageNotice(record);
}

void MyStage::ApplyCountdownNotice(const PKT_BOSS_GAUGE& record) {
    const int32_t value = record.Get<int32_t>(12);
    // A value below 1 ends the countdown and re-arms it. For values 30, 29, 0, 30 the notice
    // appears at the first and the last; 29 is ignored because the countdown has already started.
    if (value < 1) {
        m_bCountdownStarted = m_bCountdownTold = 0;
        m_nCountdownTheme = -1;
        return;
    }
    if (m_bCountdownStarted) return;
    m_nCountdownTheme = g_nTheme;
    const char16_t* format = GetStringText(1015447);
    ShowNoticeText(FormatFilled(format ? format : u"", {int64_t{value}}), 5);
    if (!m_bCountdownTold) {
        const char16_t* told = GetStringText(1100106);
        g_SystemMsg.AddMsg(told ? told : u"", 100, 255, 100, 2000);
        m_bCountdownTold = 1;
    }
    m_bCountdownStarted = 1;
}

void MyStage::StartNpcText(int key, int step, int kind) {
    const NpcTextEntry* row = nullptr;
    for (const NpcTextEntry& e : m_vecNpcText)
        if (e.nKey == key && e.nStep == step) {
            row = &e;
            break;
        }
    if (!row) return;
    NpcTextState& s = m_NpcText;
    s.byKind = row->byKind;
    if (row->byKind != kind) return;
    if (kind == 1) s.nPortraitAlpha = 0;
    TakeRow(s, *row);
    s.nStepDelay = row->nStepDelay * kFramesPerSecond;
    s.nKey = key;
    s.nStep = step;
}

void MyStage::UpdateNpcText() {
    NpcTextState& s = m_NpcText;
    const bool here = s.wTheme == g_nTheme && s.wStage == g_nStage;
    // A row of step 1 or 2 with theme and stage -1 runs on whichever map the player is; other rows
    // count only on their own map.
    const bool anywhere = (s.nStep == 1 || s.nStep == 2) && s.wTheme == -1 && s.wStage == -1;
    if (s.nRemaining > 0 && (here || anywhere)) {
        bool counted = true;
        if (s.nStepDelay > 0) {
            ++s.nStepCounter;
            // The delay holds back the start, not each frame: with nStepDelay 80 the first 79
            // calls only count, and from the 80th on every call uses up a frame.
            counted = s.nStepCounter >= s.nStepDelay;
        }
        if (counted) {
            s.nTextAlpha = Faded(s.nTextAlpha, s.nRemaining, s.nTotal, kFadeStep, 255);
            --s.nRemaining;
            // The counter must return to 0 here, or the check before the continuation below would
            // hold the next row back.
            if (s.nStepDelay > 0 && s.nRemaining == 0) s.nStepCounter = 0;
        }
    }
    // The portrait of a row of kind 1 fades on its own.
    if (s.byKind == 1 && s.nRemaining > 0) {
        if (s.nStepDelay > 0) {
            if (s.nStepCounter >= s.nStepDelay) {
                s.nPortraitAlpha = Faded(s.nPortraitAlpha, s.nRemaining, s.nTotal, kPortraitDelayedStep, 255);
                --s.nRemaining;
                if (s.nRemaining == 0) s.nStepCounter = 0;
            }
        } else {
            s.nPortraitAlpha = Faded(s.nPortraitAlpha, s.nRemaining, s.nTotal, kPortraitStep, 255);
        }
    }
    // Continues only when the row names a follower, its time is used up and no delay is being
    // counted.
    if (s.nNext <= 0 || s.nRemaining >= 1 || s.nStepCounter >= 1) return;
    // The following row of the shown one continues the overlay.
    for (size_t i = 0; i < m_vecNpcText.size(); ++i) {
        const NpcTextEntry& e = m_vecNpcText[i];
        // The shown row is found again by key, group and text. The follower is then the next
        // element of the vector; nNext only says that there is one, so the table's order must be
        // kept.
        if (e.nKey != s.nKey || e.wGroup != s.wGroup || plat::WcsCmp(e.szText, s.szText) != 0) continue;
        if (i + 1 >= m_vecNpcText.size()) return;
        const NpcTextEntry& next = m_vecNpcText[i + 1];
        TakeRow(s, next);
        s.nStepDelay = next.nStepDelay;
        s.nStep = next.nStep;
        return;
    }
}
