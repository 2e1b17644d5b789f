#pragma once
// TODO(features): the wedding feature object. Until it is built it holds only the three
// costumes the stage dresses the couple in (groom dress, bride dress, bride hair accessory),
// and none is made, so no costume is worn.
#include "features/FeatureCallsPending.h"

class jSprite;
class jMotion;

class CWedding {
public:
    jSprite* m_pGroomSprite = nullptr;
    jMotion* m_pGroomMotion = nullptr;
    jSprite* m_pBrideSprite = nullptr;
    jMotion* m_pBrideMotion = nullptr;
    jSprite* m_pBrideAccSprite = nullptr;
    jMotion* m_pBrideAccMotion = nullptr;
    // The wedding's field messages (recorded).
    VD_FEATURE_CALL(CWedding, OnResult)
    VD_FEATURE_CALL(CWedding, ShowCard)
    VD_FEATURE_CALL(CWedding, FillMoneyList)
    VD_FEATURE_CALL(CWedding, OnStep)
    VD_FEATURE_CALL(CWedding, SetSchedule)
    VD_FEATURE_CALL(CWedding, ApplyInfo)
};
extern CWedding* g_pWedding;
