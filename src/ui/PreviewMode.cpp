/*
 * Defines the shared preview pointer, null while no preview exists.
 */
#include "ui/PreviewMode.h"

PreviewMode* g_pPreview = nullptr;
