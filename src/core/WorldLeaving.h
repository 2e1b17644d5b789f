#pragma once
// Set while the client leaves the world for the character select or the server list; monsters
// stand still meanwhile.
extern bool g_bLeaving;
