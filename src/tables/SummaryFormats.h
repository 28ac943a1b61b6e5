#pragma once

#include <optional>
#include <string>

namespace fluvix {

// The fixed formats in which the hydraulic summary shows its numbers, the
// same in its window, its copied text and its printout. A missing or
// non-finite value shows as an empty text.
std::string MetresText(const std::optional<double>& Value);    // depths, lengths: 0.000
std::string VelocityText(const std::optional<double>& Value);  // 0.00
std::string RatioText(const std::optional<double>& Value);     // Froude, Alpha: 0.000
std::string SlopeText(const std::optional<double>& Value);     // 0.000000
std::string ShearText(const std::optional<double>& Value);     // Pa: 0.0
std::string DischargeText(const std::optional<double>& Value); // discharge, conveyance: 0.000
// A ratio as a percentage: 0.0123 gives "1.2 %".
std::string PercentText(const std::optional<double>& Ratio);

} // namespace fluvix
