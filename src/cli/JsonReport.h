#pragma once

#include "cli/Calculation.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Appends JSON text to a string exactly as nlohmann::json::dump writes it on one line, bytes
// that are not UTF-8 as U+FFFD instead of failing. The caller writes the members, so they keep
// its order and every line of a batch reads alike; nothing is built per value but the text.
class JsonAppender
{
public:
    explicit JsonAppender(std::string& out) : m_out(out) {}
    JsonAppender(const JsonAppender&) = delete;
    JsonAppender& operator=(const JsonAppender&) = delete;

    // Text that is JSON already: punctuation and member prefixes.
    void Raw(std::string_view json) { m_out.append(json); }
    void Raw(char c) { m_out.push_back(c); }
    void String(std::string_view text);
    void Number(std::size_t value);
    // As dump writes it: null where it is not finite.
    void Number(double value);
    void NumberOrNull(const std::optional<double>& value);
    // {"name":"text",...} with names from MemberPrefix.
    void StringObject(std::span<const std::string> prefixes, std::span<const std::string_view> texts);
    // {"name":number,...} with names from MemberPrefix; null for none and for a number that is
    // not finite, as dump writes it.
    void NumberObject(std::span<const std::string> prefixes, std::span<const std::optional<double>> numbers);

private:
    std::string& m_out;
};

// "name": with the name escaped, made once for a member that many lines repeat.
std::string MemberPrefix(std::string_view name);

// The members "fields", "results" and "values" of one calculation, without braces.
void AppendCalculationMembers(JsonAppender& json, const CalculationResult& result);

// {"fields": {...}, "results": {...}, "values": {...}} of one calculation, on one line.
std::string CalculationJson(const CalculationResult& result);
