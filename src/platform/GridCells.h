#pragma once

#include "platform/GridControl.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fluvix {

// The texts of a grid's cells, with the block-text rules of GridControl.
// Qt-free and header-only, so the Qt grid and the test double share one
// reading of tabs and line ends. Cells outside the grid read as empty and
// take no text.
class GridCells {
  public:
    // Keeps the texts of the cells that stay inside.
    void Resize(int NewRows, int NewCols) {
        NewRows = std::max(0, NewRows);
        NewCols = std::max(0, NewCols);
        std::vector<std::string> Next(static_cast<size_t>(NewRows) * NewCols);
        for (int R = 0; R < std::min(Rows, NewRows); ++R) {
            for (int C = 0; C < std::min(Cols, NewCols); ++C) {
                Next[static_cast<size_t>(R) * NewCols + C] = std::move(Texts[Index(R, C)]);
            }
        }
        Texts = std::move(Next);
        Rows = NewRows;
        Cols = NewCols;
    }
    int RowCount() const { return Rows; }
    int ColCount() const { return Cols; }
    bool Contains(int Row, int Col) const {
        return Row >= 0 && Row < Rows && Col >= 0 && Col < Cols;
    }

    const std::string& At(int Row, int Col) const {
        static const std::string Empty;
        return Contains(Row, Col) ? Texts[Index(Row, Col)] : Empty;
    }
    void Set(int Row, int Col, std::string Text) {
        if (Contains(Row, Col)) {
            Texts[Index(Row, Col)] = std::move(Text);
        }
    }

    // The block's cells, a tab between cells and a carriage return between
    // rows, none after the last.
    std::string BlockText(const GridBlock& Block) const {
        std::string Text;
        for (int R = Block.FirstRow; R <= Block.LastRow; ++R) {
            if (R > Block.FirstRow) {
                Text += '\r';
            }
            for (int C = Block.FirstCol; C <= Block.LastCol; ++C) {
                if (C > Block.FirstCol) {
                    Text += '\t';
                }
                Text += At(R, C);
            }
        }
        return Text;
    }

    // Fills the block from its top-left cell. Rows end at CR, LF or CR LF;
    // a line end at the very end starts no row. What lies beyond the block
    // is dropped; cells the text does not reach keep their text.
    void SetBlockText(const GridBlock& Block, const std::string& Text) {
        int R = Block.FirstRow;
        int C = Block.FirstCol;
        std::string Cell;
        auto Put = [&] {
            if (R <= Block.LastRow && C <= Block.LastCol) {
                Set(R, C, Cell);
            }
            Cell.clear();
        };
        for (size_t I = 0; I < Text.size(); ++I) {
            const char Ch = Text[I];
            if (Ch == '\t') {
                Put();
                ++C;
            } else if (Ch == '\r' || Ch == '\n') {
                if (Ch == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') {
                    ++I;
                }
                Put();
                ++R;
                C = Block.FirstCol;
            } else {
                Cell += Ch;
            }
        }
        // The last row, unless the text ended with a line end.
        if (!Text.empty() && Text.back() != '\r' && Text.back() != '\n') {
            Put();
        }
    }

  private:
    size_t Index(int Row, int Col) const { return static_cast<size_t>(Row) * Cols + Col; }

    std::vector<std::string> Texts;
    int Rows = 0, Cols = 0;
};

} // namespace fluvix
