// Writes the small sample data folder of our own that `scripts/run` starts the client on.
// Each subsystem adds the files it needs through the writers in tests/support/.
#include <cstdio>
#include <filesystem>

#include "support/MaskArt.h"
#include "support/ProcessArt.h"
#include "support/SampleData.h"
#include "support/SampleItemSprites.h"
#include "support/SampleMonsterDictionary.h"
#include "support/SampleStageMusic.h"
#include "support/SampleUISetting.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_data FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    // The item overlays are read by name: from the client's own folder without the path table,
    // from the interface folder it names for them with it.
    if (!fixture::WriteSampleData(argv[1]) || !fixture::WriteItemSprites(argv[1]) || !fixture::WriteProcessArt(argv[1]) ||
        !fixture::WriteSampleStageMusic(argv[1]) || !fixture::WriteMaskSprite(argv[1])) {
        std::fprintf(stderr, "make_sample_data: could not write %s\n", argv[1]);
        return 1;
    }
    // The monster dictionary's sample monsters and pictures.
    if (!fixture::WriteSampleMonsterDictionary(argv[1])) {
        std::fprintf(stderr, "make_sample_data: could not write the monster dictionary\n");
        return 1;
    }
    for (const char* locale : {"zKorea", "zQtr", "zChina", "zThailand", "zTaiwan", "zVietnam"}) {
        const std::filesystem::path main = std::filesystem::path(argv[1]) / locale / "Ui" / "Main";
        std::filesystem::create_directories(main);
        if (!fixture::WriteItemSprites(main)) {
            std::fprintf(stderr, "make_sample_data: could not write %s\n", main.string().c_str());
            return 1;
        }
    }
    // The interface layout only where none is kept yet: what the player arranged survives.
    if (!std::filesystem::exists(std::filesystem::path(argv[1]) / "UserData" / "GameUISetting.ini") &&
        !fixture::WriteSampleUISetting(argv[1])) {
        std::fprintf(stderr, "make_sample_data: could not write the interface layout\n");
        return 1;
    }
    return 0;
}
