#pragma once
// TODO(ui): the interface's remaining windows replace this.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "platform/Window.h"
#include "gui/GuiEvents.h"

// The sound option of the option dialog and the saved option data; on by default.
extern bool g_bSoundOption;
