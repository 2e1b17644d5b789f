#pragma once
// Paths inside the locale folder of the running edition.
#include <cstddef>

// Nation index 0-5 (Korea, QTR portal, China, Thailand, Taiwan, Vietnam); start-up sets it.
extern int g_nNation;

// The locale folder of g_nNation ("zKorea" ...); an index outside 0-5 counts as 0.
const char16_t* GetLocaleFolder();
// Sub-folder names 0-5 of BuildDataPath.
const char16_t* GetDataSubFolder(int subFolder);

// "./<locale>/<sub>/<file>", or "./<locale>/<sub>" for an empty file. A sub-folder outside
// 0-5 gives null and writes nothing; a null file gives the constant "NonFileName". The path
// is cut to the buffer, always terminated.
const char16_t* BuildDataPath(char16_t* buffer, size_t cap, int subFolder, const char16_t* file);
template <size_t N>
const char16_t* BuildDataPath(char16_t (&buffer)[N], int subFolder, const char16_t* file) {
    return BuildDataPath(buffer, N, subFolder, file);
}

// "./<locale>/<file>".
const char16_t* BuildLocalePath(char16_t* buffer, size_t cap, const char16_t* file);
template <size_t N>
const char16_t* BuildLocalePath(char16_t (&buffer)[N], const char16_t* file) {
    return BuildLocalePath(buffer, N, file);
}

// True when the file can be opened for binary reading.
bool FileExists(const char16_t* path);
// Looks for name on the first CD-ROM drive from A; the search stops on X.
bool FindCdromFile(const char16_t* name);
