#include "formats/QuotedText.h"

namespace
{
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;
constexpr std::string_view kHexDigits = "0123456789abcdef";
} // namespace

std::string WithoutControlBytes(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < kFirstPrintable || byte == kDelete)
        {
            clean += "\\x";
            clean += kHexDigits[byte >> 4];
            clean += kHexDigits[byte & 0xf];
        }
        else
            clean += c;
    }
    return clean;
}

std::string QuotedText(std::string_view text)
{
    return "'" + WithoutControlBytes(text) + "'";
}
