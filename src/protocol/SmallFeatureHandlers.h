#pragma once
// The field messages of the player's own small features: the ride switch the server orders
// (315).
struct PKT_RIDE_PET_TOGGLE;

void OnRidePetToggle(const PKT_RIDE_PET_TOGGLE& r);
