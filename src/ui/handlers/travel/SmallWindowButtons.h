#pragma once
// Small buttons each of a window of its own: the panic effect purchase (70581), saving the
// current position (37627), the NPC search (24340), the buff bar toggle (18610) and the value
// dialog's send (24335).

void OnPanicEffectBuy();
void OnSavePosition();
void OnNpcSearch();
void OnBuffBarToggle();
void OnValueDialogSend();
