// The scanner's firmware stand-in on a pseudo-terminal, so that the scanner functions can be tried and
// tested without a scanner.
#include "PtyPort.h"
#include "SimLog.h"
#include "SimLoop.h"
#include "SimOptions.h"

#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace trevik::sim;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.contains(QStringLiteral("--help"))) {
        std::fputs(simUsage().toUtf8().constData(), stdout);
        return 0;
    }
    QString error;
    const auto options = parseSimOptions(arguments, error);
    if (!options) {
        std::fprintf(stderr, "trevik-scanner-sim: %s\n%s", error.toUtf8().constData(),
                     simUsage().toUtf8().constData());
        return 2;
    }
    PtyPort port;
    if (!port.open(options->linkPath, error)) {
        std::fprintf(stderr, "trevik-scanner-sim: %s\n", error.toUtf8().constData());
        return 1;
    }
    // The log exists before the port is announced: a reader that got the port may read the log at once.
    SimLog log(options->logPath);
    log.event(QStringLiteral("port ") + port.slavePath());
    std::printf("%s\n", port.slavePath().toLocal8Bit().constData());
    std::fflush(stdout);
    SimLoop(*options, port, log).run();
    port.close();
    return 0;
}
