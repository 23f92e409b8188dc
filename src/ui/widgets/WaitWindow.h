#pragma once

#include <QRect>
#include <QWidget>

namespace trevik {

// The small window shown while the program talks to the scanner. It never blocks and cannot be
// closed by the user; FechaAguarde closes it.
class WaitWindow final : public QWidget
{
    Q_OBJECT

public:
    WaitWindow(const QString& text, const QString& caption, QWidget* owner);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_bevel;
};

} // namespace trevik
