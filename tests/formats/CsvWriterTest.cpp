#include "formats/CsvWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace
{
struct NumberFieldCase
{
    std::string_view field;
    char separator;
    std::string_view withComma; // written with decimalComma set
};

TEST(CsvNumberField, PlainDecimalsGetACommaAndEverythingElseStays)
{
    constexpr NumberFieldCase kCases[] = {
        {"555.56", ';', "555,56"},
        {"20.0", ';', "20,0"},
        {"-0.5", ';', "-0,5"},
        {"1000", ';', "1000"},
        {"", ';', ""},
        {"1:1.27", ';', "1:1.27"},              // a side ratio is no number
        {"= 0.57 Pa/m", ';', "= 0.57 Pa/m"},
        {"(463×300) mm", ';', "(463×300) mm"},
        {"1.2.3", ';', "1.2.3"},
        {"1.", ';', "1."},
        {".5", ';', ".5"},
        {"-", ';', "-"},
        {"1e5", ';', "1e5"},
        {"3.50", ',', "\"3,50\""},              // the comma then needs quotes
        {"a;b", ';', "\"a;b\""},
    };
    for (const NumberFieldCase& c : kCases)
    {
        std::string withComma = "x";
        AppendCsvNumberField(withComma, c.field, c.separator, true);
        EXPECT_EQ(withComma, "x" + std::string(c.withComma)) << c.field;

        std::string asField;
        std::string asNumberWithPoint;
        AppendCsvField(asField, c.field, c.separator);
        AppendCsvNumberField(asNumberWithPoint, c.field, c.separator, false);
        EXPECT_EQ(asNumberWithPoint, asField) << c.field;
    }
}
} // namespace
