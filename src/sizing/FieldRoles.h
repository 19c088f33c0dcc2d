#pragma once

#include "sizing/SizingFields.h"

#include <array>
#include <optional>
#include <string_view>

// The fields whose role depends on mode and flags, in the order in which their roles, and
// the underlining of their captions, are applied.
inline constexpr std::array<SizingField, 6> kRoleEditFields = {FieldFlowM3h, FieldFlowLs, FieldVelocity,
                                                               FieldSide1,   FieldSide2,  FieldDiameter};

// One row of the role tables: which edits show results, which check box can be used,
// what the default button says and which captions are underlined.
struct FieldRoles
{
    std::array<bool, 6> readOnly{}; // by kRoleEditFields
    bool roundEnabled = false;      // check box 404
    bool litresEnabled = false;     // check box 405
    std::string_view buttonText;
    std::array<bool, 6> underlined{}; // captions, by kRoleEditFields
};

// The fields whose texts a calculation reads in a mode with the two flags: the temperature
// always, and the edits that the row of the mode and flags makes inputs. Every other field
// shows a result, and what it held has no effect. A mode other than 0, 1 and 2 reads the
// temperature only.
SizingFieldSet FieldsReadFor(int nMode, int bRound, int bLitres);

// The row for a mode and the two flags; none for a mode other than 0, 1 and 2.
std::optional<FieldRoles> FieldRolesFor(int nMode, int bRound, int bLitres);
