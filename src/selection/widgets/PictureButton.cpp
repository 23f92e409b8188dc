/*
 * Makes the caption buttons of the main window's bars, with the object name also choosing the
 * icon.
 */
#include "selection/widgets/PictureButton.h"

#include "selection/widgets/MainWindowPictures.h"
#include "ui/widgets/CaptionButton.h"

namespace trevik {

QToolButton* pictureButton(QWidget* parent, const QString& name, int iconSize)
{
    auto* button = new CaptionButton(parent);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A name without a picture gives a null icon, and the button then shows its caption alone.
    button->setIcon(MainWindowPictures::icone(name));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFocusPolicy(Qt::StrongFocus);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

} // namespace trevik
