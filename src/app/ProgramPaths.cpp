/*
 * Builds the program's file paths by adding fixed relative names to one program folder. The
 * constructor makes that folder absolute and ends it with "/", and the path getters rely on this
 * when they append names without a separator. One shared object serves the whole process, either
 * set through setProgramPaths or made at the first read. The event log stands apart: its path
 * follows the current working folder.
 */
#include "app/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace trevik {
namespace {

// A relative folder is resolved against the working folder of this moment, so a later change of
// that folder does not move it. cleanPath drops a final "/" except for the root, hence the test
// before one is added.
QString withTrailingSlash(QString folder)
{
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

std::optional<ProgramPaths> g_paths;

} // namespace

ProgramPaths::ProgramPaths(const QString& programFolder) : m_programFolder(withTrailingSlash(programFolder)) {}

QString ProgramPaths::chooseProgramFolder(const QStringList& arguments, const QString& homeFromEnvironment,
                                          const QString& exeFolder)
{
    // "--home" as the last argument has no folder after it and is passed over. This form goes
    // before "--home=DIR", whatever their order on the command line.
    const qsizetype at = arguments.indexOf(QStringLiteral("--home"));
    if (at >= 0 && at + 1 < arguments.size())
        return arguments.at(at + 1);
    for (const QString& argument : arguments) {
        // "--home=" is 7 characters long, so "--home=/srv/demo" gives "/srv/demo".
        if (argument.startsWith(QStringLiteral("--home=")))
            return argument.mid(7);
    }
    if (!homeFromEnvironment.isEmpty())
        return homeFromEnvironment;
    return exeFolder;
}

QString ProgramPaths::parentFolder() const
{
    // With the slash left on, path() would only strip it: "/opt/trevik/" gives "/opt/trevik",
    // while "/opt/trevik" gives "/opt".
    QString withoutSlash = m_programFolder;
    withoutSlash.chop(1);
    return withTrailingSlash(QFileInfo(withoutSlash).path());
}

QString ProgramPaths::databaseFolder() const { return m_programFolder + QStringLiteral("Database"); }
QString ProgramPaths::catalogueFile() const { return m_programFolder + QStringLiteral("Database/catalogo.db"); }
QString ProgramPaths::comportIni() const { return m_programFolder + QStringLiteral("comport.ini"); }
QString ProgramPaths::selectionIni() const
{
    return m_programFolder + QStringLiteral("data/comum/selecao.ini");
}
QString ProgramPaths::softwareIni() const { return m_programFolder + QStringLiteral("data/comum/software.ini"); }
QString ProgramPaths::confGeralIni() const { return parentFolder() + QStringLiteral("comuns/conf_geral.ini"); }
QString ProgramPaths::errorPicture() const { return m_programFolder + QStringLiteral("glyph/erro_48.bmp"); }
QString ProgramPaths::confirmPicture() const { return m_programFolder + QStringLiteral("glyph/confirma_48.bmp"); }
QString ProgramPaths::informationPicture() const { return m_programFolder + QStringLiteral("glyph/informa_48.bmp"); }
QString ProgramPaths::headerLogo() const { return m_programFolder + QStringLiteral("png/logo_quelvar_200x64.png"); }
QString ProgramPaths::mediaFolder() const { return m_programFolder + QStringLiteral("swf/"); }

QString ProgramPaths::eventLogFile()
{
    return QDir::current().absoluteFilePath(QStringLiteral("data/log/dados.log"));
}

const ProgramPaths& programPaths()
{
    // The application's folder is known only once a QCoreApplication exists; before that the
    // working folder stands in, and the result is kept for later calls.
    if (!g_paths)
        g_paths.emplace(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
    return *g_paths;
}

void setProgramPaths(const ProgramPaths& paths)
{
    // Assigns into the shared object, so a reference obtained earlier from programPaths() shows
    // the new paths.
    g_paths = paths;
}

} // namespace trevik
