#pragma once
// The text-and-picture control and the slot control. The toolkit builds the static's caption
// sizing and its mouse leave; the rest of both belongs to the slot-and-static game code.
#include "gui/CGUIControl.h"

class CGUIStatic : public CGUIControl {
public:
    static constexpr int kTextChars = 512;

    explicit CGUIStatic(CGUIDialog* dialog = nullptr);
    ~CGUIStatic() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void OnMouseLeave() override;
    bool ContainsPoint(int x, int y) override;
    void Render() override;

    // Copies at most 511 characters; null empties the caption.
    void SetText(const char16_t* text);
    const char16_t* GetText() const { return m_szText; }
    // The caption, then a size that wraps it at the dialog's width less 40 in 15-pixel lines.
    bool SetTextAutoSize(const char16_t* text);

    int32_t m_nButtonState = 0;
    char16_t m_szText[kTextChars] = {};
    // The caption is centred vertically in this band of the dialog, in this colour.
    int32_t m_nTextTop = 8;
    int32_t m_nTextBottom = 53;
    uint32_t m_dwTextColor = 0xFFFFFFFFu;
};

class CGUISlot : public CGUIControl {
public:
    explicit CGUISlot(CGUIDialog* dialog = nullptr);
    ~CGUISlot() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    bool ContainsPoint(int x, int y) override;
    void Render() override;

    // What the slot shows with its source page and index, a count and the count's flag (the
    // recycle window marks a material the player holds enough of).
    void SetSlotCount(int id, int page, int index, int count, bool flag);

    int32_t m_nShownId = 0;  // the slot value: what the slot shows (for an item buff, the item id)
    int32_t m_nSourcePage = -1, m_nSourceIndex = -1;
    int32_t m_nCount = -1;
    bool m_bCountFlag = false;
};
