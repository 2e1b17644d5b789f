#include "core/AccountGrade.h"

int g_nAccountGrade = 0;
