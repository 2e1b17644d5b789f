#pragma once
// TODO(features): the ceremony panel itself (its phases, answers, previews and drawing)
// replaces this; the dialog build only needs its sprites and its dialog 49218.
class CGUIDialog;

class CEventCeremonyPanel {
public:
    // Loads the panel's sprite slots 495-499.
    static void LoadSprites();
    // Builds dialog 49218 (hidden) and appends it to the GUI manager's dialog list.
    static void CreateDialog();
};
extern CGUIDialog g_Dialog49218;
