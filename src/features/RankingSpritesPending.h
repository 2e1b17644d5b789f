#pragma once
// TODO(features): the Vaded Ezo ranking window replaces this; the dialog sprite start-up only
// calls its sprite loader, which is counted until then.

class CVadedEzoRanking {
public:
    void LoadSprites() { ++m_nLoadSpritesCalls; }
    int m_nLoadSpritesCalls = 0;
};
// The Vaded Ezo ranking and donation window; null while it does not exist.
extern CVadedEzoRanking* g_pVadedEzoRanking;
