#pragma once

#include <QHash>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace trevik {

// The main window's regions and controls, each named as the program knows it; positions come from the
// layout rules, so nothing here uses Qt layouts.
struct MainWindowControls
{
    QFrame* pnlTopo = nullptr;
    QLabel* imgBarraTitulo = nullptr;
    QLabel* lblTitulo = nullptr;
    QLabel* imgLogo = nullptr;
    QToolButton* btnRecentVehicles = nullptr; // before the navigator in the Tab order

    QFrame* pnlMenuTop = nullptr;
    QToolButton* smbMontadora = nullptr;
    QToolButton* smbModelo = nullptr;
    QToolButton* smbSistema = nullptr;

    QFrame* pnlMain = nullptr;
    QLabel* imgInicio = nullptr;
    QLabel* lblVersao = nullptr;
    QLabel* lblEquipamento = nullptr;
    QCheckBox* chkHomologacao = nullptr;
    QLabel* lblHomologacao = nullptr;

    QFrame* pnlMenuBottom = nullptr;
    QLabel* imgFundo = nullptr;
    QHash<QString, QToolButton*> bottomButtons; // the eleven, by name
    QMenu* pmnTamanho = nullptr;                // Desk / V / H

    static MainWindowControls build(QWidget* window);
    // The start picture centred in the main area, the backgrounds stretched over their regions.
    void fitPictures();
};

} // namespace trevik
