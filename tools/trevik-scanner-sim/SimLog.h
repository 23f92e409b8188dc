#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <cstdio>

namespace trevik::sim {

// One line per frame received or sent, and per event: "<seconds since start> RX|TX|EV <text>".
// Every line is flushed at once so that a reader sees it as soon as the frame has gone out.
class SimLog
{
public:
    explicit SimLog(const QString& path);
    ~SimLog();
    SimLog(const SimLog&) = delete;
    SimLog& operator=(const SimLog&) = delete;

    void rx(const QByteArray& bytes, const QString& note = QString());
    void tx(const QByteArray& bytes);
    void event(const QString& text);

private:
    void line(const char* kind, const QString& text);

    std::FILE* m_file = nullptr;
    bool m_owned = false;
    QElapsedTimer m_clock;
};

} // namespace trevik::sim
