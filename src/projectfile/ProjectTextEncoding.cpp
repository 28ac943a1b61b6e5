/*
 * Brings the bytes of a project file to UTF-8. A byte-order mark is removed first, then the rest
 * is either returned unchanged, when it is valid UTF-8, or converted byte by byte from
 * Windows-1252. The choice is made once for the whole text, so a single invalid sequence causes
 * every byte to be converted.
 */
#include "projectfile/ProjectTextEncoding.h"

#include <array>
#include <cstdint>

namespace fluvix {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Code points of Windows-1252's bytes 0x80..0x9F; its five unassigned bytes
// map to the control characters of the same value, as Windows maps them.
constexpr std::array<char32_t, 32> High1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view Text) {
    std::size_t I = 0;
    while (I < Text.size()) {
        const auto Lead = static_cast<std::uint8_t>(Text[I]);
        int Length = 0;
        // Bounds for the second byte only; the branches below narrow them for the leads where part
        // of the range would be invalid.
        std::uint8_t Low = 0x80, High = 0xBF;
        if (Lead < 0x80) {
            ++I;
            continue;
        } else if (Lead >= 0xC2 && Lead <= 0xDF) {
            Length = 2;
        } else if (Lead >= 0xE0 && Lead <= 0xEF) {
            Length = 3;
            // E0 80 80 would spell a value below U+0800 in three bytes, and ED A0 80 would be the
            // surrogate U+D800.
            Low = Lead == 0xE0 ? 0xA0 : 0x80;
            High = Lead == 0xED ? 0x9F : 0xBF;
        } else if (Lead >= 0xF0 && Lead <= 0xF4) {
            Length = 4;
            // F0 needs at least 90 to reach U+10000, and F4 90 would already be U+110000.
            Low = Lead == 0xF0 ? 0x90 : 0x80;
            High = Lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid, and the loop below must not read
        // past it.
        if (I + Length > Text.size()) {
            return false;
        }
        for (int K = 1; K < Length; ++K) {
            const auto Next = static_cast<std::uint8_t>(Text[I + K]);
            if (Next < (K == 1 ? Low : 0x80) || Next > (K == 1 ? High : 0xBF)) {
                return false;
            }
        }
        I += Length;
    }
    return true;
}

// Three bytes are enough here, as the largest code passed in is 0x2122 from the table. For
// example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& Out, char32_t Code) {
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

} // namespace

std::string ProjectTextAsUtf8(std::string_view Bytes) {
    if (Bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        Bytes.remove_prefix(ByteOrderMark.size());
    }
    if (IsValidUtf8(Bytes)) {
        return std::string(Bytes);
    }
    std::string Text;
    Text.reserve(Bytes.size() * 2);
    for (const char C : Bytes) {
        const auto Byte = static_cast<std::uint8_t>(C);
        // Outside 0x80 to 0x9F a Windows-1252 byte equals its code point, so 0xE9 is U+00E9 and
        // becomes C3 A9.
        AppendUtf8(Text, Byte >= 0x80 && Byte <= 0x9F ? High1252[Byte - 0x80] : Byte);
    }
    return Text;
}

} // namespace fluvix
