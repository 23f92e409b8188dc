#pragma once

#include "ui/TranslationTable.h"

#include <QDialog>

class QToolButton;

namespace trevik {

class TDezoFlx;
class UserPrompts;

// The other-options screen behind the main window's Tools button: the version, the language and the
// equipment type. The device information stays disabled until the program talks to the scanner here.
class TfrmOutrasOpcoes : public QDialog
{
    Q_OBJECT

public:
    TfrmOutrasOpcoes(TDezoFlx& settings, UserPrompts& prompts, QWidget* parent = nullptr);

    QToolButton* botao(const QString& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void smbSobreClick();
    void smbIdiomasClick();
    void smbEquipClick();

    TDezoFlx& m_settings;
    UserPrompts& m_prompts;
    TranslationTable silTradutor{QStringLiteral("TfrmOutrasOpcoes")};
};

} // namespace trevik
