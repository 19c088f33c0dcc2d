#include "cli/TextMatch.h"

#include <string>

namespace
{
constexpr std::string_view kSharpS = "ß";
constexpr std::string_view kSharpSSpelledOut = "ss";

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string NameKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.substr(i, kSharpS.size()) == kSharpS)
        {
            key += kSharpSSpelledOut;
            i += kSharpS.size() - 1;
        }
        else
        {
            key += LowerAscii(text[i]);
        }
    }
    return key;
}
} // namespace

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

bool EqualsAsName(std::string_view a, std::string_view b)
{
    return NameKey(a) == NameKey(b);
}
