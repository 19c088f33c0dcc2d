#pragma once

#include "sizing/SizingRecord.h"
#include "physics/PressureGradient.h"

// What the dialog shows and holds when it first opens, shared by the dialog's start-up
// and the command-line tool so that both begin from the same figures.
inline constexpr int kStartMode = ModeDimensions;
inline constexpr int kStartMedium = MediumAir;
inline constexpr int kStartMaterial = 0; // "Blech, gefalzt"
inline constexpr double kStartTemperature = 20.0;
inline constexpr double kStartVelocity = 3.5;
inline constexpr int kStartBanner = 1; // "IDB_1"

// The record after the start-up has set its values and before its first calculation:
// start mode and medium, both flags 0, temperature '20.0', velocity '3.50', every other
// edit text empty, and the roughness of kStartMaterial. The start-up run computes no
// gradient, so holding the roughness before that run changes none of its figures.
CSizingRecord StartRecord();
