#include "data/RegionNameList.h"

RegionNameList g_RegionNameList;
