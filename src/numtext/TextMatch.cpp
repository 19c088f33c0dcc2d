#include "numtext/TextMatch.h"

#include <algorithm>
#include <vector>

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

std::size_t EditDistanceIgnoringCase(std::string_view a, std::string_view b)
{
    // Three rows of the distance table: a swap of neighbours looks two rows back.
    std::vector<std::size_t> twoBack(b.size() + 1);
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
    {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j)
        {
            const bool same = LowerAscii(a[i - 1]) == LowerAscii(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && LowerAscii(a[i - 1]) == LowerAscii(b[j - 2]) &&
                LowerAscii(a[i - 2]) == LowerAscii(b[j - 1]))
                current[j] = std::min(current[j], twoBack[j - 2] + 1);
        }
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}
