#pragma once

#include "app/TrevikError.h"

struct sqlite3;

namespace trevik {

// An engine error while running a statement on the catalogue (syntax, unknown table or column, I/O).
class CatalogueError : public TrevikError
{
public:
    using TrevikError::TrevikError;
};

// What a shop is told when the catalogue file cannot be read, in the interface language: the file and the
// cause behind the engine's result code (a damaged file, another program using it, the disk, ...), or the
// table or column it lacks when the engine's message names one.
QString catalogueFailureText(const QString& file, int engineCode, const QString& engineMessage);
// The same for a cause the program found itself: the key of its text in the main window's table and the
// name or value that text holds, if any.
QString catalogueFailureText(const QString& file, const QString& causeKey, const QString& detail = {});
// The same for the last result of a connection, on its main file.
QString catalogueFailureText(sqlite3* db);
// The cause behind an engine result for the log and the tools: the program's words where the engine's
// are no plain account, else the engine's message.
QString catalogueEngineCause(int engineCode, const QString& engineMessage);

// The catalogue could not be opened; the message names the file and the cause.
class CatalogueOpenError : public CatalogueError
{
public:
    using CatalogueError::CatalogueError;
};

// A value of the current row cannot be read as the program needs it (a code out of the 32-bit range, a
// text that is no number): the row is bad, the catalogue and the statement are not.
class CatalogueValueError : public CatalogueError
{
public:
    using CatalogueError::CatalogueError;
};

// A statement was given no query slot to run on.
class QueryAccessError : public CatalogueError
{
public:
    QueryAccessError() : CatalogueError(QStringLiteral("Falha ao acessar TIBQuery")) {}
};

} // namespace trevik
