#pragma once
// TODO(core): the text utilities' client code page replaces this file.

// The client code page of every multibyte conversion.
extern int g_nCodePage;
