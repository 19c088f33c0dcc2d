#include "dialog/companion/DesignInputs.h"

#include "numtext/ReadDecimalText.h"

#include <cmath>

std::optional<double> ReadDesignInput(std::string_view text)
{
    const DecimalScan scan = ScanDecimalText(text);
    if (scan.begin == scan.end || !std::isfinite(scan.value))
        return std::nullopt;
    return std::fabs(scan.value);
}

DesignInputs ReadDesignInputs(const DesignInputTexts& texts, SeriesId waterPipeSeries)
{
    return {ReadDesignInput(texts.length),     ReadDesignInput(texts.zeta),
            ReadDesignInput(texts.targetGradient), ReadDesignInput(texts.heatOutput),
            ReadDesignInput(texts.temperatureDifference), waterPipeSeries};
}
