#pragma once
// The text-and-picture control and the slot control. The toolkit builds their fields, text
// setters, edges and mouse leave; their drawing and mouse rules by control id belong to the
// slot-and-static game code.
#include <cstddef>
#include <cstdint>

#include "gui/CGUIControl.h"

class CGUIStatic : public CGUIControl {
public:
    // The text buffer, terminator included: at most 1023 characters are kept.
    static constexpr int kTextChars = 1024;
    // The caption that SetTextAutoSize measures keeps at most 511 characters.
    static constexpr int kAutoSizeChars = 512;
    // The row value a static of the skill-learning list shows keeps at most 511 characters.
    static constexpr int kRowValueChars = 512;

    explicit CGUIStatic(CGUIDialog* dialog = nullptr);
    ~CGUIStatic() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    // Clears the hover marks; a static in state 2 or 3 returns to state 1.
    void OnMouseLeave() override;
    // Left and top edges inside, right and bottom edges outside.
    bool ContainsPoint(int x, int y) override;
    void Render() override;

    // Copies the text, cut at 1023 characters so it never runs past the buffer; null empties it.
    // Always true.
    bool SetText(const char16_t* text);
    const char16_t* GetText() const { return m_szText; }
    // The band the wrapped caption is centred in, then the text.
    void SetTextInBand(int top, int bottom, const char16_t* text);
    // The caption, then a size that wraps it at the dialog's width less 40 in 15-pixel lines.
    bool SetTextAutoSize(const char16_t* text);
    // Statics 30036-30041: one field of the row selected in the dialog's skill-learning list.
    void DrawSelectedRowValue();

    // The game fills the row value of a static (false: no row selected or no value for this
    // id); `out` holds `cap` characters and the filler never writes past it.
    using RowValueFiller = bool (*)(const CGUIStatic& s, char16_t* out, size_t cap);
    static RowValueFiller s_pfnSelectedRowValue;
    // Copies at most cap - 1 characters and terminates (null copies nothing): the static's
    // texts are cut, never run past their buffers.
    static void CopyCut(char16_t* out, size_t cap, const char16_t* text);

    // The button-like display state: 0 off, 1 normal, 2 highlighted, 3 pressed. Named apart from
    // the base's m_nState, which is the sprite frame the control draws.
    int32_t m_nButtonState = 0;
    // A value game code keeps on the control (a kind, a choice, a first frame).
    int32_t m_nValue = 0;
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
    // Left and top edges inside, right and bottom edges outside.
    bool ContainsPoint(int x, int y) override;
    void Render() override;

    // What the slot shows and where it comes from; the count and the enabled flag stay.
    // (-1, -1, -1) empties it.
    void SetSlot(int id, int page, int index);
    // The same, and the count some slots print.
    void SetSlotWithCount(int id, int page, int index, int count);
    // The same, and the flag slots 70762-70770 draw their icon in colour by.
    void SetSlotEx(int id, int page, int index, int count, bool enabled);

    // The content id (below 1: empty), its source page and its index in that page. The source
    // fields are named apart from the base's m_nIndex, the control's place in its dialog.
    int32_t m_nShownId = -1;
    int32_t m_nSourcePage = -1, m_nSourceIndex = -1;
    int32_t m_nCount = -1;
    bool m_bCountFlag = false;  // the enabled flag of slots 70762-70770
};
