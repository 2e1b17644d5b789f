#pragma once
// The table files the client reads at start, written with our own sample texts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <map>
#include <vector>

#include "support/TblWriter.h"

namespace fixture {

// Column layouts of the start-up tables.
std::vector<TblColumn> StringTblColumns();    // id, shown kind, text, text key
std::vector<TblColumn> FilterTblColumns();    // id, word
std::vector<TblColumn> ChatBuffTblColumns();  // id, enabled, text
std::vector<TblColumn> YangYakTextColumns();  // id, byte, text, kind, int, text
std::vector<TblColumn> ResourcePathColumns(); // id, short, file, folder

// tb_string.tbl from (id, text) pairs; shown kind 0, text key "K<id>".
std::vector<uint8_t> StringTblFile(const std::vector<std::pair<int32_t, std::string>>& texts);
// The same with a display kind for some ids (0 for the others).
std::vector<uint8_t> StringTblFile(const std::vector<std::pair<int32_t, std::string>>& texts,
                                   const std::map<int32_t, int>& shownKinds);
// tb_ResourceDir.tbl from (file, folder) pairs, ids from 1.
std::vector<uint8_t> ResourcePathFile(const std::vector<std::pair<std::string, std::string>>& entries);

// The texts of the sample string table: the texts of every writer of the sample, one an id.
std::vector<std::pair<int32_t, std::string>> SampleTexts();
// Writes only the sample string table into a chart folder.
bool WriteSampleStringTable(const std::filesystem::path& chartFolder);
// Writes the start-up tables into a chart folder.
bool WriteSampleTables(const std::filesystem::path& chartFolder);
// Writes them into the chart folder of every locale folder under root.
bool WriteSampleCharts(const std::filesystem::path& root);

}  // namespace fixture
