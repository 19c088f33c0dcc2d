#pragma once

#include "cli/Inputs.h"

#include <array>
#include <optional>
#include <string_view>

// The dialog's caption of an input and the unit beside its field, as the text output's lines
// begin; a spreadsheet made from that output or from the dialog carries them as its headings.
struct InputCaption
{
    Input input;
    std::string_view caption;
    std::string_view unit;
};

// The first of the two flows is the one that the caption alone names.
inline constexpr std::array<InputCaption, 9> kInputCaptions = {{
    {Input::Medium, "Medium", ""},
    {Input::Material, "Rohrart", ""},
    {Input::Temperature, "Temperatur des Mediums", "°C"},
    {Input::FlowM3h, "Volumenstrom", "m³/h"},
    {Input::FlowLs, "Volumenstrom", "l/s"},
    {Input::Velocity, "Geschwindigkeit", "m/s"},
    {Input::Side1, "Kanalseite 1", "mm"},
    {Input::Side2, "Kanalseite 2", "mm"},
    {Input::Diameter, "Durchmesser", "mm"},
}};

const InputCaption& CaptionOf(Input input);

// The input of a column headed with a caption, alone or followed by its unit in brackets
// ("Volumenstrom [l/s]"), ignoring case and surrounding blanks.
std::optional<Input> InputOfCaption(std::string_view heading);

// The input that a column name not read probably means: the input of a caption, else the
// nearest column name within two typing slips (one for names shorter than six letters); none
// when nothing is that near.
std::optional<Input> LikelyInput(std::string_view name);
