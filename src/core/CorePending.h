#pragma once
// TODO(core): the monitor window, system report, word filter, system messages and model
// path tables of the core services replace this.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CMonitorWnd.h"
#include "core/CSystemReport.h"

// Word arrays of the chat and name filters (64-byte entries).
constexpr int kFilterWordCount = 30000;
std::vector<std::string>& ChatWordArray();
std::vector<std::string>& NameWordArray();
void BuildChatFilterList();
void BuildNameFilterList();

#include "core/CSystemMsg.h"


