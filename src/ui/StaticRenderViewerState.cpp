/*
 * Defines the shared equipment viewer pointer, which starts out null.
 */
#include "ui/StaticRenderViewerState.h"

EquipViewer* g_pEquipViewer = nullptr;
