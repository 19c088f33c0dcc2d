#pragma once

#include "ControlIds.h"
#include "SizingFields.h"

#include <array>
#include <optional>
#include <string_view>

// The edits whose role depends on mode and flags, and the captions that can be underlined,
// in the order in which their roles are applied.
inline constexpr std::array<int, 6> kRoleEditIds = {IDC_FLOW_M3H, IDC_FLOW_LS, IDC_VELOCITY,
                                                    IDC_SIDE1,    IDC_SIDE2,   IDC_DIAMETER};
inline constexpr std::array<SizingField, 6> kRoleEditFields = {FieldFlowM3h, FieldFlowLs, FieldVelocity,
                                                               FieldSide1,   FieldSide2,  FieldDiameter};
inline constexpr std::array<int, 6> kCaptionIds = {IDC_LBL_FLOW_M3H, IDC_LBL_FLOW_LS, IDC_LBL_VELOCITY,
                                                   IDC_LBL_SIDE1,    IDC_LBL_SIDE2,   IDC_LBL_DIAMETER};

// One row of the role tables: which edits show results, which check box can be used,
// what the default button says and which captions are underlined.
struct FieldRoles
{
    std::array<bool, 6> readOnly{}; // by kRoleEditIds
    bool roundEnabled = false;      // check box 404
    bool litresEnabled = false;     // check box 405
    std::string_view buttonText;
    std::array<bool, 6> underlined{}; // by kCaptionIds
};

// The fields whose texts a calculation reads in a mode with the two flags: the temperature
// always, and the edits that the row of the mode and flags makes inputs. Every other field
// shows a result, and what it held has no effect. A mode other than 0, 1 and 2 reads the
// temperature only.
SizingFieldSet FieldsReadFor(int nMode, int bRound, int bLitres);

// The row for a mode and the two flags; none for a mode other than 0, 1 and 2.
std::optional<FieldRoles> FieldRolesFor(int nMode, int bRound, int bLitres);
