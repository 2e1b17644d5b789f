#pragma once
// One headless run of the built client on a fresh sample data folder (written by
// make_sample_data, as `scripts/run` writes it) against the local servers a newcomer's first run
// starts, driven by an input script that ends with a dump named "last"; the client is closed by
// SIGTERM and must end with code 0. The folder and its dumps stay until the process ends.
#include <filesystem>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace fixture {

// A part of a sample window's title band on the 1024 x 768 screen of the local servers' world,
// clear of the other grounds of the same colour (the top bar, the stage's banners), and what
// the world shows at its centre while the window is not up.
struct SampleWindowBand {
    int x0, y0, x1, y1;
    uint32_t worldRgb;
    int Area() const { return (x1 - x0) * (y1 - y0); }
    WindowMark Mark() const;
};
extern const SampleWindowBand kSampleStatusBand, kSampleSkillsBand, kSampleBagBand, kSampleQuestsBand, kSampleFriendsBand,
    kSampleOptionsBand;

struct SampleLocalRunResult {
    std::string log;     // the client's log
    std::string served;  // the local servers' output
    std::filesystem::path dumps;
};

// Fatal failures (gtest) say what went wrong, with the client's output and log. `serverOptions`
// are handed to the local servers (their timing options).
void RunOnSampleLocalServers(const char* name, const std::string& script, SampleLocalRunResult* out,
                             const std::vector<std::string>& serverOptions = {});
// The same for a script after whose "last" dump the client ends by itself (no SIGTERM): it must
// end within two minutes of that dump, with code 0.
void RunOnSampleLocalServersToItsEnd(const char* name, const std::string& script, SampleLocalRunResult* out);

// The texts the client drew for the frame that the dump `name` shows (its NAME.txt), one an
// entry; empty when the dump wrote none.
std::vector<std::string> DrawnTexts(const std::filesystem::path& dumps, const std::string& name);
// How often `part` stands in `text` (a line of the servers' output, say), overlaps counted.
size_t CountOccurrences(const std::string& text, const std::string& part);
// Those of them that show a text the data lacks: the string table's "NonData" for a missing id
// (any case, so also the NPC table's "Nondata") or a numbered stand-in "Text N" for a text id.
std::vector<std::string> PlaceholderTexts(const std::vector<std::string>& drawn);
// The lines of a client's log that say a message box came up or a file could not be loaded,
// but for the first start's own key map, which the client writes then.
std::vector<std::string> BoxOrMissingFileLines(const std::string& log);
// The sample's texts as the road shows them whole: the string table's (PLAYERNAME and a "%s"
// filled with the two sample characters' names; those with other fields or colour tags left
// out) and the lines the sample's writers send (the NPCs' speech, the second player's balloons).
std::vector<std::string> SampleWholeTexts();
// Where the drawn texts show one of `whole` broken inside a word: its first line drawn, and
// the rest starting with another drawn text, the break between two characters of a word
// (a lone "." or "er!" after it counts). Each entry says where.
std::vector<std::string> WordsBrokenAcrossLines(const std::vector<std::string>& drawn,
                                                const std::vector<std::string>& whole);

// The trigger of an item's picture shown in a 37 x 37 bag or warehouse cell at (cellX, cellY):
// a pixel of the item's own picture in its main colour (and so are the four beside it), the one
// nearest the picture's middle, where the cell draws it (its 32 x 32 picture centred in the
// cell starts one pixel in from the cell's corner); empty when the item has no sample picture.
std::string CellPictureTrigger(int cellX, int cellY, int32_t id);

}  // namespace fixture
