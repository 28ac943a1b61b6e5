#pragma once

namespace fluvix {

// The files a picture is written as.
enum class PictureFormat { Png, Svg, Pdf };

// The largest picture side written, in pixels.
inline constexpr int MaxPictureSide = 8000;

} // namespace fluvix
