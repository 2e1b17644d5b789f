#pragma once
// The answers of the questions item uses and feature windows ask: each closes or hides its box
// and then sends a request, asks again or calls the feature's own step.
#include <cstdint>

class CGUIControl;

// What the relation answers read: the local player's relation state byte (0 or 1 chooses the
// partner question's text), the relation mode (3 selects packet 662), its sub-state and the
// remembered relation count. No message or step names what sets them, so they keep the values
// the client starts with.
struct RelationValues {
    uint8_t byState = 0;
    int32_t nMode = 0, nSubState = 0, nCount = 0;
};
inline constexpr RelationValues kRelationValues{};

// The dispatcher's row of these answers.
void OnItemUseAnswer(int event, int controlId, CGUIControl*& control);

// Request 216 for the first stack of the item in inventory page 4 that holds one or more;
// nothing without one.
void SendHoldItem(int32_t itemId);
// Requests 1010 (flag 0, then 1), the event object's state ended, the box closed and the warp to
// theme 1 stage 1 (2580, 1147); nothing while there is no event object.
void WarpToEventMap(CGUIControl*& control);
// The relation item of the remembered slot used, after the map, mode and count refusals.
void UseRelationItem();
// The world map's move item to the remembered target, refused for the closed maps.
void SendWorldMapMove(CGUIControl*& control);
// Request 780 for the last slot of page 3 that holds the find-item action's item.
void SendFindItemUse();
// 70890: the item used on the equipment of slot 16 when the stored upgrade allows its grade,
// else the question or refusal its grade gives.
void CheckEquipGrade();
// 70903: the refusal or the question by whether equipment slots 17 and 16 suit the player's job.
void CheckItemPair();
// 70898: the pending quantity action sent with the input box's quantity (35) when the item
// holds that many, the action cleared.
void UseItemWithQuantity();
