#pragma once
// The check box of a numbered group: a press unchecks the group, checks this one, reports 769
// and plays the selection sound; hovering some groups changes what is checked.
#include "gui/CGUICheckBox.h"

class CGUIRadioButton : public CGUICheckBox {
public:
    explicit CGUIRadioButton(CGUIDialog* dialog = nullptr);
    ~CGUIRadioButton() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    bool ContainsPoint(int x, int y) override;
    using CGUICheckBox::SetCheckedInternal;
    // With checked and clearGroup both set, the dialog unchecks the whole group first.
    virtual void SetCheckedInternal(bool checked, bool clearGroup, bool fromInput);

    int32_t m_nButtonGroup = 0;
};

// Whether radio button `id` of the dialog exists and is checked (false for a null dialog).
bool IsRadioChecked(const CGUIDialog* dialog, int id);

// The radio button of 71316-71321 (window 71300) that the mouse last entered; -1 for none.
extern int g_nHoveredRadioId;
// The manager's next mouse move: the hovered button of 71300 is unchecked again unless it was
// the selected one (checked before the mouse entered it, or pressed since); the mark clears.
void ReleaseHoveredRadio();
