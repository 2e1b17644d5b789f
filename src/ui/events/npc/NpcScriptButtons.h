#pragma once
// The NPC dialog's script buttons and the flows they start; each returns false for an id it
// does not own.
#include <cstdint>
#include <initializer_list>
#include <string>

class CGUIControl;

// The event counter the field server sets (shown by one information button).
extern int32_t g_nNecoEventCount;

bool OnNpcScriptButton(int controlId, CGUIControl*& control);
bool OnNpcButtonFlow(int controlId, CGUIControl*& control);
// The dispatcher's rows of the NPC dialog (49001-49499), of the answers 37652-38069, of the
// exchange window and of the service answers outside those blocks.
void OnNpcDialogEvent(int event, int controlId, CGUIControl*& control);
void OnNpcAnswerEvent(int event, int controlId, CGUIControl*& control);
void OnExchangeWindowEvent(int event, int controlId, CGUIControl*& control);
void OnServiceAnswerEvent(int event, int controlId, CGUIControl*& control);

// Buttons 49291 and 49315: the guide-item exchange page of the event window (dialog 24100).
void OpenGuideItemExchange(bool newKind);
// Whether every named activity counter (1-6) of the local player is 0.
bool ActivityCountersClear(std::initializer_list<int> counters);
// The warp request to a place without writing the pending target (fee 0, argument 1).
void SendWarpRecord(int theme, int stage, int x, int y);
// Shows the information or question box of a kind with a text already made.
void ShowMessageBoxText(const std::u16string& text, int kind);
