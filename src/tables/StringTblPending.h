#pragma once
// TODO(tables): display texts the sample string table does not hold yet fall back to a
// working default here; goes once the sample data carries every text the device and the
// frame drawing show.
#include <string>

#include "tables/StringTbl.h"

std::u16string StringTblPending(int id);
