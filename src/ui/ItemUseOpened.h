#pragma once
// The interaction window's services that price or preview the chosen item, four of them opened
// by using an item: the opening item's place (or id) that the right-click use remembers, the
// state those windows leave for their buttons, and their rules.
#include <cstdint>

// The opening items: mode 500018 (grade), 500022 (fee), 500023 (tool) by page and slot, mode
// 500040 by id.
extern int32_t g_nGradeItemPage, g_nGradeItemSlot;
extern int32_t g_nFeeItemPage, g_nFeeItemSlot;
extern int32_t g_nToolItemPage, g_nToolItemSlot;
extern int32_t g_nProductToolID;
// The scroll window's two busy flags: while either is set mode 500014 ignores every item.
extern uint8_t g_bScrollWindowBusy, g_bScrollWindowBusy2;
// The page of the chosen item that modes 500018, 500022 and 500023 keep for their request.
extern int32_t g_nInteractionSourcePage;
// The stone fee mode 500043 shows and its request carries.
extern int64_t g_i64StoneFee;
// The worn look the option preview of mode 500040 starts from, in the worn-item order of the
// stage's dressing (weapon, dress, second dress, mantle, hair, hat, eye, face, second face,
// hair accessory, weapon accessory); -1 for an empty part.
constexpr int kInteractionLookParts = 11;
extern int32_t g_anInteractionLook[kInteractionLookParts];

void ResetItemUseOpenedState();

// The level of an equipment id: its class B record's, else its general record's; -1 without.
int EquipmentLevel(int32_t itemId);
// The highest level a grade stone of mode 500018 may be used on; -1 for any other item.
int GradeStoneLimit(int32_t openingItem);

// The rules of modes 500014, 500018, 500021, 500022, 500023, 500040 and 500043 for a clicked
// inventory item; false when the mode is not theirs.
bool ItemUseOpenedModes(int mode, int32_t itemId, int slot, int page);
// Whether mode 500018's rule would place the item (nothing is changed).
bool PlacesItemInMode500018(int32_t itemId, int slot, int page);
