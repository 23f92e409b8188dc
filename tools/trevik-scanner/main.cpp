// A technician's tool for the scanner on the program's own scanner code.
#include "ScannerTool.h"
#include "ToolArguments.h"
#include "app/EventPump.h"
#include "app/ProgramPaths.h"
#include "app/TLog.h"
#include "app/TrevikError.h"
#include "ui/TDezoFlx.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    using namespace trevik;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString error;
    const auto arguments = tool::parseToolArguments(app.arguments().mid(1), error);
    if (!arguments) {
        // Bad arguments end the run before any setup, with the usage on stderr and no result line
        // on stdout.
        err << "trevik-scanner: " << error << "\n" << tool::toolUsage();
        return 2;
    }
    try {
        setEventPump([] { QCoreApplication::processEvents(); });
        if (!arguments->home.isEmpty())
            setProgramPaths(ProgramPaths(arguments->home));
        if (!arguments->logFile.isEmpty())
            TLog::GetInstance().SetArquivoLog(arguments->logFile);
        // A type given on the command line is used for this run only, in a store of its own.
        QTemporaryDir scratch;
        // Declared after scratch, so the store is destroyed before the temporary directory that
        // holds its file is removed.
        std::unique_ptr<TDezoFlx> settings =
            arguments->equipment ? std::make_unique<TDezoFlx>(scratch.filePath("settings.ini"))
                                 : std::make_unique<TDezoFlx>();
        // The type has to be saved before GetTipoEquipFlx reads it back below; without --equipment
        // the default store supplies it.
        if (arguments->equipment)
            settings->SalvaTipoEquip(*arguments->equipment);
        TProtocolo protocolo;
        // The protocol is handed a plain pointer; settings is declared before protocolo and so
        // outlives it.
        protocolo.setSettingsStore(settings.get());
        const TResposta result =
            tool::ScannerTool(*arguments, protocolo, settings->GetTipoEquipFlx(), out).run();
        out << "result: " << responseName(result) << Qt::endl;
        return result == TResposta::OK ? 0 : 1;
    } catch (const TrevikError& failure) {
        err << "trevik-scanner: " << failure.message() << Qt::endl;
        // A TrevikError still ends with a result line on stdout, so a caller that reads the last
        // line finds one; the reason goes to stderr.
        out << "result: " << responseName(TResposta::NONE) << Qt::endl;
        return 1;
    }
}
