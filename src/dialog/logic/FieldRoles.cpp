#include "dialog/logic/FieldRoles.h"

#include "dialog/logic/SizingRecord.h"

namespace
{
constexpr std::string_view kButtonFlow = "ENTER = Volumenstrom berechnen";
constexpr std::string_view kButtonVelocity = "ENTER = Geschwindigkeit berechnen";
constexpr std::string_view kButtonDimensions = "ENTER = Kanalseite und Ø berechnen";
} // namespace

std::optional<FieldRoles> FieldRolesFor(int nMode, int bRound, int bLitres)
{
    const bool round = bRound != 0;
    const bool litres = bLitres != 0;
    switch (nMode)
    {
    case ModeFlow:
        return FieldRoles{{true, true, false, round, round, !round},
                          true,
                          false,
                          kButtonFlow,
                          {true, true, false, false, false, false}};
    case ModeVelocity:
        return FieldRoles{{litres, !litres, true, round, round, !round},
                          true,
                          true,
                          kButtonVelocity,
                          {false, false, true, false, false, false}};
    case ModeDimensions:
        // Always the duct with the given side 2, so the round-pipe flag has no say here.
        return FieldRoles{{litres, !litres, false, true, false, true},
                          false,
                          true,
                          kButtonDimensions,
                          {false, false, false, true, false, true}};
    default:
        return std::nullopt;
    }
}
