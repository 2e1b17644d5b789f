#pragma once
// Daily missions: the last mission message of the field server (three missions of the daily
// mission table, their done marks and the bonus state), the notice banner that slides over the
// top of the screen when new missions arrive or all are done, the mission page of the quest
// window, progress reports by mission kind, and the reward dialog's token tiers.
#include <cstdint>
#include <string>

class CDailyMission {
public:
    static constexpr int kRecordBytes = 40;
    static constexpr int32_t kTokenItem = 8990157;
    static constexpr int kRewardDialog = 24100;

    CDailyMission();

    void Clear();
    bool AllDone() const;
    // The mission's text by its record's kind; the short form is the banner's, the long one the
    // quest page's. An unknown id gives the empty text.
    std::u16string GetMissionText(int index, bool shortForm) const;
    // The banner's line: the first `parts` short texts, each but the last followed by five
    // spaces (the bullets stand where each part begins).
    std::u16string NoticeLine(int parts) const;
    bool HasMissionOfKind(int kind) const;
    void ReportProgress(int kind);
    int CountTokens(int32_t itemId);
    void UpdateTokenCount();
    void OpenRewardDialog();
    void CloseRewardDialog(bool cancel);
    void ConfirmReward();
    void Update();
    void DrawNotice();
    void DrawQuestPanel();
    // The field server's mission message (exactly 40 bytes): stored for a player above level
    // 10 off the excluded maps, else the missions are cleared; may start the banner.
    void OnMissions(const uint8_t* record, int size);

    int32_t MissionId(int index) const;
    uint8_t Done(int index) const { return index >= 0 && index < 3 ? m_abRecord[36 + index] : 0; }
    uint8_t BonusState() const { return m_abRecord[39]; }

    uint8_t m_abRecord[kRecordBytes] = {};
    uint8_t m_bPageShown = 0;
    int m_nSelectedTier = 0;
    uint8_t m_bRewardOpen = 0;
    int m_nNoticeState = 0;
    uint32_t m_dwStateStart = 0;
    uint32_t m_dwPhaseStart = 0;
    float m_fTitleAlpha = 0.0f;
    float m_fLineAlpha = 0.0f;
    float m_fFade = 0.0f;
    int m_nTokenCount = 0;
    uint32_t m_dwStateDuration = 0;
    uint32_t m_dwElapsed = 0;
    int m_nBackFrame = -1;
    int m_nBannerY = 0;
    uint32_t m_dwBannerBase = 0;
    float m_fSpeed = 0.0f;

private:
    bool Running() const;
    void StepBanner(uint32_t now);
};

extern CDailyMission g_DailyMission;
// Set when a mission message arrives with no mission done; the next running one announces.
extern uint8_t g_bDailyMissionLatch;
