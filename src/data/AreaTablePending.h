#pragma once
// TODO(data): the client data's area table (rows of three place names, first to third level,
// with equal names next to each other); until its file is read, tests and the sample data
// list the rows here.
#include <string>
#include <vector>

struct AreaRowPending {
    std::u16string aszName[3];
};
extern std::vector<AreaRowPending> g_AreaRowsPending;

int GetAreaCount();
// The first-level name of row i; the second-level name of row i when its first-level name is
// the given one; the third-level name of row i when its second-level name is the given one.
// Empty otherwise (and for a row outside the table).
std::u16string GetAreaName1(int row);
std::u16string GetAreaName2(int row, const std::u16string& first);
std::u16string GetAreaName3(int row, const std::u16string& second);
