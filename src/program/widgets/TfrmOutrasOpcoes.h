#pragma once

#include "ui/TranslationTable.h"

#include <QDialog>

class QToolButton;

namespace trevik {

class TDezoFlx;
class UserPrompts;

// The other-options screen behind the main window's Tools button: the version, the scanner's serial
// number and firmware (through the program-wide protocol), the language and the equipment type.
class TfrmOutrasOpcoes : public QDialog
{
    Q_OBJECT

public:
    TfrmOutrasOpcoes(TDezoFlx& settings, UserPrompts& prompts, QWidget* parent = nullptr);

    QToolButton* button(const QString& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void smbSobreClick();
    void smbNrSerieClick();
    void smbIdiomasClick();
    void smbEquipClick();
    // Once a run, if the settings store refused the choice just made.
    void reportUnsavedChoices();

    TDezoFlx& m_settings;
    UserPrompts& m_prompts;
    TranslationTable silTradutor{QStringLiteral("TfrmOutrasOpcoes")};
};

} // namespace trevik
