#include "numtext/TextMatch.h"

namespace
{
constexpr std::string_view kSharpS = "ß";
constexpr std::string_view kSharpSSpelledOut = "ss";

// Reads a name's key character by character, lower-cased and with "ß" spelled out, so that
// names compare without building their keys.
class NameKeyReader
{
public:
    explicit NameKeyReader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_spelledOut.empty() && m_text.empty(); }

    char Next()
    {
        if (m_spelledOut.empty() && m_text.starts_with(kSharpS))
        {
            m_text.remove_prefix(kSharpS.size());
            m_spelledOut = kSharpSSpelledOut;
        }
        std::string_view& from = m_spelledOut.empty() ? m_text : m_spelledOut;
        const char c = LowerAscii(from.front());
        from.remove_prefix(1);
        return c;
    }

private:
    std::string_view m_text;
    std::string_view m_spelledOut; // what is left of a spelled-out "ß"
};
} // namespace

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(kBlanks) == std::string_view::npos;
}

bool EqualsAsName(std::string_view a, std::string_view b)
{
    NameKeyReader keyA(a);
    NameKeyReader keyB(b);
    while (!keyA.AtEnd() && !keyB.AtEnd())
        if (keyA.Next() != keyB.Next())
            return false;
    return keyA.AtEnd() && keyB.AtEnd();
}
