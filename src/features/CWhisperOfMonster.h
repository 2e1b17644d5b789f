#pragma once
// The WhisperOfMonster event: players gather in lobby maps, are moved to battle maps, split
// into sides, score for two factions and are ranked. One object keeps the phase the server
// names, the side and attack rules other code asks, the event's windows, its guide sequence
// and its HUD.
#include <cstdint>

#include "features/WhisperOfMonsterMaps.h"
#include "gui/CGUIDialog.h"

class CGUIControl;
class jMotion;
class jObject;
class jSprite;


class CWhisperOfMonster {
public:
    static constexpr int kStateLength = 20, kFinalScoreLength = 20, kBonusLength = 20, kRankingLength = 140;
    static constexpr int kResultLength = 748, kJoinAnswerLength = 20, kGuardianLength = 24, kPunishLength = 20;
    static constexpr int kRankEntries = 5, kResultEntries = 30, kNameBytes = 20, kEntryBytes = 24;
    static constexpr int kJoinDialog = 70660, kChannelDialog = 70664, kHostResultDialog = 70667;
    static constexpr int kResultDialog = 70673, kExplanationDialog = 70680;
    static constexpr int kRemoteSlots = 250;
    static constexpr int kGuardianEffect = 2738;

    CWhisperOfMonster();
    ~CWhisperOfMonster();
    CWhisperOfMonster(const CWhisperOfMonster&) = delete;
    CWhisperOfMonster& operator=(const CWhisperOfMonster&) = delete;

    // Resources and windows, once from the resource-loading scene; Release undoes them.
    void LoadResources();
    void Release();
    // The play values back to their start.
    void ResetPlay();

    // Sides and rules.
    bool IsMonsterPlayer() const;
    bool IsMonsterTeam() const;
    bool IsInputLocked() const;
    bool CanAttack(uint8_t attackerKind, uint8_t attackerSide, uint8_t targetKind, uint8_t targetSide,
                   uint8_t targetProtected) const;
    void ClearTarget();
    void OnLButtonDown(int, int, int, int, int, int) {}

    // Server messages: each takes the received record (the whole record, what did not arrive 0).
    void OnStateMsg(const uint8_t* record, int size);
    void OnFinalScoreMsg(const uint8_t* record, int size);
    void OnBonusScoreMsg(const uint8_t* record, int size);
    void OnRankingMsg(const uint8_t* record, int size);
    void OnResultMsg(const uint8_t* record, int size);
    void OnJoinAnswerMsg(const uint8_t* record, int size);
    void OnGuardianMsg(const uint8_t* record, int size);
    void OnPunishTargetMsg(const uint8_t* record, int size);
    void ShowExplanation();
    // Requests.
    void SendResultAck(uint8_t value);
    void SendJoin(uint8_t page, uint8_t slot);
    void SendGuardianRequest(double x, double y);

    // Windows and the entry icon.
    void OnMouseMove(int x, int y);
    void OnIconClick();
    static void OnGUIEvent(int event, int controlId, CGUIControl* control);
    void HideResultWindow();
    void HideHostResultWindow();
    bool IsHostResultCheckBoxChecked();
    bool IsResultCheckBoxChecked();
    void CenterWindows();

    // The guide sequence: kind 0-4 with its first message frame.
    void StartGuide(int kind, int messageFrame);
    void UpdateGuide();
    void DrawGuide();

    // HUD, timers and event skills.
    void Update();
    void Draw();
    void DrawMyScore();
    void UseMonsterSkill();
    void UpdatePunishMarker();
    void DrawScoreBoard();
    void DrawLobbyTimer();
    void DrawCountdown();
    void DrawBonusScore();
    // The colour of a running timer of s seconds.
    static uint32_t TimerColour(int seconds);

    // Message image values (little-endian ints of the kept wire records).
    int32_t FinalScoreA() const;
    int32_t FinalScoreB() const;
    int32_t BonusPoints() const;
    int32_t OwnScore() const;
    int32_t OwnRank() const;
    int32_t RankScore(int i) const;

    // Entry icon.
    jSprite* m_pIconSprite = nullptr;
    jMotion* m_pIconMotion = nullptr;
    jObject* m_pIconObj = nullptr;
    int m_nIconFrame = 0;
    uint8_t m_bIconHover = 0;
    // Start and end directions.
    jSprite* m_pStartSprite = nullptr;
    jMotion* m_pStartMotion = nullptr;
    jObject* m_pStartObj = nullptr;
    jSprite* m_pEndSprite = nullptr;
    jMotion* m_pEndMotion = nullptr;
    jObject* m_pEndObj = nullptr;
    int m_nDirectionAlpha = 255;
    // The five windows.
    CGUIDialog m_JoinDialog{kJoinDialog}, m_ChannelDialog{kChannelDialog}, m_HostResultDialog{kHostResultDialog};
    CGUIDialog m_ResultDialog{kResultDialog}, m_ExplanationDialog{kExplanationDialog};
    // HUD sprites.
    jSprite* m_pGuidePointerSprite = nullptr;
    jSprite* m_pGuideMessageSprite = nullptr;
    jSprite* m_pNumberSprite = nullptr;
    jSprite* m_pScoreSprite = nullptr;
    jSprite* m_pTaehwaWinSprite = nullptr;
    jSprite* m_pSkeletonWinSprite = nullptr;
    jSprite* m_pPanelSprite = nullptr;
    jSprite* m_pTimeSprite = nullptr;
    jSprite* m_pTimeSprite2 = nullptr;
    jSprite* m_pMonsterSkillSprite = nullptr;
    jSprite* m_pBonusSprite = nullptr;
    jSprite* m_pCoolSprite = nullptr;
    // Guardian skill icon and punishment marker.
    jSprite* m_pGuardianSprite = nullptr;
    jMotion* m_pGuardianMotion = nullptr;
    jObject* m_pGuardianObj = nullptr;
    jSprite* m_pPunishSprite = nullptr;
    jMotion* m_pPunishMotion = nullptr;
    jObject* m_pPunishObj = nullptr;

    uint8_t m_nPhase = 0;
    uint8_t m_nSubState = 0;
    int32_t m_nCountdown = 0;
    uint8_t m_bCountdownRunning = 0;
    uint8_t m_bCountdownShortened = 0;
    int32_t m_nBattleSeconds = 0;
    int32_t m_nLobbySeconds = 0;
    int32_t m_nBonusSteps = 0;
    uint8_t m_bCameraFollow = 0;
    // Guide sequence.
    int32_t m_nGuideCounter = 0;
    int32_t m_nGuideKind = 0;
    int32_t m_nGuideStep = 0;
    int32_t m_nGuidePointerX = 0;
    int32_t m_nGuideSubStep = 0;
    uint8_t m_bGuideRunning = 0;
    int32_t m_nGuideMessage = -1;
    // Guardian skill.
    uint8_t m_bGuardianActive = 0;
    uint32_t m_dwGuardianStart = 0;
    int32_t m_nGuardianStep = 60;
    // Side-1 skill.
    uint8_t m_bMonsterSkillCooling = 0;
    uint32_t m_dwMonsterSkillStart = 0;
    int32_t m_nMonsterSkillStep = 15;
    int32_t m_nPunishedId = -1;
    int32_t m_nSubState3Timer = 0;
    // Images of the last 1017, 1018 and 1019 as on the wire.
    uint8_t m_abFinalScore[kFinalScoreLength] = {};
    uint8_t m_abBonus[kBonusLength] = {};
    uint8_t m_abRanking[kRankingLength] = {};
    // Result of 1020.
    int32_t m_nOwnRank = 0;
    char16_t m_szOwnName[kNameBytes + 1] = {};
    int32_t m_nOwnScore = 0;
    int32_t m_nResultValue1 = 0, m_nResultValue2 = 0;
    int16_t m_sResultValue3 = 0;

private:
    void StartDirection();
    void BuildWindows();
    void ReleaseWindows();
    void CloseWindow(CGUIDialog& dialog);
    void DrawDigits(jSprite* sprite, int seconds, int x, int y, uint32_t colour);
};

extern CWhisperOfMonster g_WhisperOfMonster;
