#pragma once

#include "platform/PictureFormat.h"

#include <functional>
#include <string>

namespace fluvix {

class DrawSurface;

using DrawOnSurface = std::function<void(DrawSurface&)>;

// Draws a picture of Width x Height pixels into the file at Path: PNG, SVG or
// a one-page PDF of the picture's size. A file already at Path is replaced
// only once the new one is complete. False, with the reason in Error, when
// the file cannot be written.
bool WritePictureFile(const std::string& Path, PictureFormat Format, int Width, int Height,
                      const DrawOnSurface& Draw, std::string& Error);

// Prints into a PDF at Path, on A4 pages, one page per document. Replaces a
// file at Path the same way; fails when nothing was printed.
bool WritePagesFile(const std::string& Path, const DrawOnSurface& Draw, std::string& Error);

} // namespace fluvix
