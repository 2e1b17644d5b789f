// TODO(features): the feature objects' recorded calls.
#include "stage/StageAppliersPending.h"

WeddingPreviewPending g_WeddingPreview;
VLKeeperStatePending g_VLKeeperState;
