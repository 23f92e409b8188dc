// Diagnostico: a stand-in for the external diagnostic program. It prints what the launch handed it, shows
// the same in a window and exits 0 when that is closed; with --print it exits at once. It diagnoses nothing.

#include "StandinReport.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool printOnly = args.removeAll(QStringLiteral("--print")) > 0;
    // The launch passes the language code as the only argument and the program folder as working folder.
    const QString report = trevik::tool::standinReport(QDir::currentPath() + QLatin1Char('/'), args.value(0));
    std::fputs(report.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
    if (printOnly)
        return 0;

    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("frmDiagnosticoStandin"));
    window.setWindowTitle(QStringLiteral("Diagnostico (stand-in)"));
    auto* layout = new QVBoxLayout(&window);
    auto* notice = new QLabel(QStringLiteral("This is a stand-in for the diagnostic program, not a diagnosis.\n"
                                             "It shows what Trevik handed it. Close it to return to Trevik."));
    notice->setObjectName(QStringLiteral("lblAviso"));
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    auto* text = new QPlainTextEdit(report);
    text->setObjectName(QStringLiteral("txtRecebido"));
    text->setReadOnly(true);
    text->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("btnFechar"));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    layout->addWidget(notice);
    layout->addWidget(text, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
