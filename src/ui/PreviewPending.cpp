// TODO(ui): replaced by the preview handlers.
#include "ui/PreviewPending.h"

PreviewPending* g_pPreview = nullptr;
