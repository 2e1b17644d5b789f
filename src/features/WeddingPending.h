#pragma once
// TODO(features): the wedding feature object. Until it is built it holds only the three
// costumes the stage dresses the couple in (groom dress, bride dress, bride hair accessory)
// and the money list's values, and none is made, so no costume is worn and no list is shown.
#include <cstdint>

#include "features/FeatureCallsPending.h"

class jSprite;
class jMotion;
class jObject_Player;
class CParticleManager;

class CWedding {
public:
    CWedding() = default;
    ~CWedding();
    CWedding(const CWedding&) = delete;
    CWedding& operator=(const CWedding&) = delete;
    // TODO(features): what the couple page hands over: its number and whether the partner is on
    // a channel now.
    uint8_t m_bCoupleFlag = 0;
    int32_t m_nCoupleNumber = 0;
    jSprite* m_pGroomSprite = nullptr;
    jMotion* m_pGroomMotion = nullptr;
    jSprite* m_pBrideSprite = nullptr;
    jMotion* m_pBrideMotion = nullptr;
    jSprite* m_pBrideAccSprite = nullptr;
    jMotion* m_pBrideAccMotion = nullptr;
    // The money list: the couple's names, the total (shown while the flag is set), the page
    // flags (the last page whose flag is 1 is shown; page 5 uses four rows) and the rows.
    struct MoneyRow {
        char szFirst[20];  // client code page, not always terminated
        char szSecond[20];
        int64_t nAmount;
    };
    static constexpr int kMoneyPages = 6, kMoneyRows = 10;
    char16_t m_szFirstName[20] = {};
    char16_t m_szSecondName[20] = {};
    bool m_bTotalShown = false;
    int64_t m_nTotalMoney = 0;
    uint8_t m_abyPageShown[kMoneyPages] = {};
    MoneyRow m_aMoneyRows[kMoneyPages][kMoneyRows] = {};
    int64_t GetTotalMoney() const { return m_nTotalMoney; }
    // The ceremony's two partner previews (either may be missing, not owned here), the two
    // timers and the fireworks the ceremony's end starts (owned).
    jObject_Player* m_pCeremonyFirst = nullptr;
    jObject_Player* m_pCeremonySecond = nullptr;
    int m_anCeremonyTimer[2] = {};
    CParticleManager* m_pFireworks = nullptr;
    // The wedding's field messages (recorded).
    VD_FEATURE_CALL(CWedding, OnResult)
    VD_FEATURE_CALL(CWedding, ShowCard)
    VD_FEATURE_CALL(CWedding, FillMoneyList)
    VD_FEATURE_CALL(CWedding, OnStep)
    VD_FEATURE_CALL(CWedding, SetSchedule)
    VD_FEATURE_CALL(CWedding, ApplyInfo)
};
extern CWedding* g_pWedding;
