// Which fields a calculation reads: pinned as a table, and tied to what the calculation does
// by changing each field's text in every combination of mode and flags.
#include "RecalculationCase.h"

#include "sizing/FieldRoles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
// Fields in the order 416 395 396 397 398 399 400: 'r' read, '-' not read.
struct ReadRow
{
    int nMode;
    int bRound;
    int bLitres;
    std::string fields;
};

void PrintTo(const ReadRow& row, std::ostream* os)
{
    *os << "mode " << row.nMode << " round " << row.bRound << " litres " << row.bLitres;
}

std::string Marks(const SizingFieldSet& fieldsRead)
{
    std::string marks;
    for (const bool read : fieldsRead)
        marks += read ? 'r' : '-';
    return marks;
}

// Non-zero texts in every field, so that a field read always has an effect on some figure.
SizingFieldTexts BaseTexts()
{
    return {"20", "1000", "300", "3", "400", "200", "300"};
}

// Every value and text that a calculation leaves in the record.
std::string Outcome(const CSizingRecord& r)
{
    std::string outcome;
    for (const double value : {r.m_dTemperature, r.m_dFlowM3h, r.m_dFlowLs, r.m_dVelocity, r.m_dSide1, r.m_dSide2,
                               r.m_dDiameter, r.m_dGradient})
    {
        char text[32];
        std::snprintf(text, sizeof text, "%a ", value);
        outcome += text;
    }
    for (const std::string_view text : FieldTextsOf(r))
        outcome.append(text).append("|");
    for (const std::string* text : {&r.m_strDuctSize, &r.m_strDuctGradient, &r.m_strPipeSize, &r.m_strPipeGradient,
                                    &r.m_strSideRatio})
        outcome.append(*text).append("|");
    return outcome;
}

std::string OutcomeWith(const ReadRow& row, const SizingFieldTexts& texts)
{
    RecalculationInput in;
    in.nMode = row.nMode;
    in.bRound = row.bRound;
    in.bLitres = row.bLitres;
    CSizingRecord record = RecordFor(in);
    RecalculateRecord(record, texts);
    return Outcome(record);
}

class FieldsReadTable : public ::testing::TestWithParam<ReadRow>
{
};

TEST_P(FieldsReadTable, NamesTheFieldsOfTheRoleTable)
{
    const ReadRow& row = GetParam();
    EXPECT_EQ(Marks(FieldsReadFor(row.nMode, row.bRound, row.bLitres)), row.fields);
}

// A field read changes the outcome when its text changes; a field not read never does.
TEST_P(FieldsReadTable, TheCalculationReadsExactlyTheseFields)
{
    const ReadRow& row = GetParam();
    const std::string base = OutcomeWith(row, BaseTexts());
    for (std::size_t field = 0; field < kSizingFieldCount; ++field)
    {
        SizingFieldTexts changed = BaseTexts();
        changed[field] = "55";
        EXPECT_EQ(OutcomeWith(row, changed) != base, row.fields[field] == 'r') << "field " << field;
    }
}

// All twelve combinations, written out from the role table rather than derived.
INSTANTIATE_TEST_SUITE_P(AllCombinations, FieldsReadTable,
                         ::testing::Values(ReadRow{ModeFlow, 0, 0, "r--rrr-"},
                                           ReadRow{ModeFlow, 0, 1, "r--rrr-"},
                                           ReadRow{ModeFlow, 1, 0, "r--r--r"},
                                           ReadRow{ModeFlow, 1, 1, "r--r--r"},
                                           ReadRow{ModeVelocity, 0, 0, "rr--rr-"},
                                           ReadRow{ModeVelocity, 0, 1, "r-r-rr-"},
                                           ReadRow{ModeVelocity, 1, 0, "rr----r"},
                                           ReadRow{ModeVelocity, 1, 1, "r-r---r"},
                                           ReadRow{ModeDimensions, 0, 0, "rr-r-r-"},
                                           ReadRow{ModeDimensions, 0, 1, "r-rr-r-"},
                                           ReadRow{ModeDimensions, 1, 0, "rr-r-r-"},
                                           ReadRow{ModeDimensions, 1, 1, "r-rr-r-"},
                                           ReadRow{-1, 0, 0, "r------"},
                                           ReadRow{3, 1, 1, "r------"}));
} // namespace
