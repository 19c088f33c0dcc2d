// FormatFixed on any double and count of decimals: the documented form, the two-stage
// rounding of the string model, and a text that reads back to itself.
#include "BitPattern.h"
#include "FixedModel.h"
#include "FuzzCheck.h"
#include "numtext/FormatFixed.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{
// Enough to write every digit of the smallest subnormal's 17-digit form; below 0 counts as 0.
constexpr int kMinDecimals = -2;
constexpr int kMaxDecimals = 400;
constexpr std::size_t kDecimalsBytes = 2;

using fuzz_check::Require;

void CheckNonFinite(double dValue, const std::string& strText)
{
    if (std::isnan(dValue))
    {
        Require(strText == kNotANumberText, "not-a-number text", strText);
        return;
    }
    std::string strExpected(dValue < 0.0 ? "-" : "");
    strExpected += kInfinityText;
    Require(strText == strExpected, "infinity text with its sign", strText);
}
} // namespace

// Input: two bytes choosing the count of decimals, then up to eight bytes of the double.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    if (nSize < kDecimalsBytes)
        return 0;
    std::uint16_t nChoice = 0;
    std::memcpy(&nChoice, pData, kDecimalsBytes);
    int nDecimals = kMinDecimals + nChoice % (kMaxDecimals - kMinDecimals + 1);

    std::uint64_t nBits = 0;
    std::memcpy(&nBits, pData + kDecimalsBytes, std::min(nSize - kDecimalsBytes, sizeof nBits));
    const double dValue = DoubleOfBits(nBits);

    const std::string strText = FormatFixed(dValue, nDecimals);
    if (nDecimals < 0)
    {
        nDecimals = 0;
        Require(strText == FormatFixed(dValue, nDecimals), "a negative count of decimals counts as 0", strText);
    }
    if (!std::isfinite(dValue))
    {
        CheckNonFinite(dValue, strText);
        return 0;
    }

    fuzz_check::RequireFixedForm(strText, nDecimals, dValue < 0.0);
    Require(strText == fixed_model::ModelFixed(dValue, nDecimals), "same text as the string model", strText);
    fuzz_check::RequireRereadsUnchanged(strText, nDecimals);
    return 0;
}
