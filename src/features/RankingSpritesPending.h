#pragma once
// TODO(features): the raid ranking and the Vaded Ezo ranking windows replace these; the
// dialog sprite start-up only calls their sprite loaders, which are counted until then.

class CADRaidRanking {
public:
    void LoadSprites() { ++m_nLoadSpritesCalls; }
    int m_nLoadSpritesCalls = 0;
    // The raid-ranking dialog 71965, appended to the GUI manager's list (FeatureDialogsPending.cpp).
    void Build();
};
// Set by the engine start; null until then.
extern CADRaidRanking* g_pADRaidRanking;

class CVadedEzoRanking {
public:
    void LoadSprites() { ++m_nLoadSpritesCalls; }
    int m_nLoadSpritesCalls = 0;
};
// The Vaded Ezo ranking and donation window; null while it does not exist.
extern CVadedEzoRanking* g_pVadedEzoRanking;
