#pragma once
// TODO(app): the service mode the command line selects (1: the guild-mark folder is made
// anew at every mark load); the command-line reader replaces it.
extern int g_nServiceMode;
