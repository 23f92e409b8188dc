/*
 * Writes a page of styled text runs: a fixed introduction, then up to four sections, each read
 * from one catalogue group of the system. EscreveTextoParam sets the order; the two sections of
 * plain titles go through titledItems, while the two parameter sections are written in place
 * because they add units and, in one of them, limits formatted by limitText. All sections share
 * the qry slot, so each must finish with its rows before the next statement runs. PageWriter
 * appends to the caller's list and never clears it.
 */
#include "views/CharacteristicsPage.h"

#include "catalogue/TvBdDezo.h"
#include "selection/TSistema.h"
#include "ui/ScreenText.h"
#include "ui/TraduzChave.h"

#include <charconv>
#include <cmath>

namespace trevik {

namespace {
// The parameter statements keep every row of the group: a missing title or unit reads as empty.
QString parameterQuery(const QString& groupTable, const QString& groupColumn, const QString& extraColumns)
{
    // The language test stands in the ON clauses; in WHERE it would drop the rows whose title or
    // unit is missing. Table and column names can't be bound as values, so arg puts them in and
    // only the group code stays a "?". extraColumns brings its own leading comma, because it
    // follows the first column directly.
    return QStringLiteral("SELECT G.CODIGO_PARAMETRO%3, P.TITULO_PARAMETRO, T.TITULO_UNIDADE FROM %1 G "
                          "LEFT JOIN TRADUCAO_PARAMETRO P ON P.CODIGO_PARAMETRO = G.CODIGO_PARAMETRO "
                          "AND P.CODIGO_IDIOMA = 1 "
                          "LEFT JOIN UNIDADE_DOS_PARAMETROS U ON U.CODIGO_PARAMETRO = G.CODIGO_PARAMETRO "
                          "LEFT JOIN TRADUCAO_UNIDADES T ON T.CODIGO_UNIDADE = U.CODIGO_UNIDADE "
                          "AND T.CODIGO_IDIOMA = 1 "
                          "WHERE G.%2 = ? ORDER BY P.TITULO_PARAMETRO COLLATE NAME_ORDER")
        .arg(groupTable, groupColumn, extraColumns);
}
} // namespace

// Inner joins here: an adjustment without a title in language 1 is left out, unlike a parameter in
// the statements built above.
const QString CharacteristicsSql::Ajustes =
    QStringLiteral("SELECT T.TITULO_AJUSTE FROM ASSOCIACAO_GRUPO_AJUSTES A "
                   "JOIN TRADUCAO_AJUSTES T ON T.CODIGO_AJUSTES = A.CODIGO_AJUSTES "
                   "WHERE A.CODIGO_GRUPO_AJUSTES = ? AND T.CODIGO_IDIOMA = 1 "
                   "ORDER BY T.TITULO_AJUSTE COLLATE NAME_ORDER");
const QString CharacteristicsSql::Atuadores =
    QStringLiteral("SELECT T.TITULO_ATUADOR FROM ASSOCIACAO_GRUPO_ATUADORES A "
                   "JOIN TRADUCAO_ATUADORES T ON T.CODIGO_ATUADOR = A.CODIGO_ATUADOR "
                   "WHERE A.CODIGO_GRUPO_ATUADORES = ? AND T.CODIGO_IDIOMA = 1 "
                   "ORDER BY T.TITULO_ATUADOR COLLATE NAME_ORDER");
const QString CharacteristicsSql::VisualGraph =
    parameterQuery(QStringLiteral("VISUALGRAPH"), QStringLiteral("CODIGO_GRUPO_VISUALGRAPH"),
                   QStringLiteral(", G.LIMITE_INFERIOR, G.LIMITE_SUPERIOR"));
const QString CharacteristicsSql::ParametrosPorGrupo = parameterQuery(
    QStringLiteral("PARAMETROS_POR_GRUPO"), QStringLiteral("CODIGO_GRUPO_PARAMETROS"), QString());

namespace {
const QColor kNavy(0, 0, 128);
const QColor kBlack(0, 0, 0);
const QString kArial = QStringLiteral("arial");
const QString kItem = QStringLiteral("  . ");

class PageWriter
{
public:
    explicit PageWriter(TextRuns& runs) : m_runs(runs) {}

    // Every run goes through here, so no text reaches the page without screenText. newLine tells
    // whether the run starts a line or goes on from the run before it.
    void EscreverRichEdit(const QString& text, const QColor& colour, int size, bool bold, bool newLine)
    {
        m_runs.append({screenText(text), colour, kArial, size, bold, newLine});
    }
    void spacer(int size) { EscreverRichEdit({}, kNavy, size, true, true); }
    void heading(const QString& text) { EscreverRichEdit(text, kNavy, 12, true, true); }
    void explanation(const QString& text) { EscreverRichEdit(text, kBlack, 12, false, true); }
    void item(const QString& text) { EscreverRichEdit(kItem + text, kBlack, 12, true, true); }
    // Continues the item's line; a blank unit writes nothing, so no empty brackets appear.
    void unit(const QString& unit)
    {
        const QString trimmed = unit.trimmed();
        if (!trimmed.isEmpty())
            EscreverRichEdit(QStringLiteral(" (") + trimmed + QLatin1Char(')'), kBlack, 12, true, false);
    }

private:
    TextRuns& m_runs;
};

struct Section
{
    QString heading;
    QString explanation;
};

void titledItems(TvBdDezo& db, PageWriter& page, const Section& section, const QString& sql, int group,
                 const QString& titleColumn)
{
    // The statement runs before the heading is written, so an error in it leaves no heading
    // without its list. A group without rows still gets its heading, explanation and closing gap.
    db.ExecutaSql(&db.qry, sql, {group});
    page.heading(section.heading);
    page.explanation(section.explanation);
    forEachRow(db.qry, [&](const QuerySlot& row) { page.item(row.FieldByName(titleColumn).AsString()); });
    page.spacer(10);
}
} // namespace

namespace {
// Rounded on the number's shortest decimal form, so 12.345 gives 12.35 as written, not as stored.
double centsOf(double value)
{
    // The product for 12.345 may be stored just off 1234.5; cut to 15 digits it reads 1234.5 and
    // rounds away from zero to 1235.
    const double scaled = value * 100.0;
    // Both writers round correctly and differ only on an exact tie in the 16th digit, which below 1e14
    // (a decimal kept) can never sit next to a half cent: the same whole cents, without a QString.
    if (std::fabs(scaled) < 1e14) {
        // 15 digits with sign, point and exponent fit in 32 characters, so to_chars can't run out
        // of room.
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, scaled, std::chars_format::general, 15);
        double read = 0.0;
        std::from_chars(digits, written.ptr, read);
        return std::round(read);
    }
    return std::round(QString::number(scaled, 'g', 15).toDouble());
}
} // namespace

QString limitText(double value, const QLocale& locale)
{
    // Works in whole cents with the sign set apart: -0.5 gives -50 cents, written as "-.50" with a
    // point as separator. The sign is tested after rounding, so -0.004 becomes ".00" and not
    // "-.00".
    const double cents = centsOf(value);
    const qint64 whole = qint64(std::fabs(cents));
    QString text = (cents < 0 ? QStringLiteral("-") : QString());
    if (whole / 100 != 0)
        text += QString::number(whole / 100);
    // Writing the two digits one by one keeps a leading zero: 305 cents end in "05".
    const int fraction = int(whole % 100);
    return text + locale.decimalPoint() + QLatin1Char(char('0' + fraction / 10)) + QLatin1Char(char('0' + fraction % 10));
}

QString limitText(const FieldValue& limit, const QLocale& locale)
{
    // The text decides, not the value: "10" stays "10", while "10.0" or a whole number beyond the
    // range of int takes the two-decimal form.
    const QString read = limit.AsString();
    bool whole = false;
    read.toInt(&whole);
    return whole ? read : limitText(limit.AsFloat(), locale);
}

void EscreveTextoParam(TvBdDezo& db, const TSistema& sistema, const QLocale& locale,
                       const TranslationTable& texts, TextRuns& runs)
{
    const auto text = [&texts](const char* key) { return TraduzChave(texts, QLatin1String(key)); };
    PageWriter page(runs);
    page.EscreverRichEdit(text("strSistemaTestes"), kNavy, 12, true, false);
    page.spacer(10);
    page.heading(text("strModoFalhas"));
    page.explanation(text("strModoFalhasTexto"));
    page.spacer(12);

    // A code of 0 or below skips the whole section, heading included; the same test guards the
    // three sections after it.
    if (sistema.codigo_grupo_ajustes > 0)
        titledItems(db, page, {text("strModoAjustes"), text("strModoAjustesTexto")},
                    CharacteristicsSql::Ajustes, sistema.codigo_grupo_ajustes,
                    QStringLiteral("TITULO_AJUSTE"));

    if (sistema.codigo_grupo_atuadores > 0)
        titledItems(db, page, {text("strModoAtuadores"), text("strModoAtuadoresTexto")},
                    CharacteristicsSql::Atuadores, sistema.codigo_grupo_atuadores,
                    QStringLiteral("TITULO_ATUADOR"));

    const QString parametros = text("strParametrosTexto");
    if (sistema.codigo_grupo_visualgraph > 0) {
        db.ExecutaSql(&db.qry, CharacteristicsSql::VisualGraph, {sistema.codigo_grupo_visualgraph});
        page.heading(text("strModoVisualGraph"));
        page.explanation(parametros);
        // One line is made of several runs: item starts it, and the limits and the unit follow
        // with newLine false. Limits of "0.5" and "10" with the unit V end the line in ": .50 - 10
        // (V)" when the separator is a point.
        forEachRow(db.qry, [&](const QuerySlot& q) {
            page.item(q.FieldByName(QStringLiteral("TITULO_PARAMETRO")).AsString().trimmed() + QStringLiteral(": "));
            page.EscreverRichEdit(limitText(q.FieldByName(QStringLiteral("LIMITE_INFERIOR")), locale) + QStringLiteral(" - "),
                                  kBlack, 10, true, false);
            page.EscreverRichEdit(limitText(q.FieldByName(QStringLiteral("LIMITE_SUPERIOR")), locale), kBlack, 12, true, false);
            page.unit(q.FieldByName(QStringLiteral("TITULO_UNIDADE")).AsString());
        });
        page.spacer(10);
    }

    if (sistema.codigo_grupo_parametros > 0) {
        db.ExecutaSql(&db.qry, CharacteristicsSql::ParametrosPorGrupo, {sistema.codigo_grupo_parametros});
        page.heading(text("strModoContinuo"));
        page.explanation(parametros);
        forEachRow(db.qry, [&](const QuerySlot& q) {
            page.item(q.FieldByName(QStringLiteral("TITULO_PARAMETRO")).AsString().trimmed());
            page.unit(q.FieldByName(QStringLiteral("TITULO_UNIDADE")).AsString());
        });
        page.spacer(10);
    }
}

} // namespace trevik
