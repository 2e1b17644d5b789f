#pragma once
// The weather kind of the current map (0 clear, 1 drizzle, up to 8); the run dust reads it.
extern int g_nWeather;
