// TODO(stage): replaced by the stage's own notice of a text.
#include "protocol/StageNoticePending.h"

StageNoticeRequestPending g_StageNoticePending;

void ShowStageNoticeText(const std::u16string& text, int type) {
    g_StageNoticePending.text = text;
    g_StageNoticePending.type = type;
    ++g_StageNoticePending.count;
}
