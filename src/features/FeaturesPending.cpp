// TODO(features): replaced by the feature windows.
#include "features/FeaturesPending.h"

CNoticeBox g_NoticeBox;
CMiniGame g_MiniGame;
CYutNori g_YutNori;

void ReleaseDivination() {}
void ResetSoulEquipPanel() {}
void RecreateRankingDialogs() {}
void LoadFateWarSprites() {}
void LoadChaosWarSprites() {}
void LoadInfinityDungeonSprites() {}
void LoadDuelSprites() {}
bool RegisterWebCtrlClass() { return true; }
bool IsPaymentPageOpen() { return false; }
void PlacePaymentPage() {}
void DeleteFeaturePanels() {}
void ReleaseCollections() {}
void ReleaseGlobalDialogs() {}
void ReleaseYutBoard() {}

int g_nCharacterListBonusCalls = 0;
void UpdateCharacterListBonus(const uint8_t* list, int length) {
    if (list && length > 0) ++g_nCharacterListBonusCalls;
}

int g_nEventRateDraws = 0;
void DrawEventRates(int, int) { ++g_nEventRateDraws; }
