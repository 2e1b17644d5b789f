// TODO(features): replaced by the feature windows.
#include "features/FeaturesPending.h"

#include "features/CTraGrEvent.h"
#include "features/CWedding.h"
#include "features/MonsterDictionary.h"
#include "features/vlkeeper/CVLKeeper.h"

CMiniGame g_MiniGame;
CYutNori g_YutNori;

void LoadFateWarSprites() {}
void LoadDuelSprites() {}
void DeleteFeaturePanels() {
    DeleteTraGrEvent();
    DeleteWedding();
    DeleteVLKeeper();
}
void ReleaseCollections() {}
void ReleaseGlobalDialogs() { g_MonsterDictionary.Clear(); }
void ReleaseYutBoard() {}

void CYutNori::ResetBoard() {
    m_nBoardState = 0;
    m_nGauge = 0;
    m_bGaugeRising = m_bGaugeRunning = 0;
    m_nGaugeTarget = 0;
    m_nAnimCountdown = -1;
    for (Stick& s : m_aSticks) s = Stick{};
    m_nThrowResult = -1;
    m_nPieceCell = 0;
    m_nPieceShownCell = 0;
    for (int i = 0; i < 5; ++i) m_anItemCell[i] = m_anItemShownCell[i] = 0;
}
