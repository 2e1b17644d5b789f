#pragma once
// TODO(objects): the local player's escape mark, which the escape command clears.
extern bool g_bMyPlayerEscapeMarkPending;
