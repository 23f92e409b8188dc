/*
 * Orders ASCII byte strings from a rank table that the collator is asked to fill once. The
 * constructor builds m_rank and settles m_usable; compare then walks both texts together, passes
 * over characters of rank 0 and hands digit runs to compareNumbers. kNotAscii is a positive
 * number, so a caller must test for it before reading the sign of a result.
 */
#include "catalogue/NameCollationAscii.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unicode/ucol.h>

namespace trevik {
namespace {

// The collator splits longer digit runs; such texts are left to it.
constexpr int kLongestNumber = 200;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

AsciiNameOrder::AsciiNameOrder(const UCollator* collator)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto before = [collator, &status](char a, char b) {
        return ucol_strcollUTF8(collator, &a, 1, &b, 1, &status) == UCOL_LESS;
    };
    std::array<char, 127> chars;
    std::iota(chars.begin(), chars.end(), char(1));
    std::stable_sort(chars.begin(), chars.end(), before);
    quint8 rank = 0;
    char previous = 0;
    for (const char c : chars) {
        if (ucol_strcollUTF8(collator, &c, 1, "", 0, &status) == UCOL_EQUAL)
            continue;
        // The rank rises only when c sorts strictly after the last counted character, so
        // characters the collator holds equal share one rank.
        if (rank == 0 || before(previous, c))
            ++rank;
        m_rank[quint8(c)] = rank;
        previous = c;
    }
    // A digit run takes the place of one digit: the digits must be ten ranks in a row.
    for (char d = '1'; d <= '9'; ++d)
        m_usable = m_usable && m_rank[quint8(d)] == m_rank[quint8(d - 1)] + 1;
    m_usable = m_usable && U_SUCCESS(status) && rank < kOutside;
    for (char d = '1'; d <= '9'; ++d)
        m_rank[quint8(d)] = m_rank['0'];
    // kOutside is not 0, so compare stops at NUL and at bytes from 128 up instead of skipping them
    // as ignored.
    m_rank[0] = kOutside;
    std::fill(m_rank.begin() + 128, m_rank.end(), kOutside);
}

int AsciiNameOrder::compare(const char* a, int lengthA, const char* b, int lengthB) const
{
    if (!m_usable)
        return kNotAscii;
    int i = 0;
    int j = 0;
    while (true) {
        while (i < lengthA && m_rank[quint8(a[i])] == 0)
            ++i;
        while (j < lengthB && m_rank[quint8(b[j])] == 0)
            ++j;
        // Trailing ignored characters are already passed here: a text that ends first sorts first
        // ("AB" before "ABC").
        if (i == lengthA || j == lengthB)
            return i == lengthA && j == lengthB ? 0 : i == lengthA ? -1 : 1;
        const quint8 rankA = m_rank[quint8(a[i])];
        const quint8 rankB = m_rank[quint8(b[j])];
        if (rankA == kOutside || rankB == kOutside)
            return kNotAscii;
        if (isDigit(a[i]) && isDigit(b[j])) {
            const int byNumber = compareNumbers(a, lengthA, i, b, lengthB, j);
            if (byNumber != 0)
                return byNumber;
            // Equal runs need no step: i and j already stand behind them.
            continue;
        }
        if (rankA != rankB)
            return rankA < rankB ? -1 : 1;
        ++i;
        ++j;
    }
}

// Compares the digit runs at i and j by value (leading zeros do not count) and moves past them.
int AsciiNameOrder::compareNumbers(const char* a, int lengthA, int& i, const char* b, int lengthB, int& j)
{
    while (i < lengthA && a[i] == '0')
        ++i;
    while (j < lengthB && b[j] == '0')
        ++j;
    const int startA = i;
    const int startB = j;
    while (i < lengthA && isDigit(a[i]))
        ++i;
    while (j < lengthB && isDigit(b[j]))
        ++j;
    if (i - startA > kLongestNumber || j - startB > kLongestNumber)
        return kNotAscii;
    // Without leading zeros the longer run is the larger number: "10" against "9" is 2 digits to
    // 1, giving 1.
    if (i - startA != j - startB)
        return i - startA < j - startB ? -1 : 1;
    const int byDigits = std::memcmp(a + startA, b + startB, size_t(i - startA));
    // memcmp may return any positive value, 2 included; reducing it to its sign keeps it apart
    // from kNotAscii.
    return (byDigits > 0) - (byDigits < 0);
}

} // namespace trevik
