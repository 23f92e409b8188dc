#pragma once

#include "app/TrevikError.h"

namespace trevik {

// An engine error while running a statement on the catalogue (syntax, unknown table or column, I/O).
class CatalogueError : public TrevikError
{
public:
    using TrevikError::TrevikError;
};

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
