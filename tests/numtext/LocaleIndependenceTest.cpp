// Numbers are read and written the same whatever locale the process runs in: a German
// locale's decimal comma and grouping point must change nothing.
#include "numtext/CharConversion.h"
#include "numtext/FormatFixed.h"
#include "numtext/ReadDecimalText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace
{
void ExpectUnchangedNumbers()
{
    std::string strText;
    EXPECT_EQ(ReadDecimalText("1.5", 1, strText), 1.5);
    EXPECT_EQ(strText, "1.5");
    EXPECT_EQ(ReadDecimalText("1,5", 1, strText), 1.5);
    EXPECT_EQ(strText, "1.5");
    EXPECT_EQ(ReadDecimalText("1.200", 0, strText), 1.2);
    EXPECT_EQ(strText, "1");
    EXPECT_EQ(ReadDecimalText("2d3", 0, strText), 2000.0);
    EXPECT_EQ(strText, "2000");
    EXPECT_EQ(FormatFixed(1234567.125, 2), "1234567.13");
    EXPECT_EQ(FormatFixed(0.105, 2), "0.11");
    EXPECT_EQ(FormatFixed(0x1p-25, 30), "0.000000029802322387695313000000");

    // The C library's conversions, which the WebAssembly build uses, follow the process locale
    // unless told otherwise.
    char text[16];
    EXPECT_EQ(std::string(text, WriteScientificC(text, text + sizeof text, 1.5, 2)), "1.50e+00");
    EXPECT_EQ(ReadNumberC("1.5"), 1.5);
}

// Decimal comma and "." grouping for the C++ global locale, which needs no installed locale.
class GermanPunctuation : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(LocaleIndependence, CppGlobalLocaleWithDecimalComma)
{
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    ExpectUnchangedNumbers();
    std::locale::global(previous);
}

class CLocale : public testing::Test
{
protected:
    void SetUp() override { m_strPrevious = std::setlocale(LC_ALL, nullptr); }
    void TearDown() override { std::setlocale(LC_ALL, m_strPrevious.c_str()); }

private:
    std::string m_strPrevious;
};

TEST_F(CLocale, GermanLocaleWithDecimalComma)
{
    bool bSet = false;
    for (const char* pszName : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro"})
    {
        if (std::setlocale(LC_ALL, pszName) != nullptr && std::localeconv()->decimal_point == std::string(","))
        {
            bSet = true;
            break;
        }
    }
    if (!bSet)
        GTEST_SKIP() << "no German locale is installed (see `locale -a`); generate de_DE.UTF-8 to run this test";
    ExpectUnchangedNumbers();
}
} // namespace
