// trevik-catalogue: makes, fills and checks catalogue files and the demo program folder.

#include "DemoMedia.h"
#include "ProgressBar.h"
#include "TerminalText.h"
#include "app/ProgramPaths.h"
#include "app/TrevikError.h"
#include "lib/CatalogueChecker.h"
#include "lib/CatalogueImporter.h"
#include "lib/CatalogueMediaReferences.h"
#include "catalogue/CatalogueOpener.h"
#include "catalogue/CatalogueSchema.h"
#include "lib/DemoProgramFolder.h"
#include "lib/SyntheticCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>
#include <cstdio>

namespace trevik {
namespace {

// Exit codes: 1 when a command fails or check finds problems, 2 when the command line is not
// understood.
constexpr int kProblems = 1;
constexpr int kUsage = 2;

const char kUsageText[] =
    "usage: trevik-catalogue create DB | import DB DIR | check HOME | demo HOME | synth DB --models N"
    " | media-list HOME\n";

// Converts to the locale's encoding and writes by length, so a NUL inside the text does not end
// the output early. Control characters go out as they are; catalogue texts must pass through
// terminalText first.
void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// One record a line, whatever the catalogue's texts hold.
void printRecord(const QString& record)
{
    print(stdout, terminalText(record) + QLatin1Char('\n'));
}

int usage()
{
    std::fputs(kUsageText, stderr);
    return kUsage;
}

// openOrCreate would open an existing file, so the existence check has to come first. The schema
// runs in one transaction: a failing statement throws before COMMIT, and no half-made schema is
// committed.
int create(const QString& file)
{
    if (QFileInfo::exists(file)) {
        print(stderr, QStringLiteral("%1 already exists; nothing was changed\n").arg(file));
        return kProblems;
    }
    SqliteDatabase db = SqliteDatabase::openOrCreate(file);
    db.exec(QStringLiteral("BEGIN"));
    db.exec(CatalogueSchema::sql());
    db.exec(QStringLiteral("COMMIT"));
    print(stdout, QStringLiteral("created %1\n").arg(file));
    return 0;
}

// The importer calls back during its run, so the bar captured by reference lives until the import
// has returned.
int import(const QString& file, const QString& folder)
{
    ProgressBar bar;
    const qint64 rows = CatalogueImporter::import(
        file, folder, [&](qint64 done, qint64 total, const QString& table) { bar.show(done, total, table); });
    print(stdout, QStringLiteral("imported %1 rows into %2\n").arg(rows).arg(file));
    return 0;
}

int check(const QString& home)
{
    const QStringList problems = CatalogueChecker::check(home);
    for (const QString& problem : problems)
        printRecord(problem);
    // Used only in the summary line; the checker gets the home folder and finds the catalogue
    // itself.
    const QString catalogue = QDir(home).filePath(QStringLiteral("Database/catalogo.db"));
    if (problems.isEmpty()) {
        print(stdout, QStringLiteral("%1: no problems found\n").arg(catalogue));
        return 0;
    }
    print(stdout, QStringLiteral("%1: %2 problem(s)\n").arg(catalogue).arg(problems.size()));
    return kProblems;
}

// The media manifest: every file the catalogue names, relative to the media folder, with its kind.
int mediaList(const QString& home)
{
    const QString folder = QDir(home).absolutePath() + QLatin1Char('/');
    SqliteDatabase db = CatalogueOpener::openExclusive(folder + QStringLiteral("Database/catalogo.db"));
    // Keyed by the lower-case path, which sorts the list and merges names that differ only in
    // case: for A.swf and a.swf the first one met keeps its spelling, kind and caption.
    QMap<QString, QString> lines;
    for (const MediaReference& media : CatalogueMediaReferences::list(db.handle(), folder)) {
        if (CatalogueMediaReferences::leavesMediaFolder(media.catalogueName))
            continue;
        // Drops the program folder and four more characters, the length of "swf/", then turns
        // backslashes round so that the list reads the same on every platform.
        const QString path = media.path.mid(folder.size() + 4).replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Each field is escaped by itself before joining. A tab inside a caption becomes \t in
        // letters, so the real tabs only separate the three columns.
        if (!lines.contains(path.toLower()))
            lines.insert(path.toLower(), terminalText(path) + QLatin1Char('\t') + terminalText(media.kind) +
                                             QLatin1Char('\t') + terminalText(media.caption));
    }
    print(stdout, QStringLiteral("path\tkind\tcaption\n"));
    for (const QString& line : lines)
        print(stdout, line + QLatin1Char('\n'));
    return 0;
}

// Takes exactly "synth DB --models N". In any other shape toInt is not called and ok stays false;
// text that is no number, zero and negative numbers also end in the usage text. An existing file
// is refused rather than added to.
int synth(const QStringList& args)
{
    bool ok = false;
    const int models =
        args.size() == 4 && args.at(2) == QStringLiteral("--models") ? args.at(3).toInt(&ok) : 0;
    if (!ok || models <= 0)
        return usage();
    if (QFileInfo::exists(args.at(1))) {
        print(stderr, QStringLiteral("%1 already exists; nothing was changed\n").arg(args.at(1)));
        return kProblems;
    }
    ProgressBar bar;
    SyntheticCatalogue::write(args.at(1), models, [&](qint64 done, qint64 total, const QString& table) {
        bar.show(done, total, table);
    });
    print(stdout, QStringLiteral("wrote %1 with %2 models\n").arg(args.at(1)).arg(models));
    return 0;
}

// The stand-in diagnostic program built beside this tool, so that Diagnóstico runs on the demo.
bool copyStandin(const QString& programFolder)
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("Diagnostico.exe");
#else
    const QString name = QStringLiteral("Diagnostico");
#endif
    const QString source = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    const QString target = ProgramPaths(programFolder).programFolder() + name;
    // QFile::copy does not overwrite, so an earlier copy must go first. The result of remove is
    // not needed: on a first run there is nothing to remove, and if an old file stays, the copy
    // fails and is reported.
    QFile::remove(target);
    if (!QFile::copy(source, target)) {
        print(stderr, QStringLiteral("cannot copy the stand-in diagnostic program %1 to %2\n").arg(source, target));
        return false;
    }
    return true;
}

// A command runs only with its exact number of arguments; otherwise control falls through to the
// usage text. value(0) gives an empty text when there are no arguments, where at(0) would be out
// of range.
int run(const QStringList& args)
{
    const QString command = args.value(0);
    if (command == QStringLiteral("create") && args.size() == 2)
        return create(args.at(1));
    if (command == QStringLiteral("import") && args.size() == 3)
        return import(args.at(1), args.at(2));
    if (command == QStringLiteral("check") && args.size() == 2)
        return check(args.at(1));
    if (command == QStringLiteral("demo") && args.size() == 2) {
        DemoProgramFolder::write(args.at(1));
        QString error;
        if (!writeDemoMedia(ProgramPaths(args.at(1)).mediaFolder(), &error)) {
            print(stderr, QStringLiteral("cannot write the demo media: %1\n").arg(error));
            return 1;
        }
        if (!copyStandin(args.at(1)))
            return 1;
        print(stdout, QStringLiteral("wrote the demo program folder %1\n").arg(args.at(1)));
        return 0;
    }
    if (command == QStringLiteral("media-list") && args.size() == 2)
        return mediaList(args.at(1));
    if (command == QStringLiteral("synth"))
        return synth(args);
    // Asked-for help goes to standard output with code 0, unlike the usage text after a mistake.
    if (command == QStringLiteral("--help")) {
        std::fputs(kUsageText, stdout);
        return 0;
    }
    return usage();
}

} // namespace
} // namespace trevik

int main(int argc, char** argv)
{
    // Must exist before the commands run, as copyStandin asks it for the folder this tool lies in.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    // Drops the program's own name, so that run finds the command at index 0.
    args.removeFirst();
    try {
        return trevik::run(args);
    } catch (const trevik::TrevikError& error) {
        // The message may quote file names or catalogue texts, so it is escaped and stays on one
        // line.
        trevik::print(stderr, trevik::terminalText(error.message()) + QLatin1Char('\n'));
        return trevik::kProblems;
    }
}
