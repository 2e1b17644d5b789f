#pragma once
// TODO(features): the trade partner's preview panel. The least behaviour keeps the player it
// was handed and the preview object the panel draws (null until the panel builds one).
class jObject_Player;

class TradePreviewPanel {
public:
    static void SetPreview(jObject_Player* player) { s_pShown = player; }
    static jObject_Player* Shown() { return s_pShown; }
    static jObject_Player* PreviewObject() { return s_pPreviewObject; }
    static inline jObject_Player* s_pShown = nullptr;
    static inline jObject_Player* s_pPreviewObject = nullptr;
};
