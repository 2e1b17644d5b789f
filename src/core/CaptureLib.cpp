/*
 * Defines the shared pointer to the capture holder, null at start.
 */
#include "core/CaptureLib.h"

CCaptureLib* g_pCaptureLib = nullptr;
