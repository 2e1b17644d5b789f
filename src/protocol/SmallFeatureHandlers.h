#pragma once
// The field messages of the player's own small features: the ride switch the server orders
// (315) and the rows of the personal shop (421).
struct PKT_RIDE_PET_TOGGLE;
struct PKT_COMMITSHOP_LIST_UPDATE;

void OnRidePetToggle(const PKT_RIDE_PET_TOGGLE& r);
void OnShopRows(const PKT_COMMITSHOP_LIST_UPDATE& r);
