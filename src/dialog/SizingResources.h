#pragma once

#include "sizing/Banner.h"

// The link cursor, cursor group 136 of the resources.
inline constexpr int IDC_LINK_CURSOR = 136;
