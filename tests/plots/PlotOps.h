#pragma once

#include "support/RecordingSurface.h"

#include <cmath>
#include <string>
#include <vector>

namespace fluvix::test {

// The lines drawn in one colour and width, in order.
inline std::vector<DrawOp> LinesIn(const RecordingSurface& S, PaletteColour Colour, int Width) {
    std::vector<DrawOp> Found;
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Line)) {
        if (Op.Colour == Colour && Op.Width == Width) {
            Found.push_back(Op);
        }
    }
    return Found;
}

// The texts printed, in order.
inline std::vector<std::string> TextsOf(const RecordingSurface& S) {
    std::vector<std::string> Found;
    for (const DrawOp& Op : S.OfKind(DrawOp::Kind::Text)) {
        Found.push_back(Op.Text);
    }
    return Found;
}

// The one text op with this text (a default op when it is missing or repeated).
inline DrawOp OnlyText(const RecordingSurface& S, const std::string& Text) {
    const std::vector<DrawOp> Found = S.TextsEqual(Text);
    return Found.size() == 1 ? Found[0] : DrawOp{};
}

inline bool AllCoordinatesFinite(const RecordingSurface& S) {
    for (const DrawOp& Op : S.Ops) {
        if (!std::isfinite(Op.X1) || !std::isfinite(Op.Y1) || !std::isfinite(Op.X2) ||
            !std::isfinite(Op.Y2)) {
            return false;
        }
    }
    return true;
}

} // namespace fluvix::test
