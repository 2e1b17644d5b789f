#pragma once
// TODO(features): stand-in for the map's loading cover until it lands.

void DrawLoadingCoverPending();
