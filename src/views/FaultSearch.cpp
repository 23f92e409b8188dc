/*
 * Turns typed text into folded words, matches them against the index and gathers the faults found
 * under the vehicles that have them. find drives it: one word is first looked up as an exact code,
 * then the words go through the full-text table, and Finder files both results by fault group.
 * Vehicles come last, from a walk of vehicle_groups that joins each vehicle's groups to the
 * matches. The folding and codeDigits are shared with the index's build, so both sides must change
 * together.
 */
#include "views/FaultSearch.h"

#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"
#include "views/ListFilter.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace trevik {
namespace {

QString quoted(const QString& word)
{
    // In an FTS5 string a quote is written twice: a"b becomes "a""b". matchExpression is public,
    // so its words need not come from words(), which keeps letters and digits only.
    return QLatin1Char('"') + QString(word).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString titleColumn(int languageCode)
{
    // The number becomes part of a column name, which SQL cannot bind, so it is forced into the
    // columns that exist: 0 gives 1 and 7 gives 3.
    return QStringLiteral("%1").arg(std::clamp(languageCode, 1, 3));
}

struct Match
{
    int group = 0;
    FaultSearchFault fault;
};

// Holds the matches of one search. readExact has to run before readWords, because the first
// reading of a fault decides whether it counts as exact, and vehicles comes after both.
class Finder
{
public:
    Finder(SqliteDatabase& index, int languageCode) : m_index(index), m_title(titleColumn(languageCode)) {}

    void readExact(const QString& word)
    {
        SqliteStatement exact(m_index.handle(),
                              QStringLiteral("SELECT id, grp, scanner, pc, title%1 FROM faults"
                                             " WHERE code_key = ? OR code_digits = ?")
                                  .arg(m_title));
        // The one word is tried against both columns: "p0171" meets code_key, "0171" meets
        // code_digits.
        exact.bind({word, word});
        read(exact, true);
    }

    void readWords(const QString& expression)
    {
        SqliteStatement words(m_index.handle(),
                              QStringLiteral("SELECT f.id, f.grp, f.scanner, f.pc, f.title%1 FROM fault_words"
                                             " JOIN faults f ON f.id = fault_words.rowid"
                                             " WHERE fault_words MATCH ? LIMIT ?")
                                  .arg(m_title));
        // The limit bounds the work for a prefix that fits very many titles. The exact look-up has
        // no limit, so it cannot lose a code to it.
        words.bind({expression, FaultSearch::kMaximumMatches});
        read(words, false);
    }

    // The navigator's order, those with an exact code first; each pass stops at the last vehicle needed.
    QList<FaultSearchVehicle> vehicles(bool homologation)
    {
        QList<FaultSearchVehicle> found;
        QSet<qint64> taken;
        SqliteStatement groups(m_index.handle(), QStringLiteral("SELECT vehicle, grp FROM vehicle_groups"
                                                                " WHERE state = ? ORDER BY vehicle"));
        // Vehicles with an exact code are collected over the whole list before the others get a
        // place. One taken in the first pass is not added again by the second.
        for (const bool exactPass : {true, false}) {
            const QHash<int, QList<int>>& byGroup = exactPass ? m_exactGroups : m_otherGroups;
            if (byGroup.isEmpty())
                continue;
            groups.bind({homologation ? 1 : 0});
            qint64 current = -1;
            QList<int> matches;
            // The rows come ordered by vehicle, so a change of id means the previous vehicle is
            // complete. A vehicle none of whose groups has a match leaves no entry.
            const auto close = [&] {
                if (current >= 0 && !matches.isEmpty() && !taken.contains(current)) {
                    taken.insert(current);
                    found.append(vehicle(current, matches));
                }
                matches.clear();
            };
            while (groups.step()) {
                const qint64 id = groups.columnInt64(0);
                if (id != current) {
                    close();
                    // Tested after close, which may just have added the last vehicle allowed. When
                    // the first pass has already filled the list, the second stops here at its
                    // first row.
                    if (found.size() >= FaultSearch::kMaximumVehicles)
                        break;
                    current = id;
                }
                const auto hit = byGroup.constFind(int(groups.columnInt64(1)));
                if (hit != byGroup.cend())
                    matches += *hit;
            }
            // The last vehicle has no following row to close it. After a break the list is full
            // and nothing is pending.
            if (found.size() < FaultSearch::kMaximumVehicles)
                close();
        }
        return found;
    }

private:
    void read(SqliteStatement& statement, bool exact)
    {
        while (statement.step()) {
            const qint64 id = statement.columnInt64(0);
            // A fault found both ways is kept once, with the exact mark of its first reading.
            if (m_seen.contains(id))
                continue;
            m_seen.insert(id);
            Match m;
            m.group = int(statement.columnInt64(1));
            m.fault.scanner = int(statement.columnInt64(2));
            m.fault.pc = QString::fromUtf8(statement.columnBytes(3));
            m.fault.title = QString::fromUtf8(statement.columnBytes(4));
            m.fault.exactCode = exact;
            (exact ? m_exactGroups : m_otherGroups)[m.group].append(int(m_matches.size()));
            // Appended after the group's entry, which used the list's size as this match's index:
            // the first match is 0, the next 1.
            m_matches.append(m);
        }
    }

    FaultSearchVehicle vehicle(qint64 id, QList<int> matches)
    {
        // The numbers are positions in m_matches. Sorting comes before the cut below, so a vehicle
        // with more than six matches keeps those that sort first by code.
        std::sort(matches.begin(), matches.end(), [this](int a, int b) {
            const FaultSearchFault& x = m_matches.at(a).fault;
            const FaultSearchFault& y = m_matches.at(b).fault;
            return x.exactCode != y.exactCode ? x.exactCode : x.pc < y.pc;
        });
        SqliteStatement row(m_index.handle(), QStringLiteral("SELECT make, model, system, make_name, model_name,"
                                                             " system_name FROM vehicles WHERE id = ?"));
        row.bind({id});
        FaultSearchVehicle v;
        if (row.step()) {
            v.codes = {int(row.columnInt64(0)), int(row.columnInt64(1)), int(row.columnInt64(2))};
            v.make = QString::fromUtf8(row.columnBytes(3));
            v.model = QString::fromUtf8(row.columnBytes(4));
            v.system = QString::fromUtf8(row.columnBytes(5));
        }
        for (int i = 0; i < matches.size() && v.faults.size() < FaultSearch::kMaximumFaultsPerVehicle; ++i)
            v.faults.append(m_matches.at(matches.at(i)).fault);
        return v;
    }

    SqliteDatabase& m_index;
    const QString m_title;
    QList<Match> m_matches;
    QSet<qint64> m_seen;
    QHash<int, QList<int>> m_exactGroups; // group -> its matches
    QHash<int, QList<int>> m_otherGroups;
};

} // namespace

QStringList FaultSearch::words(const QString& text)
{
    // Limits the folding of a long pasted text: 8 * (40 + 1) * 4 = 1312 characters are looked at,
    // the rest is ignored.
    const QString folded = ListFilter::fold(text.left(kMaximumWords * (kMaximumWordLength + 1) * 4));
    QStringList words;
    QString word;
    const auto end = [&] {
        // Further words are dropped once eight are held, and a longer word is cut to its first 40
        // characters. Separators in a row add nothing, as the word is empty then.
        if (!word.isEmpty() && words.size() < kMaximumWords)
            words.append(word.left(kMaximumWordLength));
        word.clear();
    };
    for (const QChar c : folded) {
        if (c.isLetterOrNumber())
            word.append(c);
        else
            end();
    }
    // The last word has no separator after it to end it.
    end();
    return words;
}

bool FaultSearch::searchable(const QString& text)
{
    // Separators do not count: "a b" has two characters and is searched, "a-" has one and is not.
    return words(text).join(QString()).size() >= kMinimumCharacters;
}

QString FaultSearch::matchExpression(const QStringList& words, int languageCode)
{
    if (words.isEmpty())
        return {};
    QStringList phrases;
    for (const QString& word : words)
        phrases.append(quoted(word));
    // A word still being typed matches as a prefix; a single character would match nearly every title.
    if (words.last().size() > 1)
        phrases.last().append(QStringLiteral(" *"));
    // The column filter keeps the match to one language: "fuel pump" in language 3 gives ({words3}
    // : ("fuel" AND "pump" *)).
    const QString titles =
        QStringLiteral("({words%1} : (%2))").arg(titleColumn(languageCode), phrases.join(QStringLiteral(" AND ")));
    if (words.size() > 1)
        return titles;
    // A single word may also be the start of a code: "p01" gives ({code} : "p01" *) OR ({words3} :
    // ("p01" *)) in language 3.
    return QStringLiteral("({code} : %1) OR %2").arg(phrases.first(), titles);
}

QString FaultSearch::codeDigits(const QString& code)
{
    QString digits;
    for (const QChar c : code) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits;
}

QList<FaultSearchVehicle> FaultSearch::find(SqliteDatabase& index, const QString& text, int languageCode,
                                            bool homologation)
{
    // Also covers text without a letter or digit, so w has at least one word below and the
    // expression is not empty.
    if (!searchable(text))
        return {};
    const QStringList w = words(text);
    Finder finder(index, languageCode);
    if (w.size() == 1)
        finder.readExact(w.first());
    finder.readWords(matchExpression(w, languageCode));
    return finder.vehicles(homologation);
}

} // namespace trevik
