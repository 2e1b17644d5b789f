#pragma once
// TODO(features): the feature windows, panels and mini-games replace this.

class CNoticeBox {
public:
    bool IsActive() const { return false; }
    void Update() {}
};
extern CNoticeBox g_NoticeBox;

class CMiniGame {
public:
    void Reset() { m_nKind = m_nPhase = -1; }
    int m_nKind = -1, m_nPhase = -1;
};
extern CMiniGame g_MiniGame;

void ReleaseDivination();
void ResetSoulEquipPanel();
void RecreateRankingDialogs();
void LoadFateWarSprites();
void LoadChaosWarSprites();
void LoadInfinityDungeonSprites();
void LoadDuelSprites();
bool RegisterWebCtrlClass();
// Cash shop payment page and the beginner guide, kept on the moved main window.
bool IsPaymentPageOpen();
void PlacePaymentPage();
void PlaceBeginnerGuide();
// Panels, dialogs and collections the game created (shutdown).
void DeleteFeaturePanels();
void ReleaseCollections();
void ReleaseGlobalDialogs();
void ReleaseYutBoard();
