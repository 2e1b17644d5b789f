#pragma once
// The Vuvovudi Doruvod entry and its ranking pages, the event exchange shops (two of the
// confirm-button range and the five of the event windows) and the small confirm buttons that
// sit among them.
class CGUIControl;

// The entry button: a party member who is not its leader is refused; the later stack of entry
// tickets on page 4 goes in.
void EnterInfinityDungeon();
// The ranking page buttons of dialog 71081 (step -1 or +1 within pages 1-7).
void StepInfinityRankPage(int step);
// The exchange buttons of the shops 71076 and 71091.
void ExchangeEventShopItem3(CGUIControl* button);
void ExchangeEventShopItem4(CGUIControl* button);
// The Trade button of one of the five event shops (71601, 71620, 71638, 71666, 71671).
void TradeEventShopItem(int tradeId, CGUIControl* button);
// When the quiz mode that request 832 switches is on: off, and 832 with 0 sent.
void StopModeRequest();
// The stage's key handling puts the slot dialog 75041 away when it is shown.
void CloseSlotDialog75041();

void OnEventShopEvent(int event, int controlId, CGUIControl*& control);
