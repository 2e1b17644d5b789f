#pragma once
// TODO(protocol): the field handlers replace these values the toolkit reads.

// Raised by the field handlers on the special map of theme 77: no control shows a hover look.
extern bool g_bMapModeNoHover;
