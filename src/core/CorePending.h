#pragma once
// TODO(core): the monitor window, system report, word filter, system messages and model
// path tables of the core services replace this.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CMonitorWnd.h"
#include "core/CSystemReport.h"

#include "core/CSystemMsg.h"


