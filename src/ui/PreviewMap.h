#pragma once
// The character preview: its maps, and whether a preview is running (one of its two dialogs is
// up on one of those maps). While it runs, dialogs refuse to open.

// Theme 1 with stage 91-96, or theme 64 with stage 91.
bool IsPreviewMap();
// Dialog 100001 or 100101 visible, and IsPreviewMap.
bool IsInPreview();
