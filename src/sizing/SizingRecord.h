#pragma once

#include <string>

// The calculation mode: the position of the checked mode radio button.
enum CalcMode
{
    ModeFlow = 0,       // computes the volume flow
    ModeVelocity = 1,   // computes the velocity
    ModeDimensions = 2, // computes duct side 1 and the equivalent diameter
};

// Decimals with which each field is read and shown.
inline constexpr int kDecimalsTemperature = 1;
inline constexpr int kDecimalsFlowM3h = 0;
inline constexpr int kDecimalsFlowLs = 2;
inline constexpr int kDecimalsVelocity = 2;
inline constexpr int kDecimalsSide = 0;
inline constexpr int kDecimalsDiameter = 0;
inline constexpr int kDecimalsResult = 2;

// Typing limits of the edits; the temperature edit has none.
inline constexpr int kMaxCharsDiameter = 5;
inline constexpr int kMaxCharsVelocity = 6;
inline constexpr int kMaxCharsSide1 = 5;
inline constexpr int kMaxCharsFlowM3h = 8;
inline constexpr int kMaxCharsFlowLs = 9;
inline constexpr int kMaxCharsSide2 = 5;

// The window-free part of the sizing dialog's record, in declaration order, with the
// constructor's start values. Numbers that the start-up leaves unset start at 0.
struct CSizingRecord
{
    int m_nMode = -1;
    int m_bRound = 0;
    std::string m_strDiameter;
    std::string m_strVelocity;
    std::string m_strSide1;
    std::string m_strFlowM3h;
    std::string m_strFlowLs;
    std::string m_strSide2;
    double m_dDiameter = 0.0;
    double m_dVelocity = 0.0;
    double m_dSide1 = 0.0;
    double m_dFlowM3h = 0.0;
    double m_dFlowLs = 0.0;
    double m_dSide2 = 0.0;
    int m_bLitres = 0;
    double m_dRoughness = 0.0;
    double m_dTemperature = 0.0;
    double m_dGradient = 0.0;
    int m_nMedium = 0;
    std::string m_strTemperature;
    std::string m_strDuctSize;
    std::string m_strDuctGradient;
    std::string m_strPipeSize;
    std::string m_strPipeGradient;
    std::string m_strSideRatio;
};
