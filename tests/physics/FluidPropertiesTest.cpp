#include "PrintedFigure.h"
#include "physics/PressureGradient.h"
#include "physics/PressureGradientDetail.h"

#include <ostream>
#include <string>
#include <string_view>

namespace
{
using physics::detail::KinematicViscosity;
using physics::detail::MediumDensity;

struct PropertyCase
{
    const char* szName;
    Medium nMedium;
    double dTemperature;
    std::string_view strDensity;   // kg/m³
    std::string_view strViscosity; // mm²/s
};

void PrintTo(const PropertyCase& c, std::ostream* pStream)
{
    *pStream << c.szName;
}

class FluidProperties : public ::testing::TestWithParam<PropertyCase>
{
};

TEST_P(FluidProperties, FollowTheTemperatureFits)
{
    const PropertyCase& c = GetParam();
    EXPECT_TRUE(RoundsTo(MediumDensity(c.nMedium, c.dTemperature), c.strDensity));
    EXPECT_TRUE(RoundsTo(KinematicViscosity(c.nMedium, c.dTemperature), c.strViscosity));
}

// Air uses the offset 273.0 (not 273.15); water's viscosity is the fit's value, not tabulated data (1.0016 at 20 °C).
INSTANTIATE_TEST_SUITE_P(AcrossTheTemperatureRange, FluidProperties,
                         ::testing::Values(PropertyCase{"AirAt0", MediumAir, 0.0, "1.293000", "13.189"},
                                           PropertyCase{"AirAt20", MediumAir, 20.0, "1.204741", "15.015"},
                                           PropertyCase{"AirAt60", MediumAir, 60.0, "1.060027", "18.859"},
                                           PropertyCase{"AirAt100", MediumAir, 100.0, "0.946351", "22.959"},
                                           PropertyCase{"WaterAt0", MediumWater, 0.0, "1006.0", "1.7901"},
                                           PropertyCase{"WaterAt20", MediumWater, 20.0, "999.92", "1.30944"},
                                           PropertyCase{"WaterAt60", MediumWater, 60.0, "982.48", "0.80412"},
                                           PropertyCase{"WaterAt100", MediumWater, 100.0, "958.0", "0.5228"}),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(FluidProperties, UnknownMediumHasNone)
{
    for (const int nMedium : {-1, 2})
    {
        EXPECT_EQ(MediumDensity(nMedium, 20.0), 0.0) << nMedium;
        EXPECT_EQ(KinematicViscosity(nMedium, 20.0), 0.0) << nMedium;
    }
}
} // namespace
