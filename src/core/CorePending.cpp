// TODO(core): replaced by the core services.
#include "core/CorePending.h"

#include <atomic>

#include "core/CLog.h"


