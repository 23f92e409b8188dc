/*
 * Builds a message or option dialog once, in the constructor, and then only reacts to buttons,
 * keys and paints. The message label gets its font, layoutDialog computes all rectangles from the
 * measured text, and the widgets are placed by them. Mouse clicks and the Enter and Escape keys
 * all end in a button's click, which calls done with that button's result. Since reject does
 * nothing, the base class cannot close the dialog through it.
 */
#include "ui/widgets/CustomMsgDialog.h"

#include "ui/CustomMsgSettings.h"
#include "ui/DialogGeometry.h"
#include "ui/widgets/DialogFontMetrics.h"
#include "ui/widgets/DialogStyle.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace trevik {
namespace {

// Indexed by the button's result.
const char* kindName(ButtonKind kind)
{
    // The order must follow the values of ButtonKind, which are also the dialog's results: value 6
    // finds btnYes. Slot 0 only fills the gap, as results start at 1.
    static const char* const names[] = {"",         "btnOK",     "btnCancel", "btnAbort",
                                        "btnRetry", "btnIgnore", "btnYes",    "btnNo"};
    return names[static_cast<int>(kind)];
}

// Room for the window frame on both sides.
constexpr int kFrameAllowance = 16;

// The width the dialog's client area may take on the screen it opens on.
int availableClientWidth(const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // A screen with 1920 free pixels leaves 1904 for the client area; with no screen the width is
    // 0.
    return screen ? screen->availableGeometry().width() - kFrameAllowance : 0;
}

} // namespace

CustomMsgDialog::CustomMsgDialog(const CustomMsgContent& content, QWidget* owner)
    : QDialog(owner), m_kinds(content.buttons)
{
    CustomMsgSettings& settings = customMsgSettings();
    setObjectName(QStringLiteral("frmMensagem"));
    setWindowFlags(dialogWindowFlags(content.stayOnTop));
    setWindowTitle(content.caption);
    setWindowColour(this, palette().color(QPalette::Button));

    auto* label = new QLabel(DialogFontMetrics::displayText(content.text), this);
    label->setObjectName(QStringLiteral("lblMensagem"));
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    // The font must be set before layoutDialog runs, because the text is measured with
    // label->font().
    applyDialogFont(label, settings.FonteMensagem);

    const bool optionDialog = content.buttons.empty();
    DialogGeometryInput input;
    // Uses logical pixels: a 64-pixel image with a device pixel ratio of 2 takes up 32.
    if (!content.image.isNull())
        input.imageSize = content.image.deviceIndependentSize().toSize();
    input.message = content.text;
    input.buttonCount = optionDialog ? int(content.options.size()) : int(content.buttons.size());
    if (optionDialog)
        input.optionCaptions = content.options;
    input.buttonWidth = settings.LarguraBotao;
    input.buttonHeight = settings.AlturaBotao;
    input.maxClientWidth = availableClientWidth(owner);
    const DialogGeometry geometry = layoutDialog(input, DialogFontMetrics(label->font()));
    label->setWordWrap(geometry.wrapped);

    if (geometry.image) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("imgImagem"));
        image->setPixmap(content.image);
        image->setGeometry(*geometry.image);
    }
    label->setGeometry(geometry.label);

    if (optionDialog) {
        for (int i = 0; i < content.options.size(); ++i)
            addButton(content.options.at(i), optionResult(i + 1));
    } else {
        for (ButtonKind kind : content.buttons)
            addButton(settings.caption(kind), static_cast<int>(kind));
    }
    // Relies on m_buttons having the order of the options or kinds, since the same index picks the
    // name, font size, icon and rectangle.
    for (int i = 0; i < buttonCount(); ++i) {
        QPushButton* b = m_buttons[i];
        b->setObjectName(optionDialog ? QStringLiteral("btnOpcao%1").arg(i + 1)
                                      : QString::fromLatin1(kindName(content.buttons[i])));
        applyDialogFont(b, settings.FonteBotao);
        if (optionDialog && geometry.smallFont[i]) {
            // Starts from the button's font after the settings were applied, so only the size
            // changes; the other order would let the settings overwrite it.
            QFont small = b->font();
            small.setPointSize(kSmallOptionPointSize);
            b->setFont(small);
        }
        // The image list may be shorter than the option list or hold null entries; those buttons
        // stay without an icon.
        if (optionDialog && i < content.optionImages.size() && !content.optionImages.at(i).isNull()) {
            b->setIcon(content.optionImages.at(i));
            b->setIconSize(content.optionImages.at(i).deviceIndependentSize().toSize());
        }
        b->setGeometry(geometry.buttons[i]);
    }
    setFixedSize(geometry.client);
    m_bevel = geometry.bevel();
    if (!m_buttons.empty())
        m_buttons[focusedButtonIndex(content.defaultButton, buttonCount())]->setFocus(Qt::OtherFocusReason);
}

void CustomMsgDialog::addButton(const QString& caption, int result)
{
    auto* b = new QPushButton(caption, this);
    // Enter is handled by the dialog, so that it presses the focused button and nothing else.
    b->setAutoDefault(false);
    // The result is captured by value, because the parameter is gone by the time the button is
    // clicked.
    connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
    m_buttons.push_back(b);
}

void CustomMsgDialog::pressButton(int index)
{
    // An index outside the list presses nothing, so the key handler can pass on what the index
    // functions return without checking it.
    if (index >= 0 && index < buttonCount())
        m_buttons[index]->click();
}

void CustomMsgDialog::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is masked out so that the keypad's Enter counts as plain; with Ctrl, Alt or
    // Shift the key goes to QDialog.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const auto focused = std::find(m_buttons.begin(), m_buttons.end(), focusWidget());
        // A focused button wins, whatever its kind; the kinds decide only when the focus is on
        // none of the buttons.
        pressButton(focused != m_buttons.end() ? int(focused - m_buttons.begin())
                                               : enterButtonIndex(m_kinds));
        break;
    }
    case Qt::Key_Escape:
        pressButton(escapeButtonIndex(m_kinds));
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CustomMsgDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    drawLoweredBevel(painter, m_bevel, palette());
}

} // namespace trevik
