#include "sizing/ExactFieldText.h"

#include "numtext/ShortestText.h"

std::string ExactFieldText(double dValue)
{
    // The field reading converts with correct rounding and takes the exponent the text may carry.
    return ShortestCompactText(dValue);
}
