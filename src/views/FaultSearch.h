#pragma once

#include "selection/VehicleCodes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace trevik {

class SqliteDatabase;

struct FaultSearchFault
{
    int scanner = 0; // the fault's scanner code, as the fault list keeps it
    QString pc;      // the code the user reads ("P0171")
    QString title;   // in the language searched
    bool exactCode = false;
};

struct FaultSearchVehicle
{
    VehicleCodes codes;
    QString make;
    QString model;
    QString system;
    QList<FaultSearchFault> faults;
};

// A look-up in the fault search's index (FaultSearchIndex). What the user typed is only ever data: it is
// folded (case and accents), cut into words of letters and digits, and each word goes into the FTS5
// expression as a quoted string, so no quote, star, NEAR, OR or parenthesis of it is read as syntax;
// the expression itself is a bound value.
class FaultSearch
{
public:
    static constexpr int kMinimumCharacters = 2;
    static constexpr int kMaximumWords = 8;
    static constexpr int kMaximumWordLength = 40;
    static constexpr int kMaximumVehicles = 50;
    static constexpr int kMaximumFaultsPerVehicle = 6;
    static constexpr int kMaximumMatches = 5000;

    // The words of the text as the index holds them; at most kMaximumWords of kMaximumWordLength.
    static QStringList words(const QString& text);
    // False for a text with fewer than kMinimumCharacters letters and digits: it would match nearly all.
    static bool searchable(const QString& text);
    // The expression over the code (a single word: "0171" and "p0171" both find P0171) and the titles
    // in languageCode (every word, the last one of two or more characters as a prefix). Empty for no words.
    static QString matchExpression(const QStringList& words, int languageCode);
    // The digits of a folded code ("p0171" -> "0171").
    static QString codeDigits(const QString& code);

    // The vehicles of the released lists (or of those in development) whose fault lists hold a match:
    // those with an exact code first, then in the navigator's order; within one, exact codes first.
    // Titles in languageCode (1 PT, 2 ES, 3 EN). Engine errors raise a CatalogueError.
    static QList<FaultSearchVehicle> find(SqliteDatabase& index, const QString& text, int languageCode,
                                          bool homologation);
};

} // namespace trevik
