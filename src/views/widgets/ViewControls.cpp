/*
 * Makes preconfigured widgets and small helpers for the views. The factories give each widget the
 * parent passed in, so Qt's ownership deletes it and the caller just places and wires it. The
 * button factories build on one another: zoom100Button calls button, which calls keyButton, where
 * a ViewButton is made. The filter helpers share a grid: filterLine makes a hidden label,
 * placeFilterLine lays it over the grid and showFilteredRows hides rows. Nothing is kept between
 * calls except the QSettings paths that saveFileName sets for the process.
 */
#include "views/widgets/ViewControls.h"

#include "ui/TDezoFlx.h"
#include "ui/widgets/EnterKey.h"
#include "views/ListFilter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextEdit>
#include <limits>

namespace trevik::view_controls {
namespace {

// Enter presses a focused view button as it does the main window's; a push button outside a dialog
// only takes Space.
class ViewButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Returning without the base call leaves the event accepted, so the same Enter does not go
        // on to the parent.
        if (isPlainEnter(*event)) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// Sees the Esc presses that reach the view, from itself or from a control that left them.
class EscapePress : public QObject
{
public:
    // The parent owns the filter; the button is merely pointed to and must live as long as Esc can
    // reach the view.
    EscapePress(QAbstractButton* button, QObject* parent) : QObject(parent), m_button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type is tested first, as the cast holds for key events alone. Esc with a modifier
        // passes through.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            m_button->click();
            // Consumes the press even when the button is disabled and click() does nothing, so a
            // dialog's own Esc handling does not run too.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* m_button;
};

} // namespace

QString buttonBarStyle(const QString& selectors)
{
    return selectors +
           QStringLiteral(" { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a6e8c, stop:1 #26344a); }");
}

QWidget* styledPanel(QWidget* parent, const QString& name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground);
    return panel;
}

QTextEdit* readOnlyText(QWidget* parent, const QString& name, const QFont& font)
{
    auto* text = new QTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    // Concerns text a user inserts. setText still guesses the format, so literal text needs
    // setPlainText.
    text->setAcceptRichText(false);
    // A bar that stays keeps the wrapping width the same for short and long texts.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setFont(font);
    return text;
}

QTextEdit* readOnlyText(QWidget* parent, const QString& name, int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return readOnlyText(parent, name, font);
}

QPushButton* keyButton(QWidget* parent, const QString& name)
{
    auto* b = new ViewButton(parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QPushButton* button(QWidget* parent, const QString& name, int width, int height)
{
    QPushButton* b = keyButton(parent, name);
    b->setFixedSize(width, height);
    return b;
}

void keyboardGrid(QTableWidget* grid)
{
    grid->setTabKeyNavigation(false);
}

QLabel* filterLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("lblFiltro"));
    line->setStyleSheet(QStringLiteral("QLabel { background: #fff6c8; color: #202020; border-top: 1px solid #b0a060;"
                                       " padding-left: 6px; }"));
    // The label shows typed text: with the default format, input such as "<b>" could be taken as
    // markup.
    line->setTextFormat(Qt::PlainText);
    line->hide();
    return line;
}

void placeFilterLine(QLabel* line, const QRect& grid)
{
    constexpr int kHeight = 24;
    // QRect::bottom() is top + height - 1, hence the + 1: a grid at top 100 with height 300 has
    // bottom 399, and the line covers 376 to 399. The rectangle must be in the coordinates of the
    // line's parent.
    line->setGeometry(grid.left(), grid.bottom() + 1 - kHeight, grid.width(), kHeight);
    line->raise();
}

int showFilteredRows(QTableWidget* grid, const ListFilter& filter)
{
    int first = -1;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const bool show = filter.accepts(r);
        // Set for shown rows too, so rows hidden by an earlier filter come back.
        grid->setRowHidden(r, !show);
        if (show && first < 0)
            first = r;
    }
    return first;
}

void closeOnEscape(QWidget* view, QAbstractButton* button)
{
    view->installEventFilter(new EscapePress(button, view));
}

QPushButton* zoom100Button(QWidget* parent)
{
    QPushButton* b = button(parent, QStringLiteral("smbZoom100"), 52, 52);
    QFont font = b->font();
    font.setPixelSize(26);
    b->setFont(font);
    return b;
}

int availableScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : std::numeric_limits<int>::max();
}

QString saveFileName(QWidget* parent, const QString& suggestedName, const QString& filter)
{
    // Qt's file dialog keeps its last folder in a settings file of its own: that file goes beside ours.
    const QString settingsFolder = QFileInfo(TDezoFlx::defaultSettingsFile()).absolutePath();
    // Process-wide, and it affects QSettings objects created afterwards, so it has to come before
    // the dialog.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsFolder);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The empty test comes first because QDir takes an empty path as the current folder, which
    // would pass exists().
    const QDir folder(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
    return QFileDialog::getSaveFileName(parent, {}, folder.filePath(suggestedName), filter);
}

QIcon printerIcon(int side)
{
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on an 8 x 8 grid. With side 32, u is 4 and the body is 28 x 12 at
    // (2, 10).
    const double u = side / 8.0;
    painter.setPen(QPen(QColor(40, 40, 40), u / 3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(2 * u, 0.5 * u, 4 * u, 2.5 * u)); // paper in
    painter.setBrush(QColor(70, 80, 100));
    painter.drawRoundedRect(QRectF(0.5 * u, 2.5 * u, 7 * u, 3 * u), u / 2, u / 2); // body
    // Drawn after the body, so the sheet overlaps its lower edge from 4.5u to 5.5u.
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(2 * u, 4.5 * u, 4 * u, 3 * u)); // paper out
    return QIcon(picture);
}

} // namespace trevik::view_controls
