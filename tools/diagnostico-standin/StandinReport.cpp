#include "StandinReport.h"

#include "app/ProgramPaths.h"
#include "app/TrevikError.h"
#include "catalogue/TvBdDezo.h"

#include <QFile>

namespace trevik::tool {
namespace {

QString fileSection(const QString& title, const QString& file)
{
    QFile in(file);
    const QString body = in.open(QIODevice::ReadOnly)
                             ? QString::fromLatin1(in.readAll()).remove(QLatin1Char('\r')).trimmed()
                             : QStringLiteral("(cannot be read: %1)").arg(in.errorString());
    // The three-string arg() fills its places in one pass, so a %1 inside the file's own text
    // stays as it is.
    return QStringLiteral("%1 (%2):\n%3\n").arg(title, file, body);
}

QString catalogueState(const QString& file)
{
    try {
        TvBdDezo db;
        db.connect(file);
        db.close();
        return QStringLiteral("catalogue: free (opened and closed again by this program)\n");
    } catch (const TrevikError& error) {
        return QStringLiteral("catalogue: NOT free: %1\n").arg(error.message());
    }
}

} // namespace

QString standinReport(const QString& programFolder, const QString& language)
{
    const ProgramPaths paths(programFolder);
    return QStringLiteral("language: %1\n")
               .arg(language.isEmpty() ? QStringLiteral("(none given)") : language) +
           fileSection(QStringLiteral("selecao.ini"), paths.selectionIni()) +
           fileSection(QStringLiteral("conf_geral.ini"), paths.confGeralIni()) +
           catalogueState(paths.catalogueFile());
}

} // namespace trevik::tool
