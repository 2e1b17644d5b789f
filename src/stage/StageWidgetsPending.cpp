// TODO(features), TODO(game), TODO(stage), TODO(ui): replaced by each widget's own draw.
#include "stage/StageWidgetsPending.h"

namespace {
int g_anCalls[static_cast<int>(StageWidget::Count)] = {};
}

void DrawStageWidgetPending(StageWidget widget) { ++g_anCalls[static_cast<int>(widget)]; }

int StageWidgetCallsPending(StageWidget widget) { return g_anCalls[static_cast<int>(widget)]; }

void ResetStageWidgetsPending() {
    for (int& n : g_anCalls) n = 0;
}
