#include "PrintedFigure.h"
#include "physics/PressureGradient.h"
#include "physics/PressureGradientDetail.h"
#include "physics/ReferenceWater.h"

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

namespace
{
// The pressure gradient of given properties is the one computation PressureGradient runs on the fits:
// the medium's fits handed over give its doubles, bit for bit, in every regime.
TEST(PressureGradientOf, TheMediumsFitsGiveTheSameDoubles)
{
    for (const int nMedium : {MediumAir, MediumWater})
        for (double dTemperature = 0.0; dTemperature <= 100.0; dTemperature += 12.5)
            for (const double dVelocity : {0.0, 0.004, 0.05, 0.7, 3.5, 12.0})
                for (const double dRoughness : {0.0, 0.0015, 0.15, 3.0})
                {
                    const ::FluidProperties fits = MediumFits(nMedium, dTemperature);
                    EXPECT_EQ(PressureGradientOf(ShapeRound, fits, dVelocity, 16.0, 0.0, dRoughness),
                              PressureGradient(ShapeRound, nMedium, dVelocity, 16.0, 0.0, dRoughness, dTemperature))
                        << nMedium << " " << dTemperature << " " << dVelocity << " " << dRoughness;
                    EXPECT_EQ(PressureGradientOf(ShapeRect, fits, dVelocity, 400.0, 250.0, dRoughness),
                              PressureGradient(ShapeRect, nMedium, dVelocity, 400.0, 250.0, dRoughness, dTemperature));
                }
    EXPECT_EQ(PressureGradientOf(ShapeRect, MediumFits(MediumAir, 20.0), 3.5, 400.0, 0.0, 0.15), 0.0);
    EXPECT_EQ(PressureGradientOf(2, MediumFits(MediumAir, 20.0), 3.5, 400.0, 200.0, 0.15), 0.0);
}

TEST(MediumProperties, WaterByTheModelAirByItsFitInBoth)
{
    for (const double dTemperature : {0.0, 20.0, 55.0, 100.0})
    {
        const WaterProperties reference = ReferenceWaterAt(dTemperature);
        const ::FluidProperties water = MediumProperties(MediumWater, dTemperature, PropertyModel::Reference);
        EXPECT_EQ(water.dDensity, reference.dDensity);
        EXPECT_EQ(water.dKinematicViscosity, reference.dKinematicViscosity);
        const ::FluidProperties fit = MediumProperties(MediumWater, dTemperature, PropertyModel::Fit);
        EXPECT_EQ(fit.dDensity, MediumDensity(MediumWater, dTemperature));
        EXPECT_EQ(fit.dKinematicViscosity, KinematicViscosity(MediumWater, dTemperature));
        for (const PropertyModel model : {PropertyModel::Reference, PropertyModel::Fit})
        {
            const ::FluidProperties air = MediumProperties(MediumAir, dTemperature, model);
            EXPECT_EQ(air.dDensity, MediumDensity(MediumAir, dTemperature));
            EXPECT_EQ(air.dKinematicViscosity, KinematicViscosity(MediumAir, dTemperature));
        }
    }
}
} // namespace
