#pragma once

#include <QString>

namespace trevik {

class TDezoFlx;

// The shop's name, address and phone at the top of every job report, set once on the Tools screen and
// kept in the settings store (section "Oficina"). The texts are stored as percent-encoded UTF-8, so any
// letter survives the store's Windows-1252 file and an address keeps its line breaks.
struct ShopHeader
{
    QString name;
    QString address; // may hold line breaks
    QString phone;

    // Longest text of each field; a stored one beyond it counts as damaged.
    static constexpr qsizetype kMaxName = 120;
    static constexpr qsizetype kMaxAddress = 400;
    static constexpr qsizetype kMaxPhone = 60;

    bool isEmpty() const { return name.isEmpty() && address.isEmpty() && phone.isEmpty(); }
    bool operator==(const ShopHeader&) const = default;

    // The stored header; a damaged one (a field that is not percent-encoded UTF-8, holds control
    // characters or is too long) reads as an empty header, never as half of one.
    static ShopHeader read(const TDezoFlx& settings);
    // The three fields in one write of the file; throws IniWriteError when it cannot be written, the file
    // then staying as it was. Blanks at both ends are dropped and each field is cut to its longest text.
    void write(TDezoFlx& settings) const;
    // What write() stores: trimmed and cut.
    ShopHeader tidied() const;
};

} // namespace trevik
