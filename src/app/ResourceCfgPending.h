#pragma once
// TODO(app): the resource configuration of the start-up replaces this file.

// Data folders of the running edition; the table loader reads the chart folder.
struct CResourceCfg {
    char16_t chartFolder[128] = {};
};

extern CResourceCfg* g_pResourceCfg;
