#include "network/SizeTexts.h"

#include "network/NetworkRanges.h"
#include "formats/QuotedText.h"
#include "numtext/AsciiCase.h"
#include "numtext/Blanks.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
constexpr std::string_view kTimesSign = "×";
constexpr char kTimesLetter = 'x';
constexpr std::array<std::string_view, 2> kDiameterSigns = {"Ø", "ø"};
constexpr std::string_view kMillimetres = "mm";

// A size as the series writes it, for comparing: without blanks, lower case, "×" as "x", a
// decimal comma as a point.
std::string SizeKey(std::string_view text)
{
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.substr(i).starts_with(kTimesSign))
        {
            key += kTimesLetter;
            i += kTimesSign.size() - 1;
        }
        else if (text[i] == ',')
            key += '.';
        else if (kBlanks.find(text[i]) == std::string_view::npos)
            key += LowerAscii(text[i]);
    }
    return key;
}

const StandardSize* SizeOfKey(SeriesId series, std::string_view key)
{
    for (const StandardSize& size : SeriesOf(series).sizes)
        if (SizeKey(size.nominal) == key)
            return &size;
    return nullptr;
}

// A nominal of any series: the sizes of the duct series are their millimetres, those of the
// pipe series are written apart, so no two series read one text as different sizes.
const StandardSize* NominalOfAnySeries(std::string_view text)
{
    const std::string key = SizeKey(text);
    for (const StandardSeries& series : AllSeries())
        if (const StandardSize* size = SizeOfKey(series.id, key))
            return size;
    return nullptr;
}
// A size as the outputs write it, "Ø100 mm" or "22×1 mm", without the diameter sign and the unit.
std::string_view WithoutDiameterAndUnit(std::string_view text)
{
    std::string_view size = TrimBlanks(text);
    for (const std::string_view sign : kDiameterSigns)
        if (size.starts_with(sign))
            size.remove_prefix(sign.size());
    if (size.size() >= kMillimetres.size() &&
        EqualsIgnoringCase(size.substr(size.size() - kMillimetres.size()), kMillimetres))
        size.remove_suffix(kMillimetres.size());
    return TrimBlanks(size);
}
} // namespace

std::optional<std::pair<const StandardSize*, const StandardSize*>> ReadFixedSize(SeriesId series, std::string_view text)
{
    const std::string key = SizeKey(text);
    if (series != SeriesId::Rect)
    {
        const StandardSize* size = SizeOfKey(series, key);
        if (!size)
            return std::nullopt;
        return std::pair{size, nullptr};
    }
    const std::size_t times = key.find(kTimesLetter);
    if (times == std::string::npos)
        return std::nullopt;
    const StandardSize* side1 = SizeOfKey(series, std::string_view(key).substr(0, times));
    const StandardSize* side2 = SizeOfKey(series, std::string_view(key).substr(times + 1));
    if (!side1 || !side2)
        return std::nullopt;
    return std::pair{side1, side2};
}

const StandardSize* SizeNotBelow(SeriesId series, double dSize)
{
    const std::optional<StandardSize> size = SmallestSizeNotBelow(series, dSize);
    if (!size)
        return nullptr;
    const auto sizes = SeriesOf(series).sizes;
    return &*std::find_if(sizes.begin(), sizes.end(), [&](const StandardSize& s) { return s.dSize == size->dSize; });
}

DesignNumber ReadMinSize(std::string_view text)
{
    const std::string_view size = WithoutDiameterAndUnit(text);
    if (const StandardSize* nominal = NominalOfAnySeries(size))
        return {nominal->dSize, {}};
    if (ReadDesignNumberText(size).fault == DesignNumberFault::NotANumber)
        return {std::nullopt, QuotedText(text) + " is not a size: give one as the size column does, such as "
                                                 "DN 15, 15x1 or 100, or a number of mm"};
    return ReadNetworkNumber(NetworkNumber::MinSize, size);
}
