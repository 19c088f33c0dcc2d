#include "formats/JsonString.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <ostream>
#include <string>

namespace
{
struct EscapeCase
{
    std::string name;
    std::string text;
    std::string json;
};

void PrintTo(const EscapeCase& scenario, std::ostream* pStream)
{
    *pStream << scenario.name;
}

class JsonStringCase : public testing::TestWithParam<EscapeCase>
{
};

std::string Json(std::string_view text)
{
    std::string json;
    AppendJsonString(json, text);
    return json;
}

TEST_P(JsonStringCase, WritesTheExpectedBytes)
{
    EXPECT_EQ(Json(GetParam().text), GetParam().json);
}

const std::string kReplacement = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStringCase,
    testing::Values(EscapeCase{"empty", "", "\"\""}, EscapeCase{"plain", "r1 flow 3.5", "\"r1 flow 3.5\""},
                    EscapeCase{"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                    EscapeCase{"short escapes", "\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
                    EscapeCase{"other controls in lower-case hex", std::string("\x00\x01\x0b\x1f", 4),
                               "\"\\u0000\\u0001\\u000b\\u001f\""},
                    EscapeCase{"delete stands as it is", "\x7f", "\"\x7f\""},
                    EscapeCase{"two-, three- and four-byte characters", "Ø×€\xF0\x9F\x98\x80",
                               "\"Ø×€\xF0\x9F\x98\x80\""},
                    EscapeCase{"lone continuation byte", "a\x80z", "\"a" + kReplacement + "z\""},
                    EscapeCase{"Latin-1 byte", "G\xDF" "eisen", "\"G" + kReplacement + "eisen\""},
                    EscapeCase{"lead byte that starts nothing", "\xC0\xAF\xFF", "\"" + kReplacement + kReplacement + kReplacement + "\""},
                    EscapeCase{"cut sequence is one replacement", "\xE2\x82" "a", "\"" + kReplacement + "a\""},
                    EscapeCase{"cut four-byte sequence", "\xF0\x9F\x98" "!", "\"" + kReplacement + "!\""},
                    EscapeCase{"sequence cut by the end", "x\xF0\x9F", "\"x" + kReplacement + "\""},
                    EscapeCase{"overlong three-byte form: each byte", "\xE0\x80\x80",
                               "\"" + kReplacement + kReplacement + kReplacement + "\""},
                    EscapeCase{"surrogate: each byte", "\xED\xA0\x80", "\"" + kReplacement + kReplacement + kReplacement + "\""},
                    EscapeCase{"above U+10FFFF: each byte", "\xF4\x90\x80\x80",
                               "\"" + kReplacement + kReplacement + kReplacement + kReplacement + "\""},
                    EscapeCase{"control after a cut sequence", "\xC3\n", "\"" + kReplacement + "\\n\""}),
    [](const testing::TestParamInfo<EscapeCase>& info) {
        std::string name;
        for (const char c : info.param.name)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

std::string LibraryDump(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Plain text is passed over eight bytes at a time: a byte that needs writing otherwise is
// found in every place of such a word, and at the end of the text after it.
TEST(JsonString, FindsEveryByteToWriteOtherwiseAtEveryPlaceInALongText)
{
    const std::string plain = "line 3, column flow_ls is not read";
    for (int value = 0; value < 256; ++value)
    {
        for (std::size_t place = 0; place < plain.size(); ++place)
        {
            std::string text = plain;
            text[place] = static_cast<char>(value);
            ASSERT_EQ(Json(text), LibraryDump(text)) << "byte " << value << " at " << place;
        }
    }
}

// Every text of up to three bytes drawn from bytes that sit at the edges of the escapes and of
// the UTF-8 ranges reads exactly as the library's own dump writes it.
TEST(JsonString, MatchesTheLibrarysDumpOnEveryShortMixOfEdgeBytes)
{
    constexpr std::array<unsigned char, 24> kBytes = {0x00, 0x08, 0x0a, 0x1f, 0x20, '"',  '\\', 'a',
                                                      0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0,
                                                      0xc2, 0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5};
    std::string text;
    for (std::size_t length = 1; length <= 3; ++length)
    {
        std::size_t combinations = 1;
        for (std::size_t i = 0; i < length; ++i)
            combinations *= kBytes.size();
        for (std::size_t n = 0; n < combinations; ++n)
        {
            text.clear();
            for (std::size_t rest = n, i = 0; i < length; ++i, rest /= kBytes.size())
                text += static_cast<char>(kBytes[rest % kBytes.size()]);
            ASSERT_EQ(Json(text), LibraryDump(text)) << testing::PrintToString(text);
        }
    }
}
} // namespace
