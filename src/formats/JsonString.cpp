#include "formats/JsonString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::uint8_t kFirstPrintable = 0x20;
constexpr std::uint8_t kFirstNonAscii = 0x80;
constexpr std::uint8_t kContinuationLow = 0x80;
constexpr std::uint8_t kContinuationHigh = 0xBF;

// The well-formed byte sequences of UTF-8 (Unicode 15, table 3-7), by their first byte: how
// many bytes follow, and the range the second byte must lie in (the others follow
// kContinuationLow to kContinuationHigh). Lead bytes outside the table start no sequence.
struct Utf8Lead
{
    std::uint8_t first;
    std::uint8_t last;
    int followers;
    std::uint8_t secondLow;
    std::uint8_t secondHigh;
};
constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

const Utf8Lead* LeadOf(std::uint8_t byte)
{
    for (const Utf8Lead& lead : kUtf8Leads)
        if (byte >= lead.first && byte <= lead.last)
            return &lead;
    return nullptr;
}

// Bytes of the well-formed sequence at the start of text, or 0 when it starts with none.
// Sets ill-formed to the length of the maximal part that is replaced then.
std::size_t WellFormedLength(std::string_view text, std::size_t& illFormed)
{
    const Utf8Lead* lead = LeadOf(static_cast<std::uint8_t>(text[0]));
    illFormed = 1;
    if (lead == nullptr)
        return 0;
    for (int i = 1; i <= lead->followers; ++i)
    {
        if (static_cast<std::size_t>(i) >= text.size())
            return 0;
        const auto byte = static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]);
        const std::uint8_t low = i == 1 ? lead->secondLow : kContinuationLow;
        const std::uint8_t high = i == 1 ? lead->secondHigh : kContinuationHigh;
        if (byte < low || byte > high)
            return 0;
        illFormed = static_cast<std::size_t>(i) + 1;
    }
    return static_cast<std::size_t>(lead->followers) + 1;
}

void AppendEscapedControl(std::string& out, char c)
{
    switch (c)
    {
    case '\b':
        out += "\\b";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        break;
    }
    const auto byte = static_cast<std::uint8_t>(c);
    out += "\\u00";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xf];
}

// Bytes that stand as they are: printable ASCII but the quote and the backslash.
constexpr std::size_t kByteValues = 256;
constexpr std::array<bool, kByteValues> kVerbatim = [] {
    std::array<bool, kByteValues> verbatim{};
    for (std::size_t byte = kFirstPrintable; byte < kFirstNonAscii; ++byte)
        verbatim[byte] = byte != '"' && byte != '\\';
    return verbatim;
}();

bool IsVerbatim(std::uint8_t byte)
{
    return kVerbatim[byte];
}

// Whether eight bytes at once all stand as they are, tested on the word they make: no byte
// below 0x20, none from 0x80, none a quote or a backslash. A word that seems to hold one is
// looked at byte by byte, so the test need only never miss one.
constexpr std::uint64_t kEachByte = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

constexpr std::uint64_t HasByteBelow(std::uint64_t word, std::uint8_t bound)
{
    return (word - kEachByte * bound) & ~word & kHighBits;
}

constexpr std::uint64_t HasByte(std::uint64_t word, std::uint8_t byte)
{
    return HasByteBelow(word ^ (kEachByte * byte), 1);
}

bool AllVerbatim(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return ((word & kHighBits) | HasByteBelow(word, kFirstPrintable) | HasByte(word, '"') | HasByte(word, '\\')) == 0;
}

// Where the run of bytes that stand as they are, from i on, ends.
std::size_t VerbatimRunEnd(std::string_view text, std::size_t i)
{
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    while (i + 2 * kWord <= text.size() && AllVerbatim(text.data() + i) && AllVerbatim(text.data() + i + kWord))
        i += 2 * kWord;
    while (i + kWord <= text.size() && AllVerbatim(text.data() + i))
        i += kWord;
    while (i < text.size() && IsVerbatim(static_cast<std::uint8_t>(text[i])))
        ++i;
    return i;
}
} // namespace

void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    // Bytes that stand as they are go out in runs, between the bytes that are written otherwise.
    std::size_t runStart = 0;
    std::size_t i = 0;
    while ((i = VerbatimRunEnd(text, i)) < text.size())
    {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        std::size_t illFormed = 0;
        if (byte >= kFirstNonAscii)
        {
            const std::size_t length = WellFormedLength(text.substr(i), illFormed);
            if (length > 0)
            {
                i += length;
                continue;
            }
        }
        out.append(text.substr(runStart, i - runStart));
        if (byte < kFirstPrintable)
        {
            AppendEscapedControl(out, text[i++]);
        }
        else if (byte < kFirstNonAscii)
        {
            out += '\\';
            out += text[i++];
        }
        else
        {
            out += kReplacementCharacter;
            i += illFormed;
        }
        runStart = i;
    }
    out.append(text.substr(runStart));
    out += '"';
}
