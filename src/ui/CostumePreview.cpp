/*
 * Defines the shared preview state, initially off with nothing selected.
 */
#include "ui/CostumePreview.h"

CostumePreview g_CostumePreview;
