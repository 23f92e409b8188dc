/*
 * Forwards the UserPrompts calls to the free dialog functions, and registers the one object that
 * does so.
 */
#include "ui/widgets/CustomMsgPrompts.h"

#include "ui/widgets/CustomMsg.h"

namespace trevik {

int CustomMsgPrompts::MostraMensagem(const QString& text, const QString& caption, bool silent,
                                     const QString& pictureFile, int flags)
{
    // The trevik:: prefix is needed: without it the name would mean this method, which would call
    // itself without end.
    return trevik::MostraMensagem(text, caption, silent, pictureFile, flags);
}

int CustomMsgPrompts::MostraOpcoes(const QString& text, const QString& caption, const QString& pictureFile,
                                   const QString& optionList, int defaultButton)
{
    const QPixmap picture = pictureFile.isEmpty() ? QPixmap() : QPixmap(pictureFile);
    return trevik::MostraOpcoes(text, caption, picture, {}, DialogPosition::MainWindowCenter, optionList,
                                QString(), false, false, defaultButton);
}

int CustomMsgPrompts::MostraAguarde(const QString& text, const QString& caption)
{
    return trevik::MostraAguarde(text, caption);
}

int CustomMsgPrompts::FechaAguarde()
{
    return trevik::FechaAguarde();
}

void installCustomMsgPrompts()
{
    // Static, so that the address given to setUserPrompts stays valid after this function returns.
    static CustomMsgPrompts prompts;
    setUserPrompts(&prompts);
}

} // namespace trevik
