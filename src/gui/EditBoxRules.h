#pragma once
// What Enter does in particular edit boxes: a rule's `enter` runs on the key (with the IME's
// target buffer, null when none), `afterEnter` once the composition is cleared. Without a rule
// Enter only clears the composition.
#include <cstddef>

class CGUIIMEEditBox;
class CGUITextBuffer;

struct EditBoxEnterRule {
    int id;
    void (*enter)(CGUIIMEEditBox& box, CGUITextBuffer* target);
    void (*afterEnter)(CGUIIMEEditBox& box);
};

// The table is kept by pointer (a static table of the registering code); null or 0 clears.
void SetEditBoxEnterRules(const EditBoxEnterRule* rows, size_t count);
const EditBoxEnterRule* FindEditBoxEnterRule(int id);
