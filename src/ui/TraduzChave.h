#pragma once

#include <QString>

namespace trevik {

class TranslationTable;

// The text of a key from a screen's table, ready to show: the current language's text, or the Portuguese
// one when that is empty, or the key itself when the table has no row for it (keys ignore letter case).
// Every "¤" becomes a carriage return (no line feed).
QString TraduzChave(const TranslationTable& table, const QString& key);

} // namespace trevik
