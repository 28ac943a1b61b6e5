#pragma once

#include "printing/PageDate.h"
#include "support/RecordingSurface.h"

#include <string>
#include <vector>

namespace fluvix::test {

// 18 May 2001, printed "01-05-18".
inline constexpr PrintDate FixedDate{2001, 5, 18};

// The text op printing Text with its top-left corner at (X, Y), or null.
inline const DrawOp* TextAt(const RecordingSurface& S, const std::string& Text, double X,
                            double Y) {
    for (const DrawOp& Op : S.Ops) {
        if (Op.Type == DrawOp::Kind::Text && Op.Text == Text && Op.X1 == X && Op.Y1 == Y) {
            return &Op;
        }
    }
    return nullptr;
}

// Whether a line from (X1, Y1) to (X2, Y2) was drawn, in either direction.
inline const DrawOp* LineAt(const RecordingSurface& S, double X1, double Y1, double X2, double Y2) {
    for (const DrawOp& Op : S.Ops) {
        if (Op.Type != DrawOp::Kind::Line) {
            continue;
        }
        if ((Op.X1 == X1 && Op.Y1 == Y1 && Op.X2 == X2 && Op.Y2 == Y2) ||
            (Op.X1 == X2 && Op.Y1 == Y2 && Op.X2 == X1 && Op.Y2 == Y1)) {
            return &Op;
        }
    }
    return nullptr;
}

} // namespace fluvix::test
