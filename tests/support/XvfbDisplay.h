#pragma once

#include <QProcess>
#include <QString>

namespace trevik::test {

// An X display of the test's own: Xvfb on a display number it picks itself (it writes the number once it
// listens), ended with this object.
class XvfbDisplay
{
public:
    // screen as Xvfb takes it, "1024x768x24"; name() stays empty when Xvfb did not start within 20 s.
    explicit XvfbDisplay(const QString& screen);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N", for DISPLAY.
    const QString& name() const { return m_name; }

private:
    QProcess m_process;
    QString m_name;
};

} // namespace trevik::test
