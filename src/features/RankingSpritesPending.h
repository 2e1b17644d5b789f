#pragma once
// TODO(features): the raid ranking window replaces this; the dialog sprite start-up only
// calls its sprite loader, which is counted until then.

class CADRaidRanking {
public:
    void LoadSprites() { ++m_nLoadSpritesCalls; }
    int m_nLoadSpritesCalls = 0;
    // The raid-ranking dialog 71965, appended to the GUI manager's list (FeatureDialogsPending.cpp).
    void Build();
};
// Set by the engine start; null until then.
extern CADRaidRanking* g_pADRaidRanking;
