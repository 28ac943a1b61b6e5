#pragma once

namespace fluvix {

inline constexpr int MaxPoints = 160;
inline constexpr int MaxFlows = 5;
inline constexpr int MaxRatingRows = 110;
inline constexpr int MaxProfilePoints = 20;
inline constexpr int MaxWorkPoints = 30;
// A full 160-point project is a few kilobytes; anything far larger is not one.
inline constexpr long MaxProjectFileBytes = 1L << 20;

} // namespace fluvix
