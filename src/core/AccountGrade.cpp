#include "core/AccountGrade.h"

int g_nAccountGrade = 0;

bool IsGameMaster() { return g_nAccountGrade == 1 || g_nAccountGrade == 2; }
