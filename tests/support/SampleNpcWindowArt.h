#pragma once
// The pictures of the windows the elder's talk opens, in the sample folder: the appearance
// window, the event exchange, her hell exchange, the dungeon entry of the Old Tower, the parcel
// service, the item service panel with the helpful items beside it, the ranking rewards, the
// dungeon's ranking with its token window, and
// the event NPC's exchange and festival window, each on a ground titled with its name and laid
// out for its controls, and their buttons and tabs captioned; the auction's buttons too.
#include <filesystem>
#include <vector>

#include "support/SampleWindowArt.h"

namespace fixture {

// The grounds, each the size its window lays its controls out on.
const std::vector<WindowArtGroundLook>& SampleNpcWindowGrounds();

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleNpcWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
