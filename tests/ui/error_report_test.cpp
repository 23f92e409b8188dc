#include "app/TLog.h"
#include "support/RecordingPrompts.h"
#include "ui/GeneralErrorReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace trevik {
namespace {

class ErrorReport : public ::testing::Test
{
protected:
    void SetUp() override { TLog::GetInstance().SetArquivoLog(dir.filePath("dados.log")); }
    void TearDown() override { TLog::GetInstance().SetArquivoLog(QString()); }

    QByteArray logged() const
    {
        QFile file(dir.filePath("dados.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    test::RecordingPrompts prompts;
};

// A shop reads the text meant for it; the statement that failed is for whoever reads the log afterwards.
TEST_F(ErrorReport, TheUserReadsTheUserMessageAndTheLogKeepsTheTechnicalOne)
{
    reportError(prompts,
                TrevikError(QStringLiteral("disk I/O error (in \"SELECT TITULO FROM FALHAS\")"),
                            QStringLiteral("O catálogo não pode ser lido: o disco não pôde ser lido.")));
    ASSERT_EQ(prompts.calls.size(), 1);
    EXPECT_EQ(prompts.calls.at(0).text,
              QStringLiteral("O catálogo não pode ser lido: o disco não pôde ser lido."));
    EXPECT_EQ(prompts.calls.at(0).caption, QStringLiteral("Erro"));
    EXPECT_TRUE(logged().contains("disk I/O error (in \"SELECT TITULO FROM FALHAS\")"))
        << logged().toStdString();

    // An error with one text shows it and adds nothing to the log.
    const QByteArray before = logged();
    reportError(prompts, TrevikError(QStringLiteral("Unable to write to comport.ini")));
    ASSERT_EQ(prompts.calls.size(), 2);
    EXPECT_EQ(prompts.calls.at(1).text, QStringLiteral("Unable to write to comport.ini"));
    EXPECT_EQ(logged(), before);
}

} // namespace
} // namespace trevik
