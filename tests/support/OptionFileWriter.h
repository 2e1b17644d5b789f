#pragma once
// The option data file (./data/OptinData.tbl) as the option dialog writes it: one "%d" line a
// value, 29 lines; a line given as text is written as it is (empty or over-long lines).
#include <string>
#include <vector>

namespace fixture {

std::string OptionFileText(const std::vector<std::string>& lines);
// The lines of a file written by the dialog with every box and switch as given.
std::vector<std::string> DefaultOptionLines();
bool WriteOptionFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace fixture
