// TODO(ui): stand-in of the costume preview's state.
#include "ui/CostumePreviewPending.h"

CostumePreview g_CostumePreview;
