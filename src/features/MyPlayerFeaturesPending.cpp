// TODO(features): replaced by the feature windows.
#include "features/MyPlayerFeaturesPending.h"

