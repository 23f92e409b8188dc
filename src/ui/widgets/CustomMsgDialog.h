#pragma once

#include "ui/DialogFlags.h"

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <vector>

class QPushButton;

namespace trevik {

// What one dialog shows. Either standard buttons (chosen by the flags) or option buttons.
struct CustomMsgContent
{
    QString text; // already prepared: line marks resolved
    QString caption;
    QPixmap image; // the picture, or the icon; null for neither
    std::vector<ButtonKind> buttons;
    QStringList options;
    QList<QPixmap> optionImages;
    int defaultButton = 1;
    bool stayOnTop = false;
};

// The modal dialog of the program's messages, questions and choices, laid out by layoutDialog with
// the current dialog settings. Each button ends the dialog with its result (1..7, or 10 + option).
class CustomMsgDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit CustomMsgDialog(const CustomMsgContent& content, QWidget* owner = nullptr);

    QPushButton* button(int index) const { return m_buttons.at(index); }
    int buttonCount() const { return int(m_buttons.size()); }

    // Only a button closes the dialog.
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addButton(const QString& caption, int result);
    void pressButton(int index);

    std::vector<QPushButton*> m_buttons;
    std::vector<ButtonKind> m_kinds; // empty in an option dialog
    QRect m_bevel;
};

} // namespace trevik
