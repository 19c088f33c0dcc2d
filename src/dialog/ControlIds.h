#pragma once

// Identifiers of dialog template 102 and its controls.
inline constexpr int IDD_SIZING = 102;

inline constexpr int IDC_LBL_FLOW_M3H = 388;
inline constexpr int IDC_LBL_FLOW_LS = 389;
inline constexpr int IDC_LBL_VELOCITY = 390;
inline constexpr int IDC_LBL_SIDE1 = 391;
inline constexpr int IDC_LBL_SIDE2 = 392;
inline constexpr int IDC_LBL_DIAMETER = 393;
inline constexpr int IDC_CALC = 394;
inline constexpr int IDC_FLOW_M3H = 395;
inline constexpr int IDC_FLOW_LS = 396;
inline constexpr int IDC_VELOCITY = 397;
inline constexpr int IDC_SIDE1 = 398;
inline constexpr int IDC_SIDE2 = 399;
inline constexpr int IDC_DIAMETER = 400;
inline constexpr int IDC_MODE_FLOW = 401;
inline constexpr int IDC_MODE_VELOCITY = 402;
inline constexpr int IDC_MODE_DIMENSIONS = 403;
inline constexpr int IDC_ROUND = 404;
inline constexpr int IDC_LITRES = 405;
inline constexpr int IDC_EXIT = 406;
inline constexpr int IDC_LBL_MATERIAL = 413;
inline constexpr int IDC_LBL_TEMPERATURE = 415;
inline constexpr int IDC_TEMPERATURE = 416;
inline constexpr int IDC_LBL_MEDIUM = 419;
inline constexpr int IDC_LBL_DUCT_GRADIENT = 421;
inline constexpr int IDC_DUCT_SIZE = 423;
inline constexpr int IDC_DUCT_GRADIENT = 425;
inline constexpr int IDC_LBL_PIPE_GRADIENT = 426;
inline constexpr int IDC_LBL_SIDE_RATIO = 427;
inline constexpr int IDC_PIPE_GRADIENT = 428;
inline constexpr int IDC_PIPE_SIZE = 429;
inline constexpr int IDC_SIDE_RATIO = 430;
inline constexpr int IDC_MEDIUM = 1003;
inline constexpr int IDC_MATERIAL = 1004;
inline constexpr int IDC_BANNER = 1005;
