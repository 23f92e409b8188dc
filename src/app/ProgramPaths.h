#pragma once

#include <QString>
#include <QStringList>

namespace trevik {

// Every file location the program uses, derived from the program folder. The program folder is the
// executable's folder unless "--home DIR" or TREVIK_HOME names another one (installed layouts, tests,
// the demo). Catalogue names stored with "\" become "/" here.
class ProgramPaths
{
public:
    explicit ProgramPaths(const QString& programFolder);

    // Picks the program folder: "--home DIR" on the command line, then TREVIK_HOME, then exeFolder.
    static QString chooseProgramFolder(const QStringList& arguments, const QString& homeFromEnvironment,
                                       const QString& exeFolder);

    // Always ends with "/".
    const QString& programFolder() const { return m_programFolder; }
    // The folder that holds the program folder, with "/" at the end.
    QString parentFolder() const;

    QString databaseFolder() const;     // Database
    QString catalogueFile() const;      // Database/catalogo.db
    QString comportIni() const;         // comport.ini
    QString selectionIni() const;       // data/comum/selecao.ini
    QString softwareIni() const;        // data/comum/software.ini
    QString confGeralIni() const;       // comuns/conf_geral.ini under the parent folder
    QString errorPicture() const;       // glyph/erro_48.bmp
    QString confirmPicture() const;     // glyph/confirma_48.bmp
    QString informationPicture() const; // glyph/informa_48.bmp
    QString headerLogo() const;         // png/logo_quelvar_200x64.png
    QString mediaFolder() const;        // swf/
    // data/log/dados.log under the current working folder, not the program folder.
    static QString eventLogFile();

private:
    QString m_programFolder;
};

// The paths of this run; set once at start-up.
const ProgramPaths& programPaths();
void setProgramPaths(const ProgramPaths& paths);

} // namespace trevik
