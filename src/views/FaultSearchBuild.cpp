/*
 * Runs the index build on its own thread and keeps the outcome for the owner. m_complete and
 * m_error are written without a lock, so they are to be read only after the thread has finished.
 */
#include "views/FaultSearchBuild.h"

#include "app/TrevikError.h"
#include "views/FaultSearchIndex.h"

namespace trevik {

FaultSearchBuild::FaultSearchBuild(const QString& catalogueFile, const CatalogueIdentity& identity,
                                   const QString& indexFile, const QString& language, QObject* parent)
    : QThread(parent), m_catalogueFile(catalogueFile), m_identity(identity), m_indexFile(indexFile),
      m_language(language)
{
}

FaultSearchBuild::~FaultSearchBuild()
{
    // The thread uses this object's members, so it must end before they go; the cancel keeps the
    // wait short.
    cancel();
    wait();
}

void FaultSearchBuild::run()
{
    int last = -1;
    // An exception must not leave run, so errors become text here.
    try {
        const auto outcome = FaultSearchIndex::build(m_catalogueFile, m_identity, m_indexFile, m_language, [&](int percent) {
            // Repeated percentages send no signal; starting from -1 lets 0 through.
            if (percent != last)
                Q_EMIT progressed(last = percent);
            return !m_cancel;
        });
        m_complete = outcome == FaultSearchIndex::Outcome::Complete;
    } catch (const TrevikError& error) {
        m_error = error.userMessage();
    } catch (const std::exception& error) {
        m_error = QString::fromLocal8Bit(error.what());
    }
}

} // namespace trevik
