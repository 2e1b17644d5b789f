#pragma once
// The two-state button: a press inside toggles it and reports 1025 at once; its sprite frame
// follows the checked flag, with the looks and refusals particular windows give their ids.
#include "gui/CGUIButton.h"

class CGUICheckBox : public CGUIButton {
public:
    explicit CGUICheckBox(CGUIDialog* dialog = nullptr);
    ~CGUICheckBox() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void UpdateRects() override;
    bool ContainsPoint(int x, int y) override;
    void Render() override;
    // Stores the flag; no event (the events come from the mouse).
    virtual void SetCheckedInternal(bool checked, bool fromInput);

    void SetChecked(bool checked) { SetCheckedInternal(checked, false); }
    bool GetChecked() const { return m_bChecked; }

    bool m_bChecked = false;
    RECT m_rcBox{0, 0, 0, 0};   // the square at the left, as tall as the control
    RECT m_rcText{0, 0, 0, 0};  // right of the box
};

// The option dialog and its sound switches and volume sliders.
constexpr int kOptionDialogId = 17026;
constexpr int kOptionMusicCheck = 17017, kOptionEffectCheck = 17019;
constexpr int kOptionMusicSlider = 17016, kOptionEffectSlider = 17018, kOptionBothSlider = 17033;
// Whether check box `id` of the option dialog is checked; true while the dialog or the box is
// missing, as the options stood before the dialog existed.
bool IsOptionChecked(int id);
