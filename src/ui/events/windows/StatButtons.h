#pragma once
// The character, skill, emoticon key, option check box and parcel service buttons: stat
// reduction by reset item, the Taehwa slot choice (request 693), the emoticon key table's
// save, the option switches (request 417) and the parcel window's tabs and receive.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CGUIControl;

// The Taehwa slot last chosen (-1 none) and whether that choice is active; the skill window's
// messages set them.
extern int32_t g_nTaehwaChosenSlot;
extern uint8_t g_bTaehwaChoiceActive;

// The parcel recipients the field server sent: records of 120 bytes that begin with the name
// in the client code page. Only the first `count` records are read, each name within its
// record, and nothing past the bytes given.
void SetParcelRecipients(const uint8_t* records, size_t size, int count);
const std::vector<std::u16string>& ParcelRecipients();

// Buttons 10101-10104: the reset item's question for stat s (1-4); nothing without one.
void AskStatReduction(int stat);
// The option check boxes 11028-11034 and 11071: the cache line and request 417.
void SendOptionCheck(int controlId);

// The dispatcher's handler of these windows' buttons.
void OnStatButtonEvent(int event, int controlId, CGUIControl*& control);
