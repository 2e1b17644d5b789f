#pragma once
// TODO(ui): the preview mode's running and reverse flags that the local player's ground move
// reads; the preview handlers replace this.
struct PreviewPending {
    bool bRunning = false;
    bool bReverse = false;
    bool bSlide = false;  // the knock-back slide still runs down in the preview
};
extern PreviewPending* g_pPreview;
