#pragma once
// TODO(stage): the stage notice of a text (MyStage::ShowNoticeText) until the stage's notices
// are built: the text and type are kept for the stage to show.
#include <string>

struct StageNoticeRequestPending {
    std::u16string text;
    int type = 0;
    int count = 0;
};
extern StageNoticeRequestPending g_StageNoticePending;

// Shows a wide text as a stage notice of the type (the text goes into the notice record in
// the client code page).
void ShowStageNoticeText(const std::u16string& text, int type);
