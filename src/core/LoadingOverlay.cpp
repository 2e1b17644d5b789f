/*
 * Defines the shared overlay pointer, which starts out null.
 */
#include "core/LoadingOverlay.h"

jObject* g_pLoadingOverlay = nullptr;
