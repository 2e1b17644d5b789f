#pragma once
// The rows by which particular windows change what particular buttons do: a press rule
// replaces the pressed look, a release rule runs before the click event and says whether it
// follows, a drag rule runs while a pressed button sees the mouse move, and one click hook
// runs just before every click event; a draw rule replaces the plain drawing. The toolkit keeps the plain button when no row is set.
#include <cstddef>
#include <cstdint>

class CGUIButton;

struct ButtonPressRule {
    int first, last;
    void (*hook)(CGUIButton&);
};
// What a release rule leaves to the button: the click event, or no event returning true or false.
enum class ButtonAfter { Event, TrueNoEvent, FalseNoEvent };
struct ButtonReleaseRule {
    int first, last;
    ButtonAfter (*hook)(CGUIButton&, uintptr_t wp, intptr_t lp);
};
// A draw rule replaces the plain drawing; (sx, sy) is the button's place on the screen.
struct ButtonDrawRule {
    int first, last;
    void (*routine)(CGUIButton&, int sx, int sy);
};
struct ButtonDragRule {
    int first, last;
    void (*hook)(CGUIButton&);
};

// The tables are kept by pointer (static tables of the registering code); null or 0 clears.
void SetButtonPressRules(const ButtonPressRule* rows, size_t count);
void SetButtonReleaseRules(const ButtonReleaseRule* rows, size_t count);
void SetButtonDragRules(const ButtonDragRule* rows, size_t count);
void SetButtonDrawRules(const ButtonDrawRule* rows, size_t count);
void SetButtonClickHook(void (*hook)(CGUIButton&));

// The first row holding the id, null when none.
const ButtonPressRule* FindButtonPressRule(int id);
const ButtonReleaseRule* FindButtonReleaseRule(int id);
const ButtonDragRule* FindButtonDragRule(int id);
const ButtonDrawRule* FindButtonDrawRule(int id);
void RunButtonClickHook(CGUIButton& button);
