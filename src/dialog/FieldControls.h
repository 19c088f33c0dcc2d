#pragma once

#include "dialog/ControlIds.h"

#include <array>

// The edits whose role depends on mode and flags, and their captions, in the order of
// kRoleEditFields.
inline constexpr std::array<int, 6> kRoleEditIds = {IDC_FLOW_M3H, IDC_FLOW_LS, IDC_VELOCITY,
                                                    IDC_SIDE1,    IDC_SIDE2,   IDC_DIAMETER};
inline constexpr std::array<int, 6> kCaptionIds = {IDC_LBL_FLOW_M3H, IDC_LBL_FLOW_LS, IDC_LBL_VELOCITY,
                                                   IDC_LBL_SIDE1,    IDC_LBL_SIDE2,   IDC_LBL_DIAMETER};

// The field that has the focus when the dialog opens.
inline constexpr int kStartFocusField = IDC_FLOW_M3H;
