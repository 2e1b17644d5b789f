#pragma once
// The trade partner's preview panel: it keeps the player it was handed when a trade opens. The
// preview object it would draw is made by no window of the game, so it stays null and the
// trade's preview rebuild finds none to fill.
class jObject_Player;

class TradePreviewPanel {
public:
    static void SetPreview(jObject_Player* player) { s_pShown = player; }
    static jObject_Player* Shown() { return s_pShown; }
    static jObject_Player* PreviewObject() { return s_pPreviewObject; }
    static inline jObject_Player* s_pShown = nullptr;
    static inline jObject_Player* s_pPreviewObject = nullptr;
};
