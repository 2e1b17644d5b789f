#pragma once
// The NPC dialog's gamble buttons (49190, 49194-49203, 49335 with a charged item; 49191-49193
// by kind), its typed-answer prompt (49250) and the extra answer 14924.
class CGUIControl;

void OnNpcGambleChargeStart(int controlId);
void OnNpcGambleStart(int controlId);
void OnNpcInputPrompt();
void OnNpcNoticeAnswer();
