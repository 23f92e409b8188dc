#pragma once

#include "views/CatalogueIdentity.h"

#include <QString>
#include <QThread>
#include <atomic>

namespace trevik {

// A build of the fault search's index on a thread of its own, so the program stays usable meanwhile.
// It reports the percent done and can be cancelled; whoever owns it waits for it before it goes.
class FaultSearchBuild : public QThread
{
    Q_OBJECT

public:
    FaultSearchBuild(const QString& catalogueFile, const CatalogueIdentity& identity, const QString& indexFile,
                     const QString& language, QObject* parent = nullptr);
    ~FaultSearchBuild() override;

    // The build stops at its next step and leaves no index.
    void cancel() { m_cancel = true; }
    // Once finished: whether the index file is there, complete; else what went wrong (empty on a cancel).
    bool complete() const { return m_complete; }
    const QString& error() const { return m_error; }

Q_SIGNALS:
    void progressed(int percent);

protected:
    void run() override;

private:
    const QString m_catalogueFile;
    const CatalogueIdentity m_identity;
    const QString m_indexFile;
    const QString m_language;
    std::atomic<bool> m_cancel{false};
    bool m_complete = false;
    QString m_error;
};

} // namespace trevik
