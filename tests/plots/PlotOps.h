#pragma once

#include "support/RecordingSurface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

// The one text op with this text (a default op when it is missing or repeated).
inline DrawOp OnlyText(const RecordingSurface& S, const std::string& Text) {
    const std::vector<DrawOp> Found = S.TextsEqual(Text);
    return Found.size() == 1 ? Found[0] : DrawOp{};
}

// Whether the one text op with this text is printed over a fill of the
// picture's colour that covers its extent, with no line drawn across it after
// the fill.
inline bool OnBackground(const RecordingSurface& S, const std::string& Text) {
    std::size_t At = S.Ops.size();
    for (std::size_t I = 0; I < S.Ops.size(); ++I) {
        if (S.Ops[I].Type == DrawOp::Kind::Text && S.Ops[I].Text == Text) {
            At = I;
        }
    }
    if (At == S.Ops.size()) {
        return false;
    }
    const DrawOp& Label = S.Ops[At];
    const double Right = Label.X1 + Label.FontPoints * static_cast<double>(Text.size());
    const double Bottom = Label.Y1 + 2 * Label.FontPoints;
    std::size_t Fill = S.Ops.size();
    for (std::size_t I = 0; I < At; ++I) {
        const DrawOp& Op = S.Ops[I];
        if (Op.Type == DrawOp::Kind::Fill && Op.Colour == PaletteColour::Background &&
            Op.X1 <= Label.X1 && Op.Y1 <= Label.Y1 && Op.X2 >= Right && Op.Y2 >= Bottom) {
            Fill = I;
        }
    }
    if (Fill == S.Ops.size()) {
        return false;
    }
    for (std::size_t I = Fill + 1; I < S.Ops.size(); ++I) {
        const DrawOp& Op = S.Ops[I];
        const bool Across = std::max(Op.X1, Op.X2) >= Label.X1 && std::min(Op.X1, Op.X2) <= Right &&
                            std::max(Op.Y1, Op.Y2) >= Label.Y1 && std::min(Op.Y1, Op.Y2) <= Bottom;
        if (Op.Type == DrawOp::Kind::Line && Across) {
            return false;
        }
    }
    return true;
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
