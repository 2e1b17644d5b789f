#pragma once
// The personal shop window (15000) with its item entry (15100) and quantity (15200) dialogs:
// setting up and opening the player's own stall, adding items to it, closing it, and buying
// from a player's or a shop NPC's stall. The shop's state (none, setting up, open) is the
// stage's m_KeyGame.nShopState, its stored value m_KeyGame.nShopValue, the owner whose shop
// is shown g_nPShopViewedOwner; the window's mode is the window's own value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "stage/MyStageCountdowns.h"

class CGUIControl;

// Steps after an open request during which the shop cannot be opened again or closed (the
// stage's g_nPShopLock); the stage counts it down and the server's answer clears it.
constexpr int16_t kPShopLockSteps = 120;
// The shop NPC whose stall is shown (-1 none) and the step the field server set.
extern int32_t g_nPShopNpcId;
extern int32_t g_nPShopStep;

// 0 while the player sets up a shop, 1 while the player's shop is open.
int32_t PShopMode();

// The text in the client code page into a field of `bytes`, zero-filled, cut at a character
// boundary.
void CopyCodePageField(uint8_t* field, size_t bytes, const std::u16string& text);

// 15222 (and 29112): the refusals, then request 425.
void AskToStartPShop(int controlId, CGUIControl*& control);
// 15001 and 15223: the checks, then request 207 (setting up) or 427 (open).
void OpenPShop();
// 15002.
void ClosePShop();
// 15005, 15006.
void AskPShopQuantity();
void LeavePShop();
// 15101: the picked item into the shop (or the open shop through 423).
void AddPShopItem();
// 15203.
void BuyFromPShop();
// 70925, the purchase question's OK.
void BuyFromPersonalShop();

void OnPersonalShopEvent(int event, int controlId, CGUIControl*& control);
