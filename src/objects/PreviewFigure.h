#pragma once
// The interface's preview figures rebuilt from a record, as the character view and the
// messenger's friend profile rebuild theirs.
#include <cstdint>

class jObject_Player;

// Reset, then the body's avatar sprite and motion; kind 1001, in use and shown, so that the
// pieces it is dressed in follow it into its window; looping action 0 from frame 0 at
// (100, 100), where the dressing places the pieces.
void RestartPreviewFigure(jObject_Player& p, int32_t body);
// The seven look bytes the records carry in this order: attributes 66 and 67, the job, then
// attributes 69, 71, 72 and 73.
void SetPreviewLooks(jObject_Player& p, const uint8_t* looks);
