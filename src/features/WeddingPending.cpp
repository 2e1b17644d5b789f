// TODO(features): replaced by the wedding feature.
#include "features/WeddingPending.h"

CWedding* g_pWedding = nullptr;
