#include "selection/widgets/MainWindowControls.h"

#include "selection/OptionButtons.h"
#include "selection/widgets/MainWindowPictures.h"
#include "selection/widgets/PictureButton.h"
#include "ui/widgets/ColouredPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace trevik {
namespace {

// The object name is more than a label: the window's layout pass finds its controls by it.
template <typename W> W* named(QWidget* parent, const char* name)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QFont& font)
{
    auto* label = named<QLabel>(parent, name);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

MainWindowControls MainWindowControls::build(QWidget* window)
{
    MainWindowControls c;
    c.pnlTopo = colouredPanel(window, QStringLiteral("pnlTopo"), QColor(0x12, 0x2e, 0x55));
    c.imgBarraTitulo = named<QLabel>(c.pnlTopo, "imgBarraTitulo");
    c.imgBarraTitulo->setScaledContents(true);
    QFont title(QStringLiteral("Tahoma"), 18, QFont::Bold, true);
    c.lblTitulo = whiteLabel(c.pnlTopo, "lblTitulo", title);
    c.lblTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c.imgLogo = named<QLabel>(c.pnlTopo, "imgLogo");
    c.btnRecentVehicles = pictureButton(c.pnlTopo, QStringLiteral("btnRecentVehicles"), 0);
    c.btnRecentVehicles->setToolButtonStyle(Qt::ToolButtonTextOnly);

    c.pnlMenuTop = colouredPanel(window, QStringLiteral("pnlMenuTop"), QColor(0xe8, 0xea, 0xee));
    c.smbMontadora = pictureButton(c.pnlMenuTop, QStringLiteral("smbMontadora"), 28);
    c.smbModelo = pictureButton(c.pnlMenuTop, QStringLiteral("smbModelo"), 28);
    c.smbSistema = pictureButton(c.pnlMenuTop, QStringLiteral("smbSistema"), 28);
    for (QToolButton* b : {c.smbMontadora, c.smbModelo, c.smbSistema})
        b->setGeometry(0, 2, 100, 60);

    c.pnlMain = colouredPanel(window, QStringLiteral("pnlMain"), Qt::black);
    c.imgInicio = named<QLabel>(c.pnlMain, "imgInicio");
    c.imgInicio->setAlignment(Qt::AlignCenter);
    QFont fixed(QStringLiteral("DejaVu Sans Mono"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPixelSize(12);
    c.lblVersao = whiteLabel(c.pnlMain, "lblVersao", fixed);
    c.lblVersao->move(10, 6);
    c.lblEquipamento = whiteLabel(c.pnlMain, "lblEquipamento", fixed);
    c.lblEquipamento->move(10, 48);
    c.chkHomologacao = named<QCheckBox>(c.pnlMain, "chkHomologacao");
    c.chkHomologacao->move(14, 95);
    c.chkHomologacao->hide();
    c.lblHomologacao = whiteLabel(c.pnlMain, "lblHomologacao", fixed);
    c.lblHomologacao->setText(QString::fromUtf8("Em Homologação"));
    c.lblHomologacao->move(39, 95);
    c.lblHomologacao->hide();

    c.pnlMenuBottom = colouredPanel(window, QStringLiteral("pnlMenuBottom"), QColor(0x1c, 0x1f, 0x24));
    c.imgFundo = named<QLabel>(c.pnlMenuBottom, "imgFundo");
    c.imgFundo->setScaledContents(true);
    const QStringList names = OptionButtons::names() + QStringList{"btnTools", "btnClose"};
    for (const QString& name : names) {
        QToolButton* button = pictureButton(c.pnlMenuBottom, name, 32);
        button->setAutoFillBackground(true);
        c.bottomButtons.insert(name, button);
    }
    // The design places: the small landscape layout keeps these tops and heights.
    c.bottomButtons.value("btnDiagnostico")->setGeometry(5, 6, 126, 89);
    c.bottomButtons.value("btnEsquema")->setGeometry(137, 6, 126, 91);
    c.bottomButtons.value("btnFalhas")->setGeometry(269, 6, 126, 91);
    c.bottomButtons.value("btnConectores")->setGeometry(401, 5, 126, 91);
    c.bottomButtons.value("btnClose")->setGeometry(948, 5, 72, 91);
    c.pmnTamanho = new QMenu(window);
    c.pmnTamanho->setObjectName(QStringLiteral("pmnTamanho"));
    c.pnlMenuBottom->setContextMenuPolicy(Qt::CustomContextMenu);
    return c;
}

void MainWindowControls::fitPictures()
{
    imgFundo->setGeometry(pnlMenuBottom->rect());
    imgFundo->lower();
    // Stretched pictures, drawn at the size they are shown.
    for (const auto& [label, draw] : {std::pair{imgBarraTitulo, &MainWindowPictures::titleBar},
                                      std::pair{imgFundo, &MainWindowPictures::fundoBarraInferior}}) {
        // Redrawn only after a change of size, so repeated passes at one size cost nothing.
        if (label->pixmap().size() != label->size())
            label->setPixmap(draw(label->size()));
    }
    // Leaves 20 pixels on each side and stops at 320: an area of 1024 x 500 gives 320, one 300
    // high gives 260. At 40 or less the side is 0 and the old picture stays, in an empty
    // rectangle.
    const int side = std::clamp(std::min(pnlMain->width(), pnlMain->height()) - 40, 0, 320);
    if (imgInicio->pixmap().width() != side && side > 0)
        imgInicio->setPixmap(MainWindowPictures::inicio(side));
    // Centred by halving what is left: 1024 wide with a side of 320 puts the left edge at 352.
    imgInicio->setGeometry(
        QRect(0, 0, side, side).translated((pnlMain->width() - side) / 2, (pnlMain->height() - side) / 2));
    // Sent to the back so that the version and equipment labels stay readable over it.
    imgInicio->lower();
    // The half-height buttons of the small layouts put the picture beside the caption.
    for (QToolButton* button : std::as_const(bottomButtons)) {
        // A button 91 high keeps its caption under a 32-pixel icon; one 45 high gets 24 pixels
        // with the caption beside it.
        const bool low = button->height() < 60;
        button->setToolButtonStyle(low ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
        button->setIconSize(low ? QSize(24, 24) : QSize(32, 32));
    }
    for (QLabel* label : {lblVersao, lblEquipamento, lblHomologacao})
        label->adjustSize();
}

} // namespace trevik
