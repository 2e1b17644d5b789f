#pragma once
// TODO(ui): the item use that opens a box item fills the content list dialog 50526 shows
// (seven rows of three item ids); until then it stays empty.
#include <cstdint>

constexpr int kBoxContentEntries = 21;
extern int32_t g_anBoxContentPending[kBoxContentEntries];
