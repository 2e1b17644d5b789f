// TODO(features): replaced by the wedding feature.
#include "features/WeddingPending.h"

#include "media/CParticleManager.h"

CWedding* g_pWedding = nullptr;

CWedding::~CWedding() { delete m_pFireworks; }
