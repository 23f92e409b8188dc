#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QWidget;

namespace trevik {

enum class DialogPosition { OwnerCenter, MainWindowCenter, DesktopCenter };

// One dialog to build. With options the flags are ignored; without them defaultButton is.
struct DialogRequest
{
    QString text;
    QString caption;
    QString soundName;
    int flags = 0;
    QPixmap picture; // replaces the flags' icon when not null
    QStringList options;
    QList<QPixmap> optionImages;
    bool silent = false;
    DialogPosition position = DialogPosition::OwnerCenter;
    bool stayOnTop = false;
    bool foreground = false;
    int defaultButton = 1;
};

// Builds and shows one modal dialog; the pressed button's result, or 0 when nothing was shown.
int MontaDialogo(const DialogRequest& request);

// Errors, information and yes/no questions. A picture file that cannot be read leaves the flags' icon,
// or no picture; the message is shown all the same.
int MostraMensagem(const QString& text, const QString& caption, bool silent, const QString& pictureFile,
                   int flags);

// A choice among the options of optionList ("A|B|C"); 10 + the chosen option's number, or 0.
int MostraOpcoes(const QString& text, const QString& caption, const QPixmap& picture,
                 const QList<QPixmap>& optionImages, DialogPosition position, const QString& optionList,
                 const QString& soundName, bool stayOnTop, bool foreground, int defaultButton);

// The non-modal wait window: 1 when opened, 0 when one is open already.
int MostraAguarde(const QString& text, const QString& caption);
// 1 when a wait window was open, 0 otherwise.
int FechaAguarde();

// Every sound the program asks for is a beep: this platform build plays no sound files.
void TocaSom(const QString& soundName);

// The window the dialogs centre on when no window is active (the main window once it exists).
void setDialogMainWindow(QWidget* mainWindow);

} // namespace trevik
