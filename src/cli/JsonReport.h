#pragma once

#include "cli/Calculation.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

// Members keep their insertion order so that every line of a batch reads alike.
using Json = nlohmann::ordered_json;

// {"fields": {...}, "results": {...}, "values": {...}} of one calculation.
Json CalculationJson(const CalculationResult& result);

// Writes the members of CalculationJson into an object, reusing the members and strings
// that it already holds: a batch fills the same object row after row.
void FillCalculationJson(Json& json, const CalculationResult& result);

// Sets a string member, reusing the string it already holds.
void SetString(Json& member, std::string_view text);

// Text of a JSON value on one line; bytes that are not UTF-8 become U+FFFD instead of failing.
std::string JsonText(const Json& json);
