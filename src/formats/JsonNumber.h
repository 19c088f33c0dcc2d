#pragma once

#include <string>

// Appends a number exactly as nlohmann::json's dump writes it: the shortest digits that read
// back, in fixed form from 1e-4 up to below 1e15 with ".0" after a whole number, else as
// "d.ddde+xx"; null where it is not finite. The digits come from the C++ library's shortest
// conversion wherever they are sure to be the ones dump chooses, else from dump itself.
void AppendJsonNumber(std::string& out, double value);
