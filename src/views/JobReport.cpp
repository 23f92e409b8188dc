/*
 * Builds the job report in two steps: compose gathers the shop, selection, form fields and marks
 * into a plain struct, and html turns that struct into one rich text string. html drives a Writer
 * that appends to a single buffer, so the order of its calls is the order on the page; only the
 * vehicle rows are held apart until endFields. Outside text passes through rich, or through
 * richCatalogue when it comes from the catalogue, before it is set into the markup.
 */
#include "views/JobReport.h"

#include "selection/TSelecao.h"
#include "ui/QtOwnTranslation.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"
#include "views/CatalogueText.h"
#include "views/JobMarks.h"

namespace trevik {

namespace {

// Plain text as rich text that shows it as it is, line breaks included.
QString rich(const QString& text)
{
    // Escaping comes first; done after the replacement, it would turn the inserted break tags into
    // visible text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

// A catalogue text, its line marks as line breaks.
QString richCatalogue(const QString& stored)
{
    return rich(catalogueText(stored));
}

// The locale's short date, with the year in full (a job report is kept for years), and its short time.
QString dateAndTime(const QLocale& locale, const QDateTime& when)
{
    QString date = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year is widened: dd/MM/yy becomes dd/MM/yyyy. A format that already has yyyy
    // must be skipped, because both of its yy pairs would be doubled, giving eight letters.
    if (!date.contains(QLatin1String("yyyy")))
        date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(when.date(), date) + QLatin1Char(' ') +
           locale.toString(when.time(), QLocale::ShortFormat);
}

// Collects the page's markup. It holds the translation table by reference, so the table must
// outlive it.
class Writer
{
public:
    explicit Writer(const TranslationTable& table) : m_table(table) {}

    QString label(const char* key) const { return TraduzChave(m_table, QLatin1String(key)); }
    void heading(const char* key)
    {
        m_html +=
            QStringLiteral("<h3 style=\"margin-top:14px; margin-bottom:4px;\">%1</h3>").arg(rich(label(key)));
    }
    // A label and its value on one row of the details table; nothing for an empty value.
    void field(const char* key, const QString& value, QString (*shown)(const QString&) = rich)
    {
        // Only the test trims: a value of spaces alone counts as empty, while a shown value keeps
        // its own spaces.
        if (value.trimmed().isEmpty())
            return;
        // Both texts go in with one arg call, which does not search inserted text for place
        // markers, so a percent sign followed by a digit in a value stays as typed.
        m_fields += QStringLiteral("<tr><td width=\"25%\"><b>%1</b></td><td>%2</td></tr>")
                        .arg(rich(label(key)), shown(value));
    }
    // Rows gathered by field reach the page only here, so it must follow the last of them. Without
    // rows no empty table is written, and clearing them lets another table start afresh.
    void endFields()
    {
        if (!m_fields.isEmpty())
            m_html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">%1</table>")
                          .arg(m_fields);
        m_fields.clear();
    }
    // A titled entry with its text below it.
    void entry(const QString& title, const QString& text)
    {
        m_html += QStringLiteral("<p style=\"margin-top:6px; margin-bottom:0px;\"><b>%1</b></p>")
                      .arg(richCatalogue(title));
        // A blank text leaves the title standing alone, without an empty paragraph below it.
        if (!text.trimmed().isEmpty())
            m_html += QStringLiteral("<p style=\"margin-top:2px; margin-left:12px;\">%1</p>")
                          .arg(richCatalogue(text));
    }
    // Appends markup unchanged, so any outside text in it must already be escaped.
    void raw(const QString& html) { m_html += html; }
    const QString& html() const { return m_html; }

private:
    const TranslationTable& m_table;
    QString m_html;
    QString m_fields;
};

} // namespace

// The report holds its own values, so marks or selections changed afterwards do not alter it. The
// form's fields come from the details argument, not from the details kept in marks.
JobReport JobReport::compose(const ShopHeader& shop, const TSelecao& selection, const JobMarks& marks,
                             const JobDetails& details, const QDateTime& madeAt)
{
    JobReport report;
    report.shop = shop;
    report.madeAt = madeAt;
    report.make = selection.Montadora.Nome;
    report.model = selection.Modelo.Nome;
    report.system = selection.Sistema.Nome;
    report.details = details;
    report.faults = marks.faults();
    report.symptoms = marks.symptoms();
    report.verifications = marks.verifications();
    return report;
}

QString JobReport::html(const TranslationTable& table) const
{
    Writer w(table);
    w.raw(QStringLiteral("<html><body>"));
    if (!shop.name.isEmpty())
        w.raw(
            QStringLiteral("<p style=\"margin:0px; font-size:x-large;\"><b>%1</b></p>").arg(rich(shop.name)));
    if (!shop.address.isEmpty())
        w.raw(QStringLiteral("<p style=\"margin:0px;\">%1</p>").arg(rich(shop.address)));
    if (!shop.phone.isEmpty())
        w.raw(QStringLiteral("<p style=\"margin:0px;\">%1: %2</p>")
                  .arg(rich(w.label("strTelefone")), rich(shop.phone)));
    w.raw(QStringLiteral("<hr/>"));
    // The locale follows the table's language, so that the date's form goes with the labels.
    const QLocale locale = QtOwnTranslation::localeOf(table.language());
    w.raw(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                         "<td><span style=\"font-size:large;\"><b>%1</b></span></td>"
                         "<td align=\"right\">%2</td></tr></table>")
              .arg(rich(w.label("strTituloRelatorio")), rich(dateAndTime(locale, madeAt))));

    // The heading is written at once while its rows wait for endFields, so it stays even if every
    // field is empty.
    w.heading("strVeiculo");
    w.field("strMontadora", make, richCatalogue);
    w.field("strModelo", model, richCatalogue);
    w.field("strSistema", system, richCatalogue);
    // These three come from the form and use the default rich; the three names above are catalogue
    // texts, whose line marks need converting.
    w.field("strPlaca", details.plate);
    w.field("strQuilometragem", details.odometer);
    w.field("strCliente", details.customer);
    w.endFields();

    // Each of the list sections is left out together with its heading when nothing of its kind was
    // marked.
    if (!faults.isEmpty()) {
        w.heading("strFalhas");
        QString rows;
        for (const TFalha& f : faults) {
            QString cell = QStringLiteral("<b>%1</b>").arg(richCatalogue(f.Titulo));
            // The text shares the title's cell, so a fault stays one table row.
            if (!f.Texto.trimmed().isEmpty())
                cell += QStringLiteral("<br/>") + richCatalogue(f.Texto);
            rows += QStringLiteral("<tr><td width=\"18%\" valign=\"top\"><b>%1</b></td><td>%2</td></tr>")
                        .arg(richCatalogue(f.CodPC), cell);
        }
        w.raw(QStringLiteral(
                  "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                  "style=\"border-collapse:collapse; border-color:#808080;\">"
                  "<thead><tr bgcolor=\"#d3dcd0\"><th align=\"left\">%1</th><th align=\"left\">%2</th>"
                  "</tr></thead>%3</table>")
                  .arg(rich(w.label("strCodigo")), rich(w.label("strFalha")), rows));
    }
    if (!symptoms.isEmpty()) {
        w.heading("strSintomas");
        for (const TSintoma& s : symptoms)
            w.entry(s.Titulo, s.Texto);
    }
    if (!verifications.isEmpty()) {
        w.heading("strVerificacoes");
        for (const TVerificacao& v : verifications)
            w.entry(v.Titulo, v.Texto);
    }
    // Notes holding only spaces or line breaks produce no section.
    if (!details.notes.trimmed().isEmpty()) {
        w.heading("strObservacoes");
        w.raw(QStringLiteral("<p>%1</p>").arg(rich(details.notes)));
    }
    w.raw(QStringLiteral("</body></html>"));
    return w.html();
}

} // namespace trevik
