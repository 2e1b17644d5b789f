#pragma once
// TODO(features): the cash shop replaces this; the edit box only reads it.

// The cash shop's window state byte: 2 while the shop window takes the keyboard.
extern int g_nCashShopWindowState;
