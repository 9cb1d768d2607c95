#pragma once

// The factors from the metric units the state holds to the English units shown, each written once.
// A shown value is the stored value times the factor; English input goes back through the factor's
// reciprocal. Which precision a product is formed in changes its last digits, so every factor has a
// double form, for the texts that multiply in double (the reports, the batch results file), and a
// float form, for what holds the factor as a 32-bit float (the boxes, the ration window, the
// sections that scale in single precision). A float form is its double rounded once; a reciprocal
// is 1 / the double, rounded once.
namespace kestrav {

// Pounds per kilogram; its reciprocal also turns a figure per kilogram into one per pound.
inline constexpr double KG_TO_LBS = 2.20462;
// Pounds per gram: g/day to lbs/day.
inline constexpr double G_TO_LBS = 0.00220462;
// Feet per metre.
inline constexpr double M_TO_FT = 3.28;
// Miles per hour per kilometre per hour.
inline constexpr double KPH_TO_MPH = 0.62137;
// Inches per centimetre.
inline constexpr double CM_TO_IN = 0.3937;

inline constexpr float KG_TO_LBS_FLOAT = static_cast<float>(KG_TO_LBS);
inline constexpr float LBS_TO_KG_FLOAT = static_cast<float>(1 / KG_TO_LBS);
inline constexpr float G_TO_LBS_FLOAT = static_cast<float>(G_TO_LBS);
inline constexpr float LBS_TO_G_FLOAT = static_cast<float>(1 / G_TO_LBS);
inline constexpr float M_TO_FT_FLOAT = static_cast<float>(M_TO_FT);
inline constexpr float FT_TO_M_FLOAT = static_cast<float>(1 / M_TO_FT);
inline constexpr float KPH_TO_MPH_FLOAT = static_cast<float>(KPH_TO_MPH);
inline constexpr float MPH_TO_KPH_FLOAT = static_cast<float>(1 / KPH_TO_MPH);
inline constexpr float CM_TO_IN_FLOAT = static_cast<float>(CM_TO_IN);
inline constexpr float IN_TO_CM_FLOAT = static_cast<float>(1 / CM_TO_IN);

} // namespace kestrav
