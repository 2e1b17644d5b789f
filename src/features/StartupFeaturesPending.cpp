// TODO(features): replaced by the panels and event windows.
#include "features/StartupFeaturesPending.h"

void InitPocketItemTable() {}
