#pragma once
// The constructor every table class has: the file its class names, keyed by the id column.
// Each class's loader, index and destructor are compiled where its constructor is, so the
// constructors are spread over a few files that compile side by side (one took a minute).
#include "tables/TblClasses.h"

#define VD_TBL_CTOR(Name) \
    Name::Name() : CTblTable(kFile, kTblKeyColumn) {}
