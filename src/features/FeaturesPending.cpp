// TODO(features): replaced by the feature windows.
#include "features/FeaturesPending.h"

CNoticeBox g_NoticeBox;
CMiniGame g_MiniGame;
CYutNori g_YutNori;

void ReleaseDivination() {}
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

