#pragma once
// TODO(world): the weather kind of the current map (0 clear, 1 drizzle, up to 8); the map's
// weather replaces this.
extern int g_nWeather;
