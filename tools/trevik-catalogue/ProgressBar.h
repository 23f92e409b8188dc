#pragma once

#include <QString>

namespace trevik {

// A one-line progress bar on standard error, drawn only when that is a terminal.
class ProgressBar
{
public:
    ProgressBar();
    ~ProgressBar();
    void show(qint64 done, qint64 total, const QString& label);

private:
    bool m_terminal;
    int m_lastPercent = -1;
};

} // namespace trevik
