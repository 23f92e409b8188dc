#pragma once

#include "ui/TranslationTableData.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace trevik {

// The tables embedded in the program, one file per screen: ":/translations/<screen class>.tsv".
// Each is parsed once per run and shared by every instance of its screen.

QString embeddedTranslationPath(const QString& screenClass);
// Screen classes that have an embedded table, sorted.
QStringList embeddedTranslationScreens();
// Throws TranslationError when the screen has no table or its table is malformed.
std::shared_ptr<const TranslationTableData> embeddedTranslationTable(const QString& screenClass);
// Parses every embedded table; one message per table that cannot be used, for the start-up to report.
QStringList checkEmbeddedTranslationTables();

} // namespace trevik
