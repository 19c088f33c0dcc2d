#pragma once

#include <string>

// A field text that a calculation reads back as exactly dValue, as if the user had typed
// every digit of it: how a figure computed elsewhere, such as a flow from a heat output,
// reaches the next calculation at full precision while the field, once rewritten, shows
// it with its own decimals. For a finite dValue not below zero (the reading drops a sign).
std::string ExactFieldText(double dValue);
