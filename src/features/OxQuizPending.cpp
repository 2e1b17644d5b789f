// TODO(features): replaced by the OX quiz event object.
#include "features/OxQuizPending.h"

COxQuiz* g_pOxQuiz = nullptr;
