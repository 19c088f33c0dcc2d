#include "sizing/FieldRoles.h"

#include "sizing/SizingRecord.h"

namespace
{
constexpr std::string_view kButtonFlow = "ENTER = Volumenstrom berechnen";
constexpr std::string_view kButtonVelocity = "ENTER = Geschwindigkeit berechnen";
constexpr std::string_view kButtonDimensions = "ENTER = Kanalseite und Ø berechnen";

std::array<bool, 6> ReadOnlyEdits(const SizingFieldSet& fieldsRead)
{
    std::array<bool, 6> readOnly{};
    for (std::size_t i = 0; i < kRoleEditFields.size(); ++i)
        readOnly[i] = !fieldsRead[kRoleEditFields[i]];
    return readOnly;
}
} // namespace

SizingFieldSet FieldsReadFor(int nMode, int bRound, int bLitres)
{
    const bool round = bRound != 0;
    const bool litres = bLitres != 0;
    switch (nMode)
    {
    //                     temperature  m³/h     l/s     velocity side 1  side 2  diameter
    case ModeFlow:
        return SizingFieldSet{true,     false,   false,  true,    !round, !round, round};
    case ModeVelocity:
        return SizingFieldSet{true,     !litres, litres, false,   !round, !round, round};
    case ModeDimensions:
        // Always the duct with the given side 2, so the round-pipe flag has no say here.
        return SizingFieldSet{true,     !litres, litres, true,    false,  true,   false};
    default:
        return SizingFieldSet{true,     false,   false,  false,   false,  false,  false};
    }
}

std::optional<FieldRoles> FieldRolesFor(int nMode, int bRound, int bLitres)
{
    const std::array<bool, 6> readOnly = ReadOnlyEdits(FieldsReadFor(nMode, bRound, bLitres));
    switch (nMode)
    {
    case ModeFlow:
        return FieldRoles{readOnly, true, false, kButtonFlow, {true, true, false, false, false, false}};
    case ModeVelocity:
        return FieldRoles{readOnly, true, true, kButtonVelocity, {false, false, true, false, false, false}};
    case ModeDimensions:
        return FieldRoles{readOnly, false, true, kButtonDimensions, {false, false, false, true, false, true}};
    default:
        return std::nullopt;
    }
}
