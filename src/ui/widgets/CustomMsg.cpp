/*
 * Shows the program's modal messages and choices and keeps its single wait window. MostraMensagem
 * and MostraOpcoes fill a DialogRequest for MontaDialogo, which runs showDialog and turns a
 * std::exception into the result 0. showDialog makes a CustomMsgContent of the request, chooses
 * the owner, centres the dialog and blocks until it ends. The main window and the wait window are
 * held in two file-wide guarded pointers, which turn null when their widgets are destroyed.
 * Dialogs can centre on the main window only after setDialogMainWindow has been called.
 */
#include "ui/widgets/CustomMsg.h"

#include "ui/CustomMsgSettings.h"
#include "ui/CustomMsgSound.h"
#include "ui/CustomMsgText.h"
#include "ui/DialogGeometry.h"
#include "ui/widgets/CustomMsgDialog.h"
#include "ui/widgets/WaitWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <exception>
#include <utility>

namespace trevik {
namespace {

QPointer<QWidget> g_mainWindow;
QPointer<WaitWindow> g_waitWindow;

// The program's active window; never the wait window, which goes away before the next result.
QWidget* activeOwner()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active == g_waitWindow.data())
        return active->parentWidget();
    return active;
}

QRect desktopArea(const QWidget* near)
{
    const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
    // Without a screen the result is a null rectangle, which makes centre leave the window where
    // it is.
    return screen ? screen->availableGeometry() : QRect();
}

QRect mainWindowArea()
{
    // A hidden main window gives way to the free area of its screen, and a null pointer to that of
    // the primary screen.
    if (g_mainWindow && g_mainWindow->isVisible())
        return g_mainWindow->frameGeometry();
    return desktopArea(g_mainWindow.data());
}

void centre(QWidget* window, DialogPosition position, const QWidget* owner)
{
    QRect area;
    switch (position) {
    case DialogPosition::OwnerCenter:
        area = owner ? owner->frameGeometry() : mainWindowArea();
        break;
    case DialogPosition::MainWindowCenter:
        area = mainWindowArea();
        break;
    case DialogPosition::DesktopCenter:
        area = desktopArea(owner);
        break;
    }
    // Centred on a window smaller than the screen, a wide dialog would run off the screen's edge.
    if (area.isValid())
        window->move(centredPosition(area, window->frameGeometry().size(), desktopArea(window)));
}

QPixmap iconPicture(DialogIcon icon)
{
    static const std::pair<DialogIcon, QStyle::StandardPixmap> icons[] = {
        {DialogIcon::Error, QStyle::SP_MessageBoxCritical},
        {DialogIcon::Question, QStyle::SP_MessageBoxQuestion},
        {DialogIcon::Warning, QStyle::SP_MessageBoxWarning},
        {DialogIcon::Information, QStyle::SP_MessageBoxInformation},
    };
    for (const auto& [kind, pixmap] : icons) {
        if (kind == icon)
            return QApplication::style()->standardIcon(pixmap).pixmap(32, 32);
    }
    return {};
}

void play(SoundKind sound)
{
    if (sound != SoundKind::None)
        QApplication::beep();
}

void bringToForeground(QWidget* owner)
{
    if (!owner)
        return;
    if (owner->isMinimized())
        owner->showNormal();
    if (!owner->isActiveWindow()) {
        owner->raise();
        owner->activateWindow();
    }
}

// Lets queued paints and timers run for ms milliseconds; clicks and keys wait until it is over.
void pauseWithoutInput(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // A loop that ends early is started again for the time left: back after 150 of 200 ms, the
    // next round waits about 50.
    for (qint64 left = ms; left > 0; left = ms - elapsed.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

QString titleOr(const QString& caption, const QWidget* active)
{
    return caption.isEmpty() && active ? active->windowTitle() : caption;
}

int showDialog(const DialogRequest& request)
{
    CustomMsgContent content;
    content.text = dialogMessageText(request.text);
    content.caption = request.caption;
    content.stayOnTop = request.stayOnTop;
    content.image = request.picture;
    bool foreground = request.foreground;
    // The options decide the kind of dialog. Without them the flags give the buttons, icon, sound
    // and default button; with them neither flags nor silent is looked at.
    if (request.options.isEmpty()) {
        const DialogFlags flags = decodeDialogFlags(request.flags);
        const auto buttons = buttonSetKinds(flags.buttonSet);
        if (!buttons)
            return 0;
        // Has to run before the dialog is built, because its constructor reads the button captions
        // from these same settings.
        customMsgSettings().fillEmptyCaptions();
        content.buttons = *buttons;
        content.defaultButton = flags.defaultButton;
        if (content.image.isNull())
            content.image = iconPicture(flags.icon);
        foreground = foreground || flags.foreground;
        if (!request.silent)
            play(soundForIcon(flags.icon));
    } else {
        content.options = request.options;
        content.optionImages = request.optionImages;
        content.defaultButton = request.defaultButton;
        TocaSom(request.soundName);
    }

    QWidget* owner = activeOwner();
    // The dialog is a child of owner, so destroying the owner during exec destroys the dialog as
    // well. The guarded pointer is then null and the delete below does nothing; a plain pointer
    // would be freed twice.
    QPointer<CustomMsgDialog> dialog = new CustomMsgDialog(content, owner);
    centre(dialog, request.position, owner);
    if (foreground)
        bringToForeground(owner);
    const int result = dialog->exec();
    delete dialog.data(); // already gone when its owner was closed meanwhile
    return result;
}

} // namespace

int MontaDialogo(const DialogRequest& request)
{
    try {
        return showDialog(request);
    } catch (const std::exception&) {
        return 0;
    }
}

int MostraMensagem(const QString& text, const QString& caption, bool silent, const QString& pictureFile,
                   int flags)
{
    QWidget* active = activeOwner();
    DialogRequest request;
    request.text = text;
    request.caption = titleOr(caption, active);
    request.flags = flags;
    if (!pictureFile.isEmpty())
        request.picture.load(pictureFile);
    request.silent = silent;
    request.position = active ? DialogPosition::OwnerCenter : DialogPosition::MainWindowCenter;
    const int result = MontaDialogo(request);
    // The dialog is already destroyed here. Pending events are handled first, input included; then
    // the pause holds back clicks and keys for 200 ms.
    QCoreApplication::processEvents();
    pauseWithoutInput(200);
    return result;
}

int MostraOpcoes(const QString& text, const QString& caption, const QPixmap& picture,
                 const QList<QPixmap>& optionImages, DialogPosition position, const QString& optionList,
                 const QString& soundName, bool stayOnTop, bool foreground, int defaultButton)
{
    DialogRequest request;
    request.options = parseOptionList(optionList);
    // An empty list must stop here: showDialog takes a request without options for a flags dialog
    // and would show standard buttons.
    if (request.options.isEmpty())
        return 0;
    QWidget* active = activeOwner();
    request.text = text;
    request.caption = titleOr(caption, active);
    request.picture = picture;
    request.optionImages = optionImages;
    request.soundName = soundName;
    request.stayOnTop = stayOnTop;
    request.defaultButton = defaultButton;
    // With no active window the caller's position gives way to the centre of the primary screen,
    // and foreground is dropped because there is no owner to raise.
    request.position = active ? position : DialogPosition::DesktopCenter;
    request.foreground = active && foreground;
    return MontaDialogo(request);
}

int MostraAguarde(const QString& text, const QString& caption)
{
    if (g_waitWindow)
        return 0;
    QWidget* active = activeOwner();
    // The active window owns the wait window. If that owner is destroyed first, g_waitWindow turns
    // null, FechaAguarde returns 0 and a new wait window can be opened.
    g_waitWindow = new WaitWindow(dialogMessageText(text), titleOr(caption, active), active);
    centre(g_waitWindow, DialogPosition::OwnerCenter, active);
    g_waitWindow->show();
    return 1;
}

int FechaAguarde()
{
    if (!g_waitWindow)
        return 0;
    // Deleted rather than closed, because WaitWindow ignores close events. The pointer turns null
    // with it, so a second call returns 0.
    delete g_waitWindow.data();
    return 1;
}

void TocaSom(const QString& soundName)
{
    play(soundKindOf(soundName));
}

void setDialogMainWindow(QWidget* mainWindow)
{
    g_mainWindow = mainWindow;
}

} // namespace trevik
