/*
 * Builds the frameless other-options screen and runs the action behind each of its buttons. The
 * clicks, apart from the closing one, go through guardedAction() to a small method or straight to
 * another dialog. The settings and prompts come from the caller by reference and must outlive the
 * screen. After a choice of language or equipment the screen also tells the user if the settings
 * could not keep it.
 */
#include "program/widgets/TfrmOutrasOpcoes.h"

#include "app/ProgramVersion.h"
#include "loading/DiagnosisHistory.h"
#include "program/DeviceInformation.h"
#include "program/widgets/DiagnosisHistoryDialog.h"
#include "scanner/TProtocolo.h"
#include "selection/widgets/PictureButton.h"
#include "ui/CustomMsgSettings.h"
#include "ui/GeneralErrorReport.h"
#include "ui/LanguageDispatcher.h"
#include "ui/SelecionaEquipamento.h"
#include "ui/SelecionaIdioma.h"
#include "ui/TraduzChave.h"
#include "ui/UnsavedChoicesNotice.h"
#include "ui/UserPrompts.h"
#include "ui/widgets/ColouredPanel.h"
#include "views/widgets/ShopHeaderForm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>

namespace trevik {
namespace {

// The window's size is fixed, and the panels and button places below are worked out from these
// three values.
constexpr QSize kSize(410, 230);
constexpr int kStripHeight = 76;
constexpr QSize kButtonSize(125, 60);

// The rectangle is relative to the parent panel, not to the window.
QFrame* panel(QWidget* parent, const QString& name, const QRect& rect, const QColor& colour)
{
    QFrame* frame = colouredPanel(parent, name, colour);
    frame->setGeometry(rect);
    return frame;
}

QToolButton* bigButton(QWidget* parent, const char* name, const QPoint& at)
{
    QToolButton* button = pictureButton(parent, QLatin1String(name), 28);
    button->setGeometry(QRect(at, kButtonSize));
    return button;
}

} // namespace

TfrmOutrasOpcoes::TfrmOutrasOpcoes(TDezoFlx& settings, UserPrompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_settings(settings), m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmOutrasOpcoes"));
    setFixedSize(kSize);
    QFrame* fundo = panel(this, "pnlFundo", rect(), QColor(0x12, 0x2e, 0x55));
    fundo->setFrameShape(QFrame::Box);
    // Two pixels stay free on each side for the frame of pnlFundo. The upper panel is 406 wide and
    // 230 - 76 - 2 = 152 high, rows 2 to 153; the strip below starts at 154 and is 74 high, which
    // ends it at 227.
    QFrame* options =
        panel(fundo, "pnlOpcoes", QRect(2, 2, kSize.width() - 4, kSize.height() - kStripHeight - 2),
              QColor(0xe8, 0xea, 0xee));
    QFrame* faixa = panel(fundo, "pnlBotoes",
                          QRect(2, kSize.height() - kStripHeight, kSize.width() - 4, kStripHeight - 2),
                          QColor(0x1c, 0x1f, 0x24));
    // A grid with gaps of 6: columns start at 5, 5 + 125 + 6 = 136 and 136 + 125 + 6 = 267, rows
    // at 8 and 8 + 60 + 6 = 74. A change of kButtonSize means new positions here.
    QToolButton* sobre = bigButton(options, "smbSobre", {5, 8});
    QToolButton* nrSerie = bigButton(options, "smbNrSerie", {136, 8});
    QToolButton* languages = bigButton(options, "smbIdiomas", {267, 8});
    QToolButton* equip = bigButton(options, "smbEquip", {267, 74});
    // The history and the job report's shop header, in the free places of the second row.
    QToolButton* history = bigButton(options, "smbHistorico", {5, 74});
    // Created after smbEquip although it stands to its left, so the default tab order, which
    // follows creation, would not match the rows.
    QToolButton* shop = bigButton(options, "smbOficina", {136, 74});
    QToolButton* close = bigButton(faixa, "smbClose", {5, 6});
    // Reading order: row by row, then Sair.
    setTabOrder(languages, history);
    setTabOrder(history, shop);
    setTabOrder(shop, equip);
    setTabOrder(equip, close);
    // The inner lambda is the whole action, so an exception from the form is raised inside
    // guardedAction() and not in Qt's signal delivery.
    connect(shop, &QToolButton::clicked, this,
            [this] { guardedAction([this] { editShopHeader(this, m_settings, m_prompts); }); });
    connect(history, &QToolButton::clicked, this, [this] {
        guardedAction([this] {
            // Loaded before exec(), so the grid is already filled when it appears and the notices
            // about an unreadable history come ahead of it. The dialog lives only for this click,
            // so the next one reads the file again.
            DiagnosisHistoryDialog dialog(DiagnosisHistory::defaultFile(), m_prompts, this);
            dialog.load();
            dialog.exec();
        });
    });
    connect(sobre, &QToolButton::clicked, this, [this] { guardedAction([this] { smbSobreClick(); }); });
    connect(nrSerie, &QToolButton::clicked, this, [this] { guardedAction([this] { smbNrSerieClick(); }); });
    connect(languages, &QToolButton::clicked, this, [this] { guardedAction([this] { smbIdiomasClick(); }); });
    connect(equip, &QToolButton::clicked, this, [this] { guardedAction([this] { smbEquipClick(); }); });
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    silTradutor.apply(this);
}

// Finds a button by its object name at any depth below the screen; null when there is none of that
// name.
QToolButton* TfrmOutrasOpcoes::button(const QString& name) const
{
    return findChild<QToolButton*>(name);
}

void TfrmOutrasOpcoes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setFixedSize(kSize);
    // Uses the whole screen, taskbar included. On 1920 x 1080 at the origin the window goes to 959
    // - 204 = 755 and 539 - 114 = 425.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TfrmOutrasOpcoes::keyPressEvent(QKeyEvent* event)
{
    // Esc takes the same way as a click on the closing button. The return keeps QDialog from
    // handling the key as well, which would reject the dialog a second time.
    if (event->key() == Qt::Key_Escape) {
        button(QStringLiteral("smbClose"))->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmOutrasOpcoes::smbSobreClick()
{
    // "Versão: " is the same in every language.
    m_prompts.MostraMensagem(QString::fromUtf8("Versão: ") + VersaoPrograma(),
                             TraduzChave(silTradutor, QStringLiteral("strInfo")), true,
                             customMsgSettings().ImagemInforma, 0);
}

// The screen's own table supplies the texts, and the scanner is reached through Protocolo(), not
// through an object of this screen.
void TfrmOutrasOpcoes::smbNrSerieClick()
{
    showDeviceInformation(silTradutor, m_settings, Protocolo(), m_prompts);
}

void TfrmOutrasOpcoes::smbIdiomasClick()
{
    // An empty code leaves the language alone. A chosen one is put in force before the settings
    // are checked, so it holds for this run even when it could not be stored.
    const QString code = SelecionaIdioma(true, silTradutor, m_settings, m_prompts);
    if (!code.isEmpty())
        silDispatcher().setLanguage(code);
    reportUnsavedChoices();
}

void TfrmOutrasOpcoes::smbEquipClick()
{
    SelecionaEquipamento(true, silTradutor, m_settings, m_prompts);
    reportUnsavedChoices();
}

// An empty notice means that there is nothing to tell, which is the usual case after a choice that
// was stored.
void TfrmOutrasOpcoes::reportUnsavedChoices()
{
    const QString notice = unsavedChoicesNotice(m_settings, silTradutor);
    if (!notice.isEmpty())
        reportError(m_prompts, notice);
}

} // namespace trevik
