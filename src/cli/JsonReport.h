#pragma once

#include "cli/Calculation.h"

#include <nlohmann/json.hpp>

// {"fields": {...}, "results": {...}, "values": {...}} of one calculation. Members keep their
// insertion order so that every line of a batch reads alike.
nlohmann::ordered_json CalculationJson(const CalculationResult& result);

// Text of a JSON value on one line; bytes that are not UTF-8 become U+FFFD instead of failing.
std::string JsonText(const nlohmann::ordered_json& json);
