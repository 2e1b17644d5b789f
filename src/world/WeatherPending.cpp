// TODO(world): replaced by the map's weather.
#include "world/WeatherPending.h"

int g_nWeather = 0;
