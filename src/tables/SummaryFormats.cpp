/*
 * Formats optional numbers with a fixed number of decimals for each kind of quantity, with Fixed
 * as the one place that turns missing and non-finite values into an empty text.
 */
#include "tables/SummaryFormats.h"

#include "model/NumberText.h"

#include <cmath>

namespace fluvix {
namespace {

std::string Fixed(const std::optional<double>& Value, int Decimals) {
    if (!Value || !std::isfinite(*Value)) {
        return "";
    }
    return FormatFixed(*Value, Decimals);
}

} // namespace

std::string MetresText(const std::optional<double>& Value) {
    return Fixed(Value, 3);
}

std::string VelocityText(const std::optional<double>& Value) {
    return Fixed(Value, 2);
}

std::string RatioText(const std::optional<double>& Value) {
    return Fixed(Value, 3);
}

std::string SlopeText(const std::optional<double>& Value) {
    return Fixed(Value, 6);
}

std::string ShearText(const std::optional<double>& Value) {
    return Fixed(Value, 1);
}

std::string DischargeText(const std::optional<double>& Value) {
    return Fixed(Value, 3);
}

std::string PercentText(const std::optional<double>& Ratio) {
    // Scales before rounding, so the one decimal belongs to the percentage: 0.0456 becomes 4.56
    // and shows as "4.6 %".
    const std::string Text = Fixed(Ratio ? std::optional<double>(*Ratio * 100) : std::nullopt, 1);
    // An empty text stays empty, or a missing ratio would show a lone percent sign.
    return Text.empty() ? Text : Text + " %";
}

} // namespace fluvix
