#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace trevik::bench {

// trevik-scanner-sim in a process of its own, with its frame log in a scratch folder.
class BenchSimulator
{
public:
    explicit BenchSimulator(const QStringList& options);
    ~BenchSimulator();

    const QString& port() const { return m_port; }
    // The value of the first event line starting with prefix ("image 65536 bytes in 11.379 s" -> 11.379).
    double eventSeconds(const QString& prefix) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_port;
};

} // namespace trevik::bench
