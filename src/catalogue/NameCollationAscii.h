#pragma once

#include <QtGlobal>
#include <array>

struct UCollator;

namespace trevik {

// Most names in a catalogue are plain ASCII, and reading digits as numbers keeps the collator off its fast
// path (a list sort then costs several times SQLite's own case-blind sort). AsciiNameOrder compares such
// names without it: a rank per character taken from the collator itself, digit runs compared by value.
// The name order's tests hold the two to the same order.
class AsciiNameOrder
{
public:
    // What compare returns when either text is not plain ASCII (or the collator's ranks do not fit).
    static constexpr int kNotAscii = 2;

    explicit AsciiNameOrder(const UCollator* collator);

    // Negative, zero or positive as the collator (blind to case, numeric) orders the texts, or kNotAscii.
    int compare(const char* a, int lengthA, const char* b, int lengthB) const;

private:
    static int compareNumbers(const char* a, int lengthA, int& i, const char* b, int lengthB, int& j);

    // Per byte: 0 when the collator ignores it, kOutside past ASCII (and NUL); the digits share one rank.
    static constexpr quint8 kOutside = 255;
    std::array<quint8, 256> m_rank{};
    bool m_usable = true;
};

} // namespace trevik
