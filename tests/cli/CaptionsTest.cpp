#include "cli/Captions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace
{
struct LikelyCase
{
    std::string_view name;
    std::optional<Input> likely;
};

TEST(LikelyInput, NamesTheColumnThatASlipOrACaptionMeans)
{
    constexpr LikelyCase kCases[] = {
        {"flwo_m3h", Input::FlowM3h},       // swapped letters
        {"flow m3h", Input::FlowM3h},       // a blank for the underscore
        {"Velocty", Input::Velocity},       // a letter left out, another case
        {" diametre ", Input::Diameter},    // blanks around
        {"temprature", Input::Temperature},
        {"heat_outputs", Input::HeatOutput},
        {"liters", Input::Litres},
        {"side 2", Input::Side2},
        {"mdoe", Input::Mode},              // one slip in a short name
        {"Volumenstrom", Input::FlowM3h},   // the caption alone means the m³/h field
        {"volumenstrom [l/s]", Input::FlowLs},
        {"Volumenstrom [ m³/h ]", Input::FlowM3h},
        {"Geschwindigkeit", Input::Velocity},
        {"Geschwindigkeit [m/s]", Input::Velocity},
        {"Kanalseite 1", Input::Side1},
        {"Kanalseite 2 [mm]", Input::Side2},
        {"Durchmesser", Input::Diameter},
        {"Temperatur des Mediums [°C]", Input::Temperature},
        {"Rohrart", Input::Material},
        {"MEDIUM ", Input::Medium},         // a caption that is also a name, only in case apart
        {"id", std::nullopt},
        {"note", std::nullopt},             // two slips from "mode" make any short word look alike
        {"name", std::nullopt},
        {"room", std::nullopt},
        {"speed", std::nullopt},
        {"flow", std::nullopt},
        {"Volumenstrom [kg/h]", std::nullopt}, // a unit the caption does not have
        {"Kanalseite", std::nullopt},
        {"", std::nullopt},
    };
    for (const LikelyCase& c : kCases)
        EXPECT_EQ(LikelyInput(c.name), c.likely) << c.name;
}

TEST(Captions, EveryCaptionNamesItsOwnInput)
{
    for (const InputCaption& caption : kInputCaptions)
    {
        EXPECT_EQ(&CaptionOf(caption.input), &caption);
        if (!caption.unit.empty())
        {
            EXPECT_EQ(InputOfCaption(std::string(caption.caption) + " [" + std::string(caption.unit) + "]"),
                      caption.input);
        }
    }
}
} // namespace
