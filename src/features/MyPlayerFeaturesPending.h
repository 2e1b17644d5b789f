#pragma once
// TODO(features): the event and war windows that the local player reads; the feature windows
// replace these.
#include <cstdint>

